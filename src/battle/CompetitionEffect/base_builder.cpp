/*
 * Builds a base for each unit on the board and, where it is allowed, the skip button, then hands
 * the names of the new nodes to other handlers through global lists. BuildUnitBases describes its
 * variant in a BaseDesign; BuildBoard runs one BaseBuilder per slot, which calls back into the
 * design for the model and for the content of the back face. The builders share one NodeLists by
 * reference, and the names reach the globals when Publish runs at the end. Within a base the
 * holder has to come first, since the faces, bars and icons name it as their parent.
 */
#include "battle/CompetitionEffect/base_builder.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/CompetitionEffect/board.h"
#include "battle/playback.h"
#include "battle/unit_model.h"
#include "host/cards.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/models.h"
#include "host/skills.h"
#include "host/texts.h"
#include "kit/battle_kind.h"
#include "kit/card_tile.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr Tag kWeaponSkillTag = 121;

// The names through which other handlers reach whole sets of nodes.
struct NodeLists {
  // Starts from the current global list, unlike the other four, so that names added before the
  // board is built survive Publish. The others start empty and replace what the globals held.
  TextList hidden_at_end = global::BATTLE_END_HIDE.Strings();
  TextList front_faces;
  TextList back_faces;
  TextList infantry;
  TextList scouting;

  void Publish() const {
    global::BATTLE_END_HIDE.Set(hidden_at_end);
    global::BATTLE_UNIT_OBVERSE.Set(front_faces);
    global::BATTLE_UNIT_REVERSE.Set(back_faces);
    global::FOOTMAN_UI_ARRAY.Set(infantry);
    global::OBSERVE_UI_ARRAY.Set(scouting);
  }
};

// The order of the checks matters. An open novice step forbids skipping whatever else holds; after
// it, a ranked replay, a stage, the package switch or the replay flag allows it outright. What is
// left is decided by the last line, where an ordinary ranked battle needs both the design's
// consent and a commander craft of at least kRankedButtonLevel.
bool OffersSkipping(const BaseDesign& design) {
  if (NoviceStepIsOpen(kFirstBattleStep)) return false;
  const BattleKind kind = CurrentBattleKind();
  if (kind == BattleKind::kRankedReplay || kind == BattleKind::kStage) return true;
  if (PackageSwitch(kSkipBattleSwitch) || global::BATTLE_REPLAY.Bool()) return true;
  return design.skips_ranked_battles && kind == BattleKind::kRanked &&
         GetCraftLv(kCommanderCraft) >= kRankedButtonLevel;
}

void BuildSkipButton(NodeLists& lists) {
  lists.hidden_at_end.emplace_back(kSkipButton);
  Button(0, kSkipButton, kImageBase, "zdjm-007")
      .Pos(ScreenWidth() - 10000, 12000)
      .Anchor(100, 0)
      .Z(500)
      .Hide()
      .OnClick(MOUSE_BATTLE_SKIP);
}

// An item counts when its ratio is exactly 1. A style without MEDAL items gives false, because
// any_of finds nothing in an empty range.
bool ShowsMedal(Model model) {
  return std::ranges::any_of(ItemsOf(ModelStyle(model), "MEDAL"),
                             [](const StyleItem& item) { return item.Ratio() == 1; });
}

// Generates a faculty from the appearance and asks for the model of that appearance with this
// faculty alone. The unit's held faculties play no part, so BuildMedal can compare the result with
// the model actually shown.
Model MarriageModel(Appearance appearance) {
  const Faculty marriage = GetCardGenerateTalentIDEx(appearance, 1, 20, 10);
  return GetModelIDFromDetailedAppearance(appearance, {marriage});
}

// Builds one unit's base. Whatever stands above the face in the bottom row stands below it in the
// top row, so that it always faces the middle of the board.
class BaseBuilder {
 public:
  BaseBuilder(const Slot& slot, const BaseDesign& design, NodeLists& lists)
      : slot_(slot), design_(design), lists_(lists) {}

  // The back face is created hidden and complete as a node before the design fills it, because the
  // design's function attaches its pieces to that node. The front face is left showing.
  void Build() {
    BuildHolder();
    if (design_.detailed) BuildTouchArea();
    BuildFrontFace();
    BuildHpBar();
    BuildStateIcons();
    const Node back_face = BuildFace(BackFaceName(unit_), kBackFacePicture).Hide();
    lists_.back_faces.push_back(back_face.name());
    design_.fill_back_face(back_face, unit_);
    // A unit whose kMaxMp is 0 gets no infantry nodes at all, so names made by InfantryIconName
    // lead to a node just for units that pass this test.
    if (HasInfantry(unit_)) BuildInfantryIcons();
    BuildScoutingPieces();
  }

 private:
  void BuildHolder() {
    lists_.hidden_at_end.push_back(base_);
    // The base waits outside its row, moved from its home by the face height plus 30000 against
    // the side's direction. TempX and TempY keep the home position on the node, so the final place
    // is not lost while the base is parked elsewhere.
    Holder(time_, base_, kImageBase)
        .Anchor(side_.Pick(100, 0), 0)
        .Pos(home_.x, home_.y - side_.direction() * (height_ + 30000))
        .Keep(data::TempX, home_.x)
        .Keep(data::TempY, home_.y)
        .Keep(data::Ricochet_Bool, false)
        .Keep(data::Buff_Array, IdList{})
        .Keep(data::DeBuff_Array, IdList{})
        .Keep(data::Head, head_)
        .Z(design_.base_z);
  }

  // A blank button over the whole face takes the touches. It carries the unit, the side as 0 or 1
  // and the infantry flag as node data, so the press and click handlers can be the same for all
  // bases.
  void BuildTouchArea() {
    const Node area = Button(time_, base_ + "_InvisiableBT", base_, kBlankPicture)
                          .Size(width_, height_)
                          .Anchor(50, 0)
                          .Pos(0, 0)
                          .Z(20)
                          .Keep(data::Role, unit_)
                          .Keep(data::X, side_.Pick(0, 1))
                          .Keep(data::HaveFootman, HasInfantry(unit_))
                          .OnPress(MOUSE_ROLE_STATUS_OPEN)
                          .OnClick(MOUSE_ROLE_STATUS_CLOSE);
    SetButtonCancelTouchWhenLongTouch(time_, area, false);
  }

  Node BuildFace(Text name, Text picture) {
    Node face = Sprite(time_, name, base_, picture).Anchor(50, 0).Pos(0, 0).Z(10);
    if (design_.detailed) face.Keep(data::Role, unit_);
    return face;
  }

  void BuildFrontFace() {
    const Node face = BuildFace(FrontFaceName(unit_), kFrontFacePicture);
    lists_.front_faces.push_back(face.name());
    // The sign of direction() goes into the horizontal scale alone: a side with direction -1 gets
    // -60 by 60, which mirrors the head without changing its size.
    Sprite(time_, face + "_Head", face, head_)
        .Pos(width_ / 2, height_ / 2)
        .Z(10)
        .Scale(60 * side_.direction(), 60);
    if (design_.detailed && ShowsMedal(model_)) BuildMedal(face);
    Sprite(time_, face + "_RareIcon", face,
           GetRareResource(GetRareFromUnitAppearance(appearance_), 5))
        .Anchor(100, 100)
        .Pos(width_ - 4000, height_ - 4000)
        .Z(20)
        .Scale(25);
    Sprite(time_, TextBadgeName(unit_), face, kTextBadgePicture)
        .Anchor(50, 0)
        .Pos(width_ / 2, 0)
        .Z(20)
        .Hide();
  }

  // The picture depends on two choices, marriage model or not and which side. The medal hangs from
  // its top edge at the outer edge of the row: 8000 above the face's lower edge in the bottom row,
  // 1000 beyond the upper edge in the top row.
  void BuildMedal(const Node& face) {
    const bool married = model_ == MarriageModel(appearance_);
    const Text picture =
        married ? side_.Pick("zdjm-085", "zdjm-086") : side_.Pick("hz-014", "hz-015");
    Sprite(time_, face + "_Honor", face, picture)
        .Anchor(50, 100)
        .Pos(width_ / 2, side_.Pick(8000.0, height_ + 1000))
        .Z(50);
  }

  // The bar starts full whatever the unit's HP; the first hit sets it right.
  void BuildHpBar() {
    // The face is centred on x 0 of the base, so width_ / 2 + 8000 puts the bar 8000 beyond the
    // face's right edge. The rotation stands the bar upright there.
    ProgressBar(time_, HpBarName(unit_), base_, "zdjm-006", "zdjm-005")
        .Anchor(0, 0)
        .Pos(width_ / 2 + 8000, 0)
        .Z(design_.hp_bar_z)
        .Rotate(-90)
        .Fill(100);
    if (!design_.detailed || !PackageSwitch("SHOW_BLOOD_LABEL")) return;
    // Though named after the front face, the label is a child of the base, so hiding that face
    // does not hide it. The caption is the maximum HP read while building.
    Label(time_, FrontFaceName(unit_) + "_blood_LABEL", base_, "", 20)
        .Anchor(100, 100)
        .Pos(PictureWidth(kBackFacePicture) / 2, PictureHeight(kBackFacePicture) - 4000)
        .Z(100)
        .Caption(IntToString(GetCompetitionRoleParam(unit_, kRoleMaxHp)));
  }

  // Decoration in rows of three. The icons stand for nothing and never change.
  void BuildStateIcons() {
    constexpr Text kIcon = "battleuiicon_003";
    const double icon_width = PictureWidth(kIcon);
    const double icon_height = PictureHeight(kIcon);
    const Id count = ToId(random(2, 6));
    for (int i = 0; i < count; ++i) {
      // With i = 4 the row is 1 and the column i % 3 is 1: the icon stands one icon width plus
      // 5000 right of the first column, and one icon height plus 2000 farther out than the first
      // row.
      const int row = i / 3;
      const double outward = row * (icon_height + 2000);
      const Text picture = random(0, 1) == 0 ? kIcon : "battleuiicon_002";
      // The icons are anchored at their lower left corner. Above the face they can start at
      // height_, but below it they must first drop by their own height, or they would cover the
      // face.
      Sprite(time_, Concat(base_, "_State_", i + 1), base_, picture)
          .Anchor(0, 0)
          .Pos(-width_ / 2 + i % 3 * (icon_width + 5000),
               side_.Pick(height_ + outward, -icon_height - outward))
          .Z(10);
    }
  }

  // The full set of kInfantryIcons icons is built hidden, whatever the unit's infantry. Their
  // names go into one list for the whole board, in slot order and then by number.
  void BuildInfantryIcons() {
    const Text picture = FullInfantryPicture(side_, design_.detailed && IsFullyAirborne(unit_));
    for (int number = 1; number <= kInfantryIcons; ++number) {
      // The anchor flips along with the position: icons on the upper edge stand on their bottom,
      // icons on the lower edge hang from their top, so both rows grow away from the face.
      const Node icon = Sprite(time_, InfantryIconName(unit_, number), base_, picture)
                            .Anchor(0, side_.Pick(0, 100))
                            .Pos(InfantryIconX(number), side_.Pick(height_, 0.0))
                            .Z(10)
                            .Hide();
      lists_.infantry.push_back(icon.name());
    }
  }

  // The light and the bar use coordinates within the base, the badge those of the screen, hence
  // the added home_.x. In the bottom row home_.y is 5000, so height_ + 54000 lies 49000 above the
  // face, matching the 49000 below it in the top row. The badge's Z falls with the slot, 990 for
  // slot 1 and 940 for slot 6, so lower slots are drawn over higher ones.
  void BuildScoutingPieces() {
    const double line = side_.Pick(height_ + 19000, -19000.0);
    const Node light = Sprite(time_, ScoutLightName(unit_), base_, kUnlitLight)
                           .Pos(-width_ / 2 + 16000, line)
                           .Z(10)
                           .Hide();

    // The badge is no child of the base, because it flies across the board.
    const Node badge =
        Holder(time_, ScoutBadgeName(unit_), kImageBase)
            .Pos(home_.x - width_ / 2 + 16000, side_.Pick(height_ + 54000, home_.y - 49000))
            .Z(1000 - 10 * slot_.number)
            .Hide();
    Sprite(time_, badge + "_Icon", badge, "kpxx-030").Pos(0, 0).Scale(70);
    Label(time_, badge + "_Num", badge, "", 22)
        .Anchor(0, 50)
        .Pos(28000, 0)
        .Caption(IntToString(GetCompetitionRoleAttribute(unit_, attribute::kScout)));

    const Node bar = ProgressBar(time_, ScoutBarName(unit_), base_, kExposureTrack, kExposureFill)
                         .Anchor(0, 50)
                         .Pos(-width_ / 2 + 32000, line)
                         .Z(10)
                         .Fill(0)
                         .Keep(data::Current_Num, 0)
                         .Hide();
    // Each unit adds exactly three names in the order light, badge, bar; keep the order and the
    // count, since the global list has no other mark of which name is which piece.
    lists_.scouting.insert(lists_.scouting.end(), {light.name(), badge.name(), bar.name()});
  }

  // Held by reference, so the slot, the design and the lists must outlive the builder. BuildBoard
  // uses each builder within a single statement.
  const Slot& slot_;
  const BaseDesign& design_;
  NodeLists& lists_;

  // Members are initialized in the order of their declaration. slot_ and design_ therefore have to
  // stay above this line, unit_ above everything computed from it, and model_ above head_.
  const Unit unit_ = slot_.unit;
  const Side side_ = slot_.side;
  const Millis time_ = slot_.stagger();
  const Point2D home_ = slot_.Home();
  const std::string base_ = BaseName(unit_);
  const Appearance appearance_ = GetCompetitionUnitAppearanceId(unit_);
  const Model model_ = design_.model_of(unit_);
  const std::string head_ = HeadSquare(model_);
  const double width_ = FaceWidth();
  const double height_ = FaceHeight();
};

// The last one that any faculty grants, held or not; skill 1 for a unit without one.
Skill WeaponSkill(Unit unit) {
  Skill weapon = 1;
  for (const Faculty faculty : GetCompetitionUnitVisibleSkillFaculties(unit)) {
    const Id level = GetCompetitionUnitVisibleSkillFacultyLevel(unit, faculty);
    for (const Skill skill : GetFacultySkillList(faculty, level)) {
      if (GetSkillHasCompetitionTag(skill, kWeaponSkillTag)) weapon = skill;
    }
  }
  return weapon;
}

void LogUnit(Unit unit) {
  for (const Faculty faculty : GetCompetitionUnitVisibleSkillFaculties(unit)) {
    CommonLog(Concat("faculty: ", faculty));
  }
  for (const Faculty faculty : HeldFaculties(unit)) CommonLog(Concat("held faculty: ", faculty));
  CommonLog(Concat("worn model: ", WornModel(unit)));
  CommonLog(Concat("marriage model: ", MarriageModel(GetCompetitionUnitAppearanceId(unit))));
  CommonLog(Concat("range: ", GetCompetitionRoleAttribute(unit, attribute::kRange)));
  CommonLog(Concat("most infantry: ", GetCompetitionRoleAttribute(unit, attribute::kMaxMp)));
}

// Fits BaseDesign::fill_back_face. It takes its time from the face, so the pieces appear with the
// same stagger as the base they belong to.
void DescribeUnit(const Node& face, Unit unit) {
  LogUnit(unit);
  const Millis time = face.time();
  const Appearance appearance = GetCompetitionUnitAppearanceId(unit);
  Label(time, NameLabelName(unit), face, "", 28)
      .TextBox(140000, 64000)
      .Anchor(50, 100)
      .Pos(PictureWidth(kBackFacePicture) / 2, PictureHeight(kBackFacePicture) - 4000)
      .Scale(50)
      .Caption(GetNameFromUnitAppearance(appearance));
  Sprite(time, face + "_Range", face, "kpxx-027").Anchor(0, 0).Pos(25000, 28000).Z(10).Scale(80);

  // A skill that consumes nothing gives an empty list, and the base then has no ammunition icon.
  // The test also keeps front() from being called on an empty list, which is undefined. Further
  // entries are ignored.
  const ResourceList consumed = GetSkillConsume(WeaponSkill(unit), 2, kFundKind, false);
  if (!consumed.empty()) {
    const Fund ammunition = GetFundFromResourceStruct(consumed.front());
    CommonLog("ammunition: " + GetFundName(ammunition));
    Sprite(time, face + "_Arm", face, GetFundResource(ammunition, 7))
        .Anchor(0, 0)
        .Pos(30000, 6000)
        .Z(10);
  }
  Sprite(time, face + "_TankType", face, ClassIcon(appearance)).Anchor(50, 0).Pos(17000, 6000);
}

}  // namespace

void BuildBoard(const BaseDesign& design) {
  const QueueScope queue;
  // Copies BATTLE_END_HIDE here and writes it back in Publish. A name appended to the global
  // between the two would be overwritten, so code run in between must add to this object instead.
  NodeLists lists;
  SendMessageForCompetitionEffectDelay(0, FX_VOICE_PRELOAD);
  if (OffersSkipping(design)) BuildSkipButton(lists);
  for (const Slot& slot : BoardSlots()) BaseBuilder(slot, design, lists).Build();
  lists.Publish();
}

void BuildUnitBases() {
  CommonLog("Building the unit bases");
  // Set on every build, to false as well, so that a true value from an earlier battle cannot
  // linger. One aircraft on either side is enough.
  global::BOOL_AIR_IN_BATTLE.Set(std::ranges::any_of(CompetitionAllHandle(), IsFullyAirborne));
  BuildBoard({.model_of = WornModel,
              .fill_back_face = DescribeUnit,
              .base_z = 500,
              .hp_bar_z = 100,
              .detailed = true,
              .skips_ranked_battles = true});
}

}  // namespace sortie::competition_effect
