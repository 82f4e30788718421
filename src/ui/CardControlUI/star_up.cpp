// The confirm control of a star-up, and its three answers.
#include "ui/CardControlUI/star_up.h"

#include <algorithm>

#include "base/lists.h"
#include "host/card_commands.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/relay_events.h"
#include "ui/CardControlUI/names.h"

namespace sortie::card_control_ui {
namespace {

// The first training offered for the card's present generation sets the demand. If several entries
// are of the level category, the last one counts. Without a training or such an entry the answer
// is 0, which holds no card back.
Id DemandedLevel(Card card) {
  const IdList trains = GetCapsuleTrainForEvolution(card, GetCardGeneration(card));
  if (trains.empty()) return 0;
  double level = 0;
  for (const ResourceStruct& demand : GetCapsuleTrainDemand(trains.front(), kAnyKind, kMetOrNot)) {
    if (GetFacultyCategoryFromResourceStruct(demand) == kLevelCategory) {
      level = GetValueFromResourceStruct(demand);
    }
  }
  return ToId(level);
}

// Neither test is complete: the host has the last word on a training.
bool LooksPayable(const StarUpCosts& costs, Version version) {
  // One affordable money price is enough here, and materials are not looked at. With no money
  // price at all the answer is false.
  if (version == Version::kLive) return std::ranges::any_of(costs.money, &ui::Price::Affordable);
  return Last(costs.materials).Affordable() &&
         getValue(costs.money, GetArraySize(costs.materials)).Affordable();
}

// A price of 500 with 320 in hand is told as 180 short.
TextList ShortfallNotices(const StarUpCosts& costs) {
  TextList notices;
  for (const ui::Price& cost : costs.all) {
    if (cost.Affordable()) continue;
    const double shortfall = cost.amount - getFundValue(cost.fund);
    notices.push_back(
        GetClientShow("ScienceHint001", {GetFundName(cost.fund), IntToString(shortfall)}));
  }
  return notices;
}

}  // namespace

// Position 3 gives the key TankLevelup003. The key after the ninth holds the punctuation that
// Heading adds.
std::string StarUpAttribute::Name() const {
  return GetClientShow(Concat("TankLevelup00", position));
}
std::string StarUpAttribute::Heading() const { return Name() + GetClientShow("TankLevelup010"); }

Id MaximumGeneration(Card card, Version version) {
  return version == Version::kLive ? StarCount(card, GetCardGenerationRare(card, 1))
                                   : GetCardGenerateMaxGenerate(card, 1);
}

StarUpCosts::StarUpCosts(Card card) : card_level(DemandedLevel(card)) {
  for (const ResourceStruct& entry :
       GetTrainCapsuleFacutlyConsume(card, kPromotion, kFundKind, kMetOrNot)) {
    const ui::Price cost{GetFundFromResourceStruct(entry), GetValueFromResourceStruct(entry)};
    all.push_back(cost);
    (GetFundType(cost.fund) == kBagItemType ? materials : money).push_back(cost);
  }
}

// The costs are tested before the level, so a card short of both answers with the costs. The
// choice is made here, once, and not again at the click.
void ArmConfirmControl(const Node& control, Card card, const StarUpCosts& costs, Version version) {
  control.Keep(data::Card_ID, card);
  if (!LooksPayable(costs, version)) {
    const TextList notices = ShortfallNotices(costs);
    control.Keep(data::Error_Hint, notices);
    // The list can be empty although the test failed, as in live play with no money price and
    // enough materials. The control then gets no click event.
    if (!notices.empty()) control.OnClick(MOUSE_STAR_UP_COSTS_UNMET);
  } else if (GetCardLv(card) < costs.card_level) {
    control.OnClick(MOUSE_STAR_UP_LEVEL_TOO_LOW);
  } else {
    global::ENHANCE_PRODUCE_LINE.Set(0);
    control.OnClick(MOUSE_STAR_UP_CONFIRM);
  }
}

void ConfirmStarUp(Version version) {
  const Box card = ClickedNode().Kept(data::Card_ID);
  if (version == Version::kLive) global::ENHANCE_MAIN_CARD.Set(card.Int());
  param::Function_Type.Set("Pet_Promote");

  // The values must be taken before the training is sent, because the result screen compares them
  // with the new ones to find what rose. The array's order makes an attribute's position its place
  // in this list.
  BoxList snapshot;
  for (const StarUpAttribute& attribute : kStarUpAttributes) {
    snapshot.push_back(GetCardAttribute(card.Int(), attribute.id));
  }
  global::Cardshuxing.Set(snapshot);

  param::Card_ID.Set(card.Int());
  global::CARD_SHENGXING.Set(card);
  SendMessageToCardDelay(0, CARD_TRAIN_FACULTY);
}

void TellLevelTooLow() {
  const Card card = ClickedNode().Kept(data::Card_ID).Int();
  ShowToast(GetClientShow("EvolutionInfo005", {GetCardName(card)}));
}

// Three notices come at 0, 100 and 200, one after another in the order of the costs.
void TellUnmetCosts() {
  Millis time = 0;
  for (const std::string& notice : ClickedNode().Kept(data::Error_Hint).Strings()) {
    ShowToast(notice, time);
    time += 100;
  }
}

}  // namespace sortie::card_control_ui
