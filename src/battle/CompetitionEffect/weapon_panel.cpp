/*
 * Builds and removes the panel that describes a skill's weapon at one side's edge of the screen.
 * The routers work out the side and send a message for it, and the handlers at the end each serve
 * one side through ShowPanel or RemovePanel. ShowPanel reads the skill and the unit from shared
 * parameters, PicturesOf gathers the icons from the skill's styles, and WeaponPanel lays them out.
 * Building and removing find the same node because both derive its name from the side.
 */
#include "battle/CompetitionEffect/panels.h"
#include "battle/faculty_name.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "host/funds.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr Tag kArmourWordTag = 1300;
constexpr Tag kWeaponAffixTag = 400;
constexpr Text kTextColour = "SC_111";

struct Rating {
  std::string icon;
  std::string level;
};

struct WeaponPictures {
  TextList functions;
  Rating fire;
  Rating armour;
};

// The text that tells a style's armour rating from its fire rating.
std::string ArmourWord() {
  std::string word;
  for (const StyleItem item : ItemsOf(GetArrangedStyleFromTag(kArmourWordTag))) {
    // Later texts replace earlier ones, so the style's last item with words decides.
    if (const std::string text = item.Words(); !text.empty()) word = text;
  }
  return word;
}

WeaponPictures PicturesOf(Skill skill) {
  const std::string armour_word = ArmourWord();
  WeaponPictures pictures;
  for (const Style style : StylesOfTags(GetSkillTags(skill, {}))) {
    // From its armour icon on, a style's levels are armour levels.
    Rating* levelled = &pictures.fire;
    // The order of items matters. A fire icon, a level, the armour icon and a second level fill
    // fire.icon, fire.level, armour.icon and armour.level in turn. The next style starts again
    // with fire, and whatever it supplies replaces the earlier pictures.
    for (const StyleItem item : ItemsOf(style)) {
      const std::string mode = item.ModeCode();
      if (mode == "INDEX_FUNCTION") {
        pictures.functions.push_back(item.Picture());
      } else if (mode == "STAR_LEVEL") {
        levelled->level = item.Picture();
      } else if (mode == "SKILL_STAR" && item.Words() == armour_word) {
        // This branch must be tested before the plain SKILL_STAR one, which would otherwise take
        // the armour icon as the fire icon.
        levelled = &pictures.armour;
        pictures.armour.icon = item.Picture();
      } else if (mode == "SKILL_STAR") {
        pictures.fire.icon = item.Picture();
      }
    }
  }
  return pictures;
}

Fund AmmunitionOf(Skill skill) {
  const ResourceList consumed = GetSkillConsume(skill, 2, kFundKind, kMetOrNot);
  // Only the first resource consumed is shown; a skill that consumes none gets kNoFund.
  return consumed.empty() ? kNoFund : GetFundFromResourceStruct(consumed.front());
}

std::string PanelName(Side side) {
  return kImageBase + side.Pick<Text>("_OurAbilityDis_Botton", "_TheirAbilityDis_Botton");
}

// Its pieces are measured from the top corner at the side's own edge of the screen.
class WeaponPanel {
 public:
  explicit WeaponPanel(Side side)
      : side_(side),
        name_(PanelName(side)),
        background_(side.Pick<Text>("zdxx-032", "zdxx-033")),
        width_(PictureWidth(background_)),
        height_(PictureHeight(background_)) {}

  void Build(Skill skill, Unit unit) const {
    const WeaponPictures pictures = PicturesOf(skill);
    // The background comes first because the other pieces are created as its children, by name.
    Sprite(0, name_, kImageBase, background_)
        .Pos(side_.Pick(0.0, ScreenWidth()), 72000)
        .Anchor(OuterAnchor(), 0)
        .Z(500);
    ShowFunctions(pictures.functions);
    RequestAffixes();
    ShowAmmunition(AmmunitionOf(skill));
    Hang(Picture("huoliicon", pictures.fire.icon).Scale(65), 10000, 58000);
    Hang(Picture("_FireLevel", pictures.fire.level), 33000, 64000);
    Hang(Picture("mingzhongicon", pictures.armour.icon).Scale(65), 10000, 85000);
    Hang(Picture("_ArmorLevel", pictures.armour.level), 33000, 88000);
    ShowNames(skill);
    ShowRange(unit);
  }

 private:
  double OuterAnchor() const { return side_.Pick(0, 100); }
  // Mirrors an inset for the reverse side: in a panel 200000 wide, 10000 stays 10000 on the
  // obverse and becomes 190000 on the reverse.
  double Inside(double inset) const { return side_.Pick(inset, width_ - inset); }

  Node Picture(Text suffix, Text picture) const {
    return Sprite(0, name_ + suffix, name_, picture);
  }

  void Hang(const Node& piece, double inset, double depth) const {
    // Heights count up from the bottom, so the depth is subtracted, and the anchor of 100 puts the
    // top of the piece at that point.
    piece.Pos(Inside(inset), height_ - depth).Anchor(OuterAnchor(), 100);
  }

  void ShowFunctions(const TextList& icons) const {
    int placed = 0;
    for (const std::string& icon : icons) {
      // Names count from 1 and places from 0: the third icon is "_scienceicon3" at an inset of
      // 60000.
      Hang(Picture(Concat("_scienceicon", placed + 1), icon), 10000 + 25000.0 * placed, 8000);
      ++placed;
    }
  }

  void RequestAffixes() const {
    // Both parameters must be in place before the message goes out, since they tell the strip
    // which tag and which side to use.
    param::AttriLabel.Set(kWeaponAffixTag);
    param::Direction.Set(side_.Pick<Text>("Left", "Right"));
    SendMessageForCompetitionEffectDelay(0, FX_SKILL_AFFIX_STRIP);
  }

  void ShowAmmunition(Fund fund) const {
    constexpr Text kFrame = "zdxx-035";
    constexpr Id kBattleVariant = 7;
    const Id group = side_.Pick(25, 20);
    const Node row = Layer(0, name_ + "_sign", name_, kClearColour, width_, 0);
    row.Pos(side_.direction() * 10000, height_ - 34000).Anchor(OuterAnchor(), 100);

    const auto join = [group](const Node& node) {
      return node.Pos(0, 0).Anchor(0, 100).InFlow(group);
    };
    const auto add_name = [&] {
      join(Label(0, name_ + "_danyaowenzi", row, GetFundName(fund), 22).Colour(kTextColour));
    };
    // The order of joining is the order in the row. It flips with the side, as does the direction
    // given to Arrange below, so the two must be changed together.
    if (side_.obverse) add_name();
    const Node frame = join(Sprite(0, name_ + "_danyaodikuang", row, kFrame));
    // A child of the frame rather than a member of the flow, so it moves with the frame when the
    // row is arranged.
    Sprite(0, name_ + "_danyaotupian", frame, GetFundResource(fund, kBattleVariant))
        .Pos(PictureCentre(kFrame));
    if (!side_.obverse) add_name();
    row.Arrange(group, side_.Pick(kRowFromLeft, kRowFromRight), 2000);
  }

  void ShowNames(Skill skill) const {
    const Node weapon = Label(0, name_ + "_wuqizhishi", name_, GetSkillNickname(skill), 20);
    Hang(weapon.Colour(kTextColour), 10000, 130000);
    // The second label appears only if the skill yields a faculty name. It hangs 25000 below the
    // nickname.
    if (const auto faculty = FacultyName(skill)) {
      const Node label = Label(0, name_ + "_wuqimingzi", name_, *faculty, 16);
      Hang(label.Outline(2000, "SC_136"), 10000, 155000);
    }
  }

  void ShowRange(Unit unit) const {
    constexpr Text kIcon = "zdxx-001";
    const Node icon = Picture("_tankshecheng", kIcon);
    // The anchor of 0 at a height just past the panel's own makes the icon stand above the top
    // edge.
    icon.Pos(Inside(10000), height_ + 2000).Anchor(OuterAnchor(), 0);
    const std::string range = IntToString(GetCompetitionRoleAttribute(unit, attribute::kRange));
    PictureLabel(0, icon.name() + "_Num", icon, range, "num-battle_message-b")
        .Pos(side_.Pick(40000, -5000), PictureHeight(kIcon) / 2 - 5000)
        .Anchor(OuterAnchor(), 50);
  }

  Side side_;
  std::string name_;
  Text background_;
  double width_;
  double height_;
};

void ShowPanel(Side side) {
  WeaponPanel(side).Build(global::CURRENT_SKILLID.Int(), param::Role_Index.Int());
}

void RemovePanel(Side side) {
  // The affix strip was requested by a message of its own, so it is dismissed on its own too.
  Node(PanelName(side)).Remove();
  DismissAffixStrip();
}

}  // namespace

void WeaponPanelShowRouter() {
  const QueueScope queue;
  // Carries the incoming parameters over to the new message, because ShowPanel still needs
  // Role_Index when it runs.
  CloneAllMessageParam();
  const Side side = SideOf(param::Role_Index.Int());
  SendMessageForCompetitionEffectDelay(0,
                                       side.Pick(FX_WEAPON_PANEL_OBVERSE, FX_WEAPON_PANEL_REVERSE));
}

void WeaponPanelCloseRouter() {
  const QueueScope queue;
  // The parameter names the target, but the panel belongs to the other side: a target on the
  // reverse closes the obverse panel.
  const Side side = SideOf(param::target_role.Int()).Opposite();
  SendMessageForCompetitionEffectDelay(
      0, side.Pick(FX_WEAPON_PANEL_REMOVE_OBVERSE, FX_WEAPON_PANEL_REMOVE_REVERSE));
}

void WeaponPanelObverse() { ShowPanel(kObverse); }
void WeaponPanelReverse() { ShowPanel(kReverse); }
void WeaponPanelRemoveObverse() { RemovePanel(kObverse); }
void WeaponPanelRemoveReverse() { RemovePanel(kReverse); }

}  // namespace sortie::competition_effect
