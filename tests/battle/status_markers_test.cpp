// These run on the stand-in bases: unit 1 rests at (200000, 20000), unit 7 at (700000, 600000).
#include "tests/battle/board_fixture.h"

namespace sortie::headless {
namespace {

using namespace battle;

// Rally is filed as a buff, mud and fire as debuffs. Status 3 goes into neither list and is shown
// in a badge instead.
constexpr Status kReconFailed = 3;
constexpr Status kRally = 11;
constexpr Status kMud = 12;
constexpr Status kFire = 13;
const std::string kEmblem = "TankBattleUI_ImageBase_StatusBase";

class StatusMarkers : public BoardTest {
 protected:
  StatusMarkers() {
    // The {1} in these texts is replaced by the status name, giving "Rally gained" or "Mud lost".
    World(R"({"texts": {"BattleInfo005": "{1} gained", "BattleInfo006": "{1} lost"}})");
    // Without an effect type a gain creates no icon, so the popup tests depend on this default.
    SetEffectType(EffectType::kCommon);
  }

  static void Gain(Unit unit, Status status) { Tell(FX_STATUS_ADDED, unit, status); }
  static void Lose(Unit unit, Status status) { Tell(FX_STATUS_REMOVED, unit, status); }
  // Passes unit and status twice, as named parameters and as a plain list in that order.
  static void Tell(FxMessageId id, Unit unit, Status status) {
    Send(id, {{"target_role", unit}, {"StatusID", status}}, {unit, status});
  }
  static IdList Filed(Unit unit, Text list) { return Look(BaseName(unit)).data[list].Ids(); }
  // Finds the popup through its icon, which must have been created exactly once; otherwise Only
  // has no single entry to return.
  static std::string PopupShowing(Text icon) {
    return GetUIObjectFather(Only(Created(icon)).subject);
  }
};

// Five gains leave three filed statuses and four popups. Fire arrives twice but is filed once, in
// its first place ahead of mud.
TEST_F(StatusMarkers, ListsHoldEachShownStatusOfALivingUnitOnce) {
  for (const Status status : {kFire, kRally, kMud, kFire, kReconFailed}) Gain(1, status);
  EXPECT_THAT(Filed(1, "Buff_Array"), ElementsAre(kRally));
  EXPECT_THAT(Filed(1, "DeBuff_Array"), ElementsAre(kFire, kMud));
  EXPECT_THAT(Events(FX_STATUS_GAINED_POPUP), SizeIs(4));

  // A unit without HP can still lose a status, so fire leaves the list, but the new gain neither
  // files it again nor opens a popup.
  Units(R"({"1": {"HP": 0}})");
  Lose(1, kFire);
  Gain(1, kFire);
  EXPECT_THAT(Filed(1, "DeBuff_Array"), ElementsAre(kMud));
  EXPECT_THAT(Events(FX_STATUS_GAINED_POPUP), SizeIs(4));
}

TEST_F(StatusMarkers, GainFliesOffTheBaseAndThenPopsEveryRow) {
  // Planted directly, without a gain, so the debuff row has markers to pop although only a buff is
  // gained.
  Node(BaseName(7)).Keep("DeBuff_Array", IdList{kMud, kFire});
  SetHitMoment(400);
  Gain(7, kRally);
  Wait(400);
  const std::string popup = PopupShowing("rally");
  ExpectPlaced({{popup, "tm-001", {700000, 640000}, {50, 50}, 900}});
  EXPECT_EQ(Look(popup + "_Text").text, "Rally gained");
  EXPECT_EQ(Look(popup + "_Text").colour, "SC_031");
  // The flight starts at the hit moment, 400, and takes 1500, so this looks just before its end at
  // 1900, when the rows rebuild and both sounds play.
  WaitUntil(1899.999);
  EXPECT_LT(Distance(Pos(popup), {680000, 580000}), 10);

  WaitUntil(2300);
  EXPECT_FALSE(Exists(popup));
  const std::string front = FrontFaceName(7);
  const std::string back = BackFaceName(7);
  // On the back face, slots are 21000 apart: 17000 for the first, 38000 for the second. Buffs
  // stand at y 55000 and debuffs at 30000.
  ExpectPlaced({{front + "_BuffPoint_1", "zdjm-038", {4000, 68000}, {0, 0}, 20},
                {front + "_DeBuffPoint_2", "zdjm-039", {10000, 61000}, {0, 0}, 30},
                {back + "_BuffPoint_1", "rally", {17000, 55000}, {50, 0}, 20},
                {back + "_DeBuffPoint_2", "fire", {38000, 30000}, {50, 0}, 20}});
  EXPECT_DOUBLE_EQ(Look(front + "_BuffPoint_1").scale_x, 250);
  EXPECT_DOUBLE_EQ(Look(back + "_DeBuffPoint_2").scale_x, 125);
  // Just the last marker of a row pops; the first debuff keeps its resting scale of 50.
  EXPECT_EQ(Look(back + "_DeBuffPoint_2").state, kHighlighted);
  EXPECT_EQ(Look(back + "_DeBuffPoint_1").scale_x, 50);
  EXPECT_THAT(Times(Sounds("common_buff")), ElementsAre(1900));
  EXPECT_THAT(Times(Sounds("common_debuff")), ElementsAre(1900));
}

// The older variant has a single emblem that also holds the name; otherwise a second node, with 1
// added to the name, carries it and flies to the unit.
TEST_F(StatusMarkers, DuelEmblemBurstsAndItsCoreShrinksIntoTheBase) {
  for (const bool older : {false, true}) {
    Restart();
    if (older) UseTwin(9, 5, "CompetitionStatus");
    SetEffectType(EffectType::kRoll);
    SetHitMoment(100);
    Gain(7, kMud);
    EXPECT_THAT(Waits(), ElementsAre(1435));
    Wait(765);
    ExpectPlaced({{kEmblem, "tm-001", {1020000, 345000}, {50, 50}, 900},
                  {kEmblem + "_CycleFull", "zdjm-040", {0, 0}},
                  {kEmblem + "_CycleVoid", "zdjm-041", {0, 0}},
                  {kEmblem + "_Icon", "mud", {0, 4000}, {50, 0}}});
    EXPECT_DOUBLE_EQ(Look(kEmblem).scale_x, 70);
    EXPECT_EQ(Look(kEmblem + "_Name").text, "Mud");
    EXPECT_EQ(Look(kEmblem + "_Name").colour, "SC_073");
    EXPECT_EQ(GetUIObjectFather(kEmblem + "_CycleVoid"), kEmblem);
    EXPECT_EQ(GetUIObjectFather(kEmblem + "_Name"), older ? kEmblem : kEmblem + "1");
    // At 1150 the core is halfway between (1020000, 345000) and unit 7's base at (700000, 600000),
    // which gives (860000, 472500). The other half takes 385 more, up to the removal at 1535,
    // which is the hit moment 100 plus the wait of 1435.
    Wait(385);
    if (!older) {
      ExpectPlaced({{kEmblem + "1", "tm-001", {860000, 472500}, {50, 50}, 900}});
    }
    Settle();
    // The parentheses matter: they ask for one or two copies of 1535, where braces would list both
    // numbers.
    EXPECT_THAT(Times(Removals(kEmblem + "*")), std::vector<Millis>(older ? 1 : 2, 1535));
    EXPECT_THAT(Times(Events(FX_STATUS_ROWS_REBUILD)), ElementsAre(1535));
  }
}

// The step grows by 2500, from 3000 to 5500, to make room for the late popup. With kNone the
// message is still sent but draws nothing.
TEST_F(StatusMarkers, PopupWaitsForAnMoSkillAndNeedsAnEffectType) {
  global::CURRENT_SKILLID.Set(122);
  SetEffectType(EffectType::kNone);
  SetStepDuration(3000);
  Gain(1, kRally);
  Settle();
  EXPECT_EQ(StepDuration(), 5500);
  EXPECT_THAT(Times(Events(FX_STATUS_GAINED_POPUP)), ElementsAre(4000));
  EXPECT_THAT(Created("rally"), IsEmpty());
}

// The fading marker takes the slot after the last remaining one in both rows, whatever kind of
// status was lost. With rally left as the only buff, mud fades in buff slot 2 and debuff slot 1.
TEST_F(StatusMarkers, LossFadesAnExtraMarkerInEveryRow) {
  Gain(1, kRally);
  Gain(1, kMud);
  Settle();
  // Drops the gain's entries, so that the first mud icon found below belongs to the loss popup.
  ForgetTimeline();
  Lose(1, kMud);

  const std::string back = BackFaceName(1);
  ExpectPlaced({{back + "_BuffPoint_2", "mud", {38000, 55000}, {50, 0}, 20},
                {back + "_DeBuffPoint_1", "mud", {17000, 30000}, {50, 0}, 30}});
  EXPECT_EQ(Look(FrontFaceName(1) + "_BuffPoint_2").state, kGreyed);
  EXPECT_EQ(Look(back + "_BuffPoint_1").state, kNormal);

  Wait(1000);
  const std::string popup = GetUIObjectFather(Created("mud").front().subject);
  ExpectPlaced({{popup, "tm-001", {200000, 120000}, {50, 50}, 900}});
  EXPECT_EQ(Look(popup + "_Text").text, "Mud lost");
  EXPECT_EQ(Look(popup + "_Text").colour, "CS_1");
  EXPECT_FALSE(Exists(back + "_BuffPoint_2") || Exists(back + "_DeBuffPoint_1"));
  EXPECT_TRUE(Exists(back + "_BuffPoint_1"));
}

// Seven markers shrink to five through two losses at the same moment, so the slots freed by both
// must be cleared on both faces, even though the second loss arrives before the first has
// finished.
TEST_F(StatusMarkers, LongRowsLeaveNoStaleMarker) {
  Node(BaseName(1)).Keep("DeBuff_Array", IdList{20, 21, 22, 23, 24, kMud, kFire});
  Send(FX_STATUS_ROWS_REBUILD, {{"Role_Index", 1}});
  SetHitMoment(100);
  Lose(1, kMud);
  Lose(1, kFire);
  Settle();
  for (const Text face : {"RoleNameBase_1_RoleBase", "RoleNameBase_1_RoleBackBase"}) {
    EXPECT_TRUE(Exists(face + "_DeBuffPoint_5"));
    EXPECT_FALSE(Exists(face + "_DeBuffPoint_6") || Exists(face + "_DeBuffPoint_7"));
  }
}

TEST_F(StatusMarkers, FailedReconnaissanceWritesIntoTheBadge) {
  const std::string badge = "RoleNameBase_1_RoleBase_IconBase";
  Gain(1, kReconFailed);
  EXPECT_TRUE(Look(badge).visible);
  EXPECT_EQ(Look(badge + "_Text").text, "Blind");
  EXPECT_EQ(Look(badge + "_Text").colour, "SC_093");
  // Losing the status hides the badge but keeps its text node.
  Lose(1, kReconFailed);
  EXPECT_FALSE(Look(badge).visible);
  EXPECT_TRUE(Exists(badge + "_Text"));
  EXPECT_THAT(Events(FX_STATUS_LOST_POPUP), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
