// The filters of the card book. The host writes each selection to a global param.
#include <functional>
#include <map>
#include <unordered_set>

#include "host/cards.h"
#include "host/crafts.h"
#include "host/formations.h"
#include "host/models.h"
#include "host/skills.h"
#include "invoke/serving.h"
#include "kit/ammunition.h"
#include "kit/paged_lists.h"
#include "kit/styles.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

// Handed to CutIntoPages when a filtered list is divided into pages again; an unfiltered input
// keeps the pages that it came with.
constexpr std::size_t kFirstPageSize = 250;
constexpr FacultyCategory kTechnologyCategories[] = {4, 5, 6};
constexpr Tag kSkinStyleTag = 120;
constexpr Style kDefaultSkinStyle = 2;

// An empty selection hands the input back as it came.
template <class Filter>
void FilterCards(const BoxList& selection, Filter filter) {
  if (selection.empty()) return Reply(Input());
  // The pages are joined first, so a filter that sorts, such as the talent filter, orders all
  // cards together and not page by page.
  const IdList passing = filter(Box(JoinPages(Input().List())).Ids());
  Reply(CutIntoPages({passing.begin(), passing.end()}, kFirstPageSize, 2));
}

// A card is listed once for each selected entry that names it.
void FilterByName(const GlobalKey& selection, std::string (*name_of)(Card)) {
  const TextList names = selection.Strings();
  FilterCards(selection.List(), [&](const IdList& cards) {
    // The selection A, B, A lists a card named A twice and a card named B once, and drops a card
    // named C.
    return Gather(
        cards, [&](Card card) { return IdList(std::ranges::count(names, name_of(card)), card); });
  });
}

bool Enough(Needs needs, std::size_t found, std::size_t selected) {
  // For kAll the two counts are compared, not the entries themselves. The caller must therefore
  // count each match once, and a selection must not repeat an entry.
  return needs == Needs::kAll ? found == selected : found > 0;
}

// The catalogue shows every card at its best.
Id GenerationShown(Card card, bool in_catalogue) {
  return in_catalogue ? GetCardGenerateMaxGenerate(card, 1) : GetCardGeneration(card);
}

void FilterByFeatures(const GlobalKey& selection, Needs needs,
                      IdList (*features_of)(Card, bool in_catalogue)) {
  const IdList selected = selection.Ids();
  const bool in_catalogue = global::FILTER_IN_STAMP.Bool();
  const auto passes = [&](Card card) {
    IdList found;
    for (const Id feature : features_of(card, in_catalogue)) {
      // Features can repeat, for example when two trains lead to the same tag. With 3 and 5
      // selected, a card with features 3 and 3 must count one match, not two, or it would pass
      // kAll without having 5.
      if (Contains(selected, feature)) AddOnce(found, feature);
    }
    return Enough(needs, found.size(), selected.size());
  };
  FilterCards(selection.List(), [&](const IdList& cards) { return Where(cards, passes); });
}

IdList AmmunitionShown(Card card, bool in_catalogue) {
  const Id generation = GenerationShown(card, in_catalogue);
  // In the catalogue the shell skill is taken at level 1, whatever level the card has reached.
  return Ammunition(card, generation, in_catalogue ? 1 : CardFacultySkillLv(card, kShellCategory));
}

IdList TechnologyTags(Card card, bool in_catalogue) {
  const Id generation = GenerationShown(card, in_catalogue);
  IdList crafts;
  for (const FacultyCategory category : kTechnologyCategories) {
    for (const Train train : GetCapsuleTrainForTrend(card, generation, category)) {
      // Outside the catalogue a train counts only when none of its demands is unmet. The catalogue
      // skips this test and so also includes trains that the card can't run yet.
      if (!in_catalogue &&
          !GetCapsuleTrainDemandForExist(card, train, kAnyKind, kUnmetOnly).empty())
        continue;
      // Met demands are asked for as well, because the demand serves here to name the craft, not
      // to test it. A train without a craft demand adds nothing.
      const ResourceList demands =
          GetCapsuleTrainDemandForExist(card, train, kCraftKind, kMetOrNot);
      if (!demands.empty()) crafts.push_back(GetCraftFromResourceStruct(demands.front()));
    }
  }
  return Gather(crafts, [](Craft craft) { return GetRoleCraftTags(craft); });
}

// The talent filter and its sort both read a trait through this function, so the values that let a
// card pass are also those that order it.
double TraitValue(Card card, Trait trait) {
  return GetCardFacultyTraitValue(card, 1, kTraitCategory, 1, 0, trait);
}

// Each card's place among the distinct keys, so that the sort compares plain numbers.
template <class KeyOf>
std::vector<int> RankKeys(const IdList& cards, KeyOf key_of) {
  // The map holds its keys in ascending order and compares them element by element, so the first
  // trait outweighs the later ones. Keys (5, 1), (3, 9), (5, 1) get the ranks 1, 0, 1.
  std::map<std::vector<double>, std::vector<std::size_t>> holders;
  for (std::size_t index = 0; index < cards.size(); ++index)
    holders[key_of(cards[index])].push_back(index);
  std::vector<int> ranks(cards.size());
  int rank = 0;
  for (const auto& [key, indexes] : holders) {
    for (const std::size_t index : indexes) ranks[index] = rank;
    ++rank;
  }
  return ranks;
}

// Highest first. The card book's order among equal ranks comes from these very exchanges, which a
// library sort would not repeat.
IdList ExchangeSort(IdList cards, std::vector<int> ranks) {
  // Both loops cover the whole list, so j must not start after i. Ranks 1, 2, 3 become 2, 1, 3 at
  // i = 1, then 3, 1, 2 and 3, 2, 1 at i = 2.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = 0; j < cards.size(); ++j) {
      // Equal ranks are not exchanged with each other, yet exchanges with other cards can still
      // change their order.
      if (ranks[i] <= ranks[j]) continue;
      // Ranks and cards move together, so that an index keeps pointing to a card and its own rank.
      std::swap(ranks[i], ranks[j]);
      std::swap(cards[i], cards[j]);
    }
  }
  return cards;
}

IdList SortByTraits(const IdList& cards, const IdList& tags) {
  IdList traits;
  // The order of the selected tags sets the weight of the traits. Only the first trait of each tag
  // takes part in the sort.
  for (const Tag tag : tags) traits.push_back(First(GetTraitFromTag(tag)));
  const bool for_work = global::CARDBOOK_ENTER_TYPE.String() == "Work";
  const auto key_of = [&](Card card) {
    std::vector<double> key;
    for (const Trait trait : traits) key.push_back(TraitValue(card, trait));
    // The level goes last in the key, so it decides only between cards whose traits are all equal.
    if (for_work) key.push_back(static_cast<double>(GetCardLv(card)));
    return key;
  };
  return ExchangeSort(cards, RankKeys(cards, key_of));
}

// The words of FILTER_OTHER. A card needs every option, and one of the tiers if any is selected.
class OptionFilter {
 public:
  explicit OptionFilter(const TextList& words) {
    // Whatever is not an option is kept as a tier, unknown words included; HasTier then accepts
    // those for every card.
    for (const std::string& word : words) (IsOption(word) ? options_ : tiers_).push_back(word);
    // The formations are read once here, so that testing a card is a lookup in the set and not a
    // new query for each formation.
    for (const FormationType type : GetFormationTypeFromTag(kWorkFormationTag)) {
      for (const Card card : GetCapsuleListInFormation(type, 1)) working_.insert(card);
    }
    // The indexes rise and try_emplace leaves an existing entry alone, so each tag keeps the
    // earliest style that carries it.
    for (std::size_t index = 0; index < skin_styles_.size(); ++index) {
      for (const Tag tag : GetArrangedStyleTags(skin_styles_[index]))
        first_skin_of_tag_.try_emplace(tag, index);
    }
  }

  // With no options the first test holds for every card, so a selection of tiers alone works too.
  bool operator()(Card card) const {
    const auto has_option = [&](Text word) { return HasOption(card, word); };
    const auto has_tier = [&](Text word) { return HasTier(card, word); };
    return std::ranges::all_of(options_, has_option) &&
           (tiers_.empty() || std::ranges::any_of(tiers_, has_tier));
  }

 private:
  static bool IsOption(Text word) {
    return word == "junlv" || word == "fangshou" || word == "jiehun" || word == "changeskin";
  }

  bool HasOption(Card card, Text word) const {
    // This option and the next one keep the cards that are not in the formations concerned: a card
    // at work fails junlv, and a defending one fails fangshou.
    if (word == "junlv") return !working_.contains(card);
    if (word == "fangshou") return !Contains(defending_, card);
    // The skill level must be exactly 1; a higher one does not pass.
    if (word == "jiehun") return CardFacultySkillLv(card, kMarriageCategory) == 1;
    return static_cast<bool>(FirstItem(SkinStyle(card), "Skin"));
  }

  bool HasTier(Card card, Text word) const {
    // One word may stand for several tiers. A card whose item reads N2 passes for n13, while n4
    // accepts N4 alone.
    static constexpr std::pair<Text, Text> kTiers[] = {{"n13", "N1"}, {"n13", "N2"}, {"n13", "N3"},
                                                       {"n4", "N4"},  {"n5", "N5"},  {"n6", "N6"}};
    // A word outside the table passes every card. As one matching tier is enough, such a word also
    // cancels the effect of the other tiers selected.
    if (std::ranges::count(kTiers, word, &std::pair<Text, Text>::first) == 0) return true;
    const Appearance appearance =
        GetCardGenerationUnitAppearance(card, GenerationShown(card, in_catalogue_));
    return std::ranges::any_of(ItemsOf(GetAppearaceArrangedStyleId(appearance), "TUPU_LV"),
                               [word](StyleItem tier) {
                                 return Contains(kTiers, std::pair<Text, Text>(word, tier.Words()));
                               });
  }

  // The first skin style that shares a tag with the card.
  Style SkinStyle(Card card) const {
    // The size of the list serves as the mark for no match, since it is one past the last valid
    // index.
    std::size_t first = skin_styles_.size();
    for (const Tag tag : GetCapsuleTypeTags(card)) {
      const auto found = first_skin_of_tag_.find(tag);
      // The smallest index wins, whatever the order of the card's tags. If they lead to the styles
      // at 4 and 2, the one at 2 is taken.
      if (found != first_skin_of_tag_.end()) first = std::min(first, found->second);
    }
    return first < skin_styles_.size() ? skin_styles_[first] : kDefaultSkinStyle;
  }

  // The members with initial values below are set before the constructor's body runs, which its
  // loop over the skin styles depends on.
  TextList options_;
  TextList tiers_;
  bool in_catalogue_ = global::FILTER_IN_STAMP.Bool();
  std::unordered_set<Card> working_;
  IdList defending_ = GetCapsuleListInFormation(kDefenceFormation, 1);
  IdList skin_styles_ = GetArrangedStyleFromTag(kSkinStyleTag);
  std::map<Tag, std::size_t> first_skin_of_tag_;
};

}  // namespace

void FilterByShell(Needs needs) { FilterByFeatures(global::FILTER_SHELL, needs, AmmunitionShown); }
void FilterByAnti(Needs needs) { FilterByFeatures(global::FILTER_ANTI, needs, TechnologyTags); }

void FilterByTalent(Needs needs) {
  const IdList tags = global::FILTER_CAIYI.Ids();
  // Set before the filter runs and also for an empty selection, so the flag turns false again once
  // no talent is selected.
  global::Bool_Show_Caiyi.Set(!tags.empty());
  // The traits of all tags are pooled, but kAll compares the number held with the number of tags.
  // It therefore relies on each tag leading to one trait: with two tags and trait values 3 and 0,
  // one is held and the card fails.
  const IdList traits = Gather(tags, GetTraitFromTag);
  const auto passes = [&](Card card) {
    const auto held =
        std::ranges::count_if(traits, [card](Trait trait) { return TraitValue(card, trait) > 0; });
    return Enough(needs, held, tags.size());
  };
  FilterCards(global::FILTER_CAIYI.List(),
              [&](const IdList& cards) { return SortByTraits(Where(cards, passes), tags); });
}

void FilterSelected() { Reply(!global::FILTER_SELECTED_UI.List().empty()); }

void FilterCardsByTankType() {
  // The race is read at generation 1, so the card's present generation does not affect the match.
  FilterByName(global::FILTER_TANK_TYPE,
               [](Card card) { return GetRaceName(GetCardGenerateRace(card, 1)); });
}

void FilterCardsByNation() {
  FilterByName(global::FILTER_NATION,
               [](Card card) { return GetAttackTypeName(GetCardGenerateNormalAttack(card, 1)); });
}

void FilterCardsByShell() { FilterByShell(Needs::kAll); }
void FilterCardsByTalent() { FilterByTalent(Needs::kAll); }
void FilterCardsByAnti() { FilterByAnti(Needs::kAll); }

void FilterCardsByOther() {
  const OptionFilter passes(global::FILTER_OTHER.Strings());
  // The filter is passed by reference, because a copy would carry its set, map and lists along.
  FilterCards(global::FILTER_OTHER.List(),
              [&](const IdList& cards) { return Where(cards, std::cref(passes)); });
}

}  // namespace sortie::invoke
