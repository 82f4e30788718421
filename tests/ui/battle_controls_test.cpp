// What the player can touch during a battle and on its combat-data panel.
#include "host/messages.h"
#include "protocol/fx_messages.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

// Presses and clicks the controls of a battle, then reads the outcome from nodes, globals and the
// timeline. The fixture builds the battle frame and empties the timeline, so a test counts only
// what it caused itself. Helpers hang holders and buttons under this board and keep on them the
// values that the handlers work with. Effects with a delay need Wait or Settle before their times
// are compared.
constexpr Text kBoard = "TankBattleUI_ImageBase";

class BattleControls : public HostTest {
 protected:
  // Rules 45 and 46 both carry tag 745, which lets a test see that only the first match is
  // started. Sound is on because the gift tests count shots.
  BattleControls()
      : HostTest({"ui/BattleUI"}, R"({
          "storage": {"Sound": "On"},
          "pictures": {"*": [90000, 30000], "zdjm-047": [40000, 40000]},
          "frame_lists": {"qiangyan": 4, "danyaoxiang_guangxiao": 10},
          "texts": {"BattleInfo007": "Not here", "BattleInfo012": "From level {1}"},
          "statuses": {"1": {"name": "Smoke", "icon": "st-1"}},
          "rules": {"43": {"tags": [743]}, "44": {"tags": [744]}, "45": {"tags": [745]}, "46": {"tags": [745]}}})") {
    // The frame has to be built first and the timeline emptied second, or the entries from
    // building would be counted by the tests.
    Send(UI_BUILD_BATTLE_FRAME);
    ForgetTimeline();
  }

  // Repeats status 1 as often as asked, since only the number of entries shapes the popup. It
  // presses without releasing, so the popup stays open for inspection until the test clicks
  // "touch".
  static void HoldBase(int side, bool infantry, std::size_t buffs, std::size_t debuffs) {
    Holder(0, "base", kBoard)
        .Keep("Buff_Array", IdList(buffs, 1))
        .Keep("DeBuff_Array", IdList(debuffs, 1));
    Button(0, "touch", "base", kBlankPicture)
        .Keep("X", side)
        .Keep("HaveFootman", infantry)
        .OnPress(MOUSE_ROLE_STATUS_OPEN)
        .OnClick(MOUSE_ROLE_STATUS_CLOSE);
    Press("touch");
  }

  // The shot counter "click" starts at 0 on the button, while the position belongs to the
  // container; the explosion is later expected at the container's place.
  static Node GiftInContainer(MouseEventId event) {
    const Node container = Holder(0, "gift", kBoard).Pos(300000, 200000);
    return Button(0, "gift_chrismasgift_button", container, "box").Keep("click", 0).OnClick(event);
  }
};

// "gone" names no node, so the test also shows that a missing name in the list does not keep the
// others from turning.
TEST_F(BattleControls, HoldingTheBoardTurnsTheBases) {
  World(
      R"({"globals": {"BATTLE_UNIT_OBVERSE": ["front", "gone"], "BATTLE_UNIT_REVERSE": ["back"]}})");
  Holder(0, "front", kBoard);
  Holder(0, "back", kBoard).Hide();
  Press("TankBattleUI_BaseBT");
  EXPECT_TRUE(Look("back").visible && !Look("front").visible);
  Click("TankBattleUI_BaseBT");
  EXPECT_TRUE(Look("front").visible && !Look("back").visible);
}

TEST_F(BattleControls, SkipRules) {
  // A row holds the attack type, the level of craft 1, more world data and the expected refusal,
  // where empty means the skip goes through. In a plain PVP battle level 35 may skip, levels 20 to
  // 34 are told the level they need, and 19 gets the general refusal.
  const std::tuple<Text, Id, Text, Text> cases[] = {
      {"PVP", 35, "", ""},
      {"PVP", 34, "", "From level 35"},
      {"PVP", 20, "", "From level 35"},
      {"PVP", 19, "", "Not here"},
      {"PVP", 20, R"(, "globals": {"BOOL_DUMMY_BATTLE": true})", ""},
      {"PVP", 1, R"(, "package": "SKIP_BATTLE:ON")", ""},
      {"PVPREP", 1, "", ""},
      {"PVE", 50, R"(, "package": "SKIP_BATTLE:OFF")", "Not here"},
      {"PVE", 1, R"(, "globals": {"BATTLE_REPLAY": true})", ""},
      {"", 1, R"(, "globals": {"PASS_CONTROL": true})", ""}};
  for (const auto& [type, level, more, refusal] : cases) {
    SCOPED_TRACE(Concat(type, " ", level, more));
    // Without a restart, globals such as BATTLE_REPLAY from one row would still allow the skip in
    // the next.
    Restart();
    // The extra data is spliced in behind the crafts, which is why it begins with a comma.
    World(Concat(R"({"crafts": {"1": {"level": )", level, "}}", more, "}"));
    SetGlobelParam("BATTLE_ATTACK_TYPE", type);
    ClickNew(MOUSE_BATTLE_SKIP);
    EXPECT_EQ(Events(SCRAMBLE_SKIP_TO_RESULT).size(), refusal.empty() ? 1 : 0);
    if (refusal.empty()) continue;
    EXPECT_EQ(Only(Events(UI_SHOW_WARNING_TOAST)).params["Client_Hint"], refusal);
  }
}

TEST_F(BattleControls, TheStatusPopupGrowsWithItsEntries) {
  struct Case {
    std::size_t buffs, debuffs;
    Point2D body;
    Text slot;
    Point2D place;
  };
  // A column holds two entries of a kind, and a third one widens the body from 262000 to 524000.
  // The height is 37000 plus 32000 for each row, plus 27000 when both kinds are present: 3 buffs
  // and 1 debuff make 2 + 1 rows, so 37000 + 96000 + 27000 = 160000. Debuffs lie below the buffs.
  const Case cases[] = {{1, 0, {262000, 69000}, "_StatusMask1", {10000, 22000}},
                        {2, 2, {262000, 192000}, "_StatusMask2", {10000, 113000}},
                        {2, 2, {262000, 192000}, "_DeStatusMask1", {10000, 54000}},
                        {3, 1, {524000, 160000}, "_StatusMask3", {270000, 113000}},
                        {0, 5, {524000, 101000}, "_DeStatusMask5", {530000, 54000}}};
  for (const Case& row : cases) {
    HoldBase(0, false, row.buffs, row.debuffs);
    EXPECT_EQ(Look("BuffArrow_BottomMask").size, row.body);
    EXPECT_EQ(Pos("BuffArrow_BottomMask" + row.slot), row.place);
    Click("touch");
    EXPECT_FALSE(Exists("BuffArrow"));
  }
  HoldBase(0, false, 0, 0);
  EXPECT_FALSE(Exists("BuffArrow"));
  // Side 2 gets no popup even though it has a status to show.
  HoldBase(2, false, 1, 0);
  EXPECT_FALSE(Exists("BuffArrow"));
}

TEST_F(BattleControls, TheStatusPopupOpensTowardTheMiddleAndStretchesItsFrame) {
  HoldBase(0, true, 1, 0);
  EXPECT_EQ(Pos("BuffArrow").y, 140000);
  EXPECT_EQ(Pos("BuffArrow_BottomMask"), (Point2D{-50000, 30000}));
  EXPECT_EQ(Look("BuffArrow_BottomMask_StatusMask1_Name").text, "[Smoke]");
  // Half of the body height 69000 plus an overlap of 1000 gives 35500, less than the whole corner
  // of 40000.
  EXPECT_EQ(Look("BuffArrow_BottomMask_RightUp").size.y, 35500) << "too low for two whole corners";
  // The body width less two corners of 40000, plus 1000 of overlap at each end: 262000 - 80000 +
  // 2000 = 184000.
  EXPECT_EQ(Look("BuffArrow_BottomMask_MidUp").size.x, 184000);
  EXPECT_FALSE(Exists("BuffArrow_BottomMask_Mid"));

  HoldBase(1, false, 1, 1);
  EXPECT_EQ(Pos("BuffArrow").y, -6000);
  // One buff and one debuff make a body 128000 high, so on side 1 it starts its full height below
  // the arrow, while on side 0 it starts above.
  EXPECT_EQ(Pos("BuffArrow_BottomMask").y, -128000);
  EXPECT_EQ(Look("BuffArrow_BottomMask_Mid").size, (Point2D{184000, 50000}));
  EXPECT_EQ(Pos("BuffArrow_BottomMask_RightMid"), (Point2D{262000, 64000}));
}

TEST_F(BattleControls, CombatDataPanel) {
  const std::string panel = "Main_InterfaceForm_Junior_CombatDataBG";
  const std::string tabs = panel + "_Blackditu_FunctionBT_";
  Holder(0, "Settlement", "competition");
  ClickNew(MOUSE_SETTLEMENT_COMBAT_DATA);
  EXPECT_THAT(Events(FX_COMBAT_DATA_PANEL), SizeIs(1));
  Holder(0, panel, "root");

  ClickNew(MOUSE_COMBAT_DATA_TAB, {}, tabs + "Enemy_Attack");
  EXPECT_EQ(GetGlobelParam("SETTLETYPE"), "Enemy_Attack");
  // In a PVPREP battle the two sides are swapped in the stored type, but the highlight stays on
  // the tab that was clicked.
  SetGlobelParam("BATTLE_ATTACK_TYPE", "PVPREP");
  ClickNew(MOUSE_COMBAT_DATA_TAB, {}, tabs + "We_Defence");
  EXPECT_EQ(GetGlobelParam("SETTLETYPE"), "Enemy_Defence");
  EXPECT_EQ(Look(tabs + "We_Defence").picture, "kpxx-038");
  EXPECT_EQ(Look(tabs + "Enemy_Attack").picture, "kpxx-039");
  EXPECT_THAT(Events(FX_COMBAT_DATA_LIST), SizeIs(2));

  // The number at the end of the name matches the Index passed below; that is how the row to hide
  // is found.
  const Node last_row = Holder(0, panel + "_BlackdituBottom7", panel);
  ClickNew(MOUSE_COMBAT_DATA_ROW,
           {{"TempRole", 9}, {"Index", 7}, {"TransData1", TextList{"a", "b"}}});
  EXPECT_EQ(GetGlobelParam("TEMP_SETTLE_ROLE"), 9);
  EXPECT_THAT(Only(Events(FX_COMBAT_DATA_DETAIL)).params["TransArray"].Strings(),
              ElementsAre("a", "b"));
  EXPECT_FALSE(Look(last_row).visible);
  Holder(0, panel + "_Blackditu2", panel);
  // The click passes no index, so the hidden row has to be known from the click that opened the
  // detail.
  ClickNew(MOUSE_COMBAT_DATA_DETAIL_CLOSE);
  EXPECT_TRUE(Look(last_row).visible);
  EXPECT_FALSE(Exists(panel + "_Blackditu2"));

  ClickNew(MOUSE_COMBAT_DATA_BACK);
  EXPECT_FALSE(Exists(panel));
  EXPECT_TRUE(Exists("Settlement"));
}

TEST_F(BattleControls, TheFirstShotDownsTheGiftPlane) {
  const Node button = GiftInContainer(MOUSE_XMAS_GIFT_PLANE);
  Click(button);
  Click(button);
  EXPECT_EQ(Only(Events(CITY_CREATE_PRODUCE_LINE)).params["ProduceLine"], 45);
  EXPECT_LE(std::abs(Pos("gift_Hited").x), 30000);
  // Moving the container after the shots shows that the explosion keeps the place from the moment
  // of the hit.
  Node("gift").Pos(0, 0);
  Wait(200);
  EXPECT_THAT(Look("gift").children, IsEmpty());
  EXPECT_EQ(Pos("gift_Bomb"), (Point2D{300000, 200000}));
  Settle();
  EXPECT_EQ(Only(Removals("gift_Bomb")).time, 1000);

  const Entry picture = Only(Created("sdgj-002"));
  EXPECT_THAT(Only(Calls("SetUINodePos", picture.subject)).args,
              ElementsAre(GetCurTouchPosX(), GetCurTouchPosY() + 30000));
  EXPECT_THAT(Only(ActionsOn(picture.subject)).actions,
              ElementsAre(MoveBy(2000, 0, 80000), FadeOut(500)));
  // The picture rises for 2000 and fades for 500, and both award nodes go when that is over, at
  // 2500.
  EXPECT_THAT(Times(Removals(kBoard + "_Chrismas_Geted_*")), ElementsAre(2500, 2500));
}

TEST_F(BattleControls, TheThirdShotDownsTheFallingGift) {
  const Node button = GiftInContainer(MOUSE_XMAS_GIFT_FALLING);
  // Shots fall at 0, 100, 200 and 300. The third one, at 200, brings the award, the removal of the
  // gift at 400 and that of the explosion at 1200. The fourth still fires but awards nothing, and
  // it moves the removal of the hit mark to 300 + 200 = 500.
  for (int shot = 0; shot < 4; ++shot) {
    Click(button);
    Wait(100);
  }
  Settle();
  EXPECT_THAT(Sounds("gun_fire"), SizeIs(4));
  EXPECT_THAT(Times(Sounds("gold_get")), ElementsAre(200));
  EXPECT_EQ(Only(Events(CITY_CREATE_PRODUCE_LINE)).params["ProduceLine"], 44);
  EXPECT_THAT(Times(Removals("gift_Hited")), ElementsAre(500))
      << "each shot cancels the last one's removal";
  EXPECT_THAT(Times(Removals("gift")), ElementsAre(400));
  EXPECT_THAT(Times(Removals("gift_Bomb")), ElementsAre(1200));
}

TEST_F(BattleControls, ABouncingGiftIsPickedUpEvenWithoutAnAward) {
  // With its tags emptied, rule 43 no longer matches, so there is nothing to award.
  World(R"({"rules": {"43": {"tags": []}}, "storage": {"Sound": "Off"}})");
  const Node gift =
      Button(0, "bouncing", kBoard, "box").Pos(5000, 6000).OnClick(MOUSE_XMAS_GIFT_RICOCHET);
  // The delayed holder is put in the queue of the flight, and the queue is reset afterwards so
  // that later work does not join it. The click has to cancel that queue, or the holder would
  // appear after 100.
  SetQueuePRI("chrismas_ricochet");
  Holder(100, "rest_of_the_flight", kBoard);
  SetQueuePRI("");
  Click(gift);
  Wait(100);
  EXPECT_FALSE(Exists(gift) || Exists("rest_of_the_flight"));
  EXPECT_EQ(Pos(kBoard + "_Bomb"), (Point2D{5000, 6000}));
  EXPECT_THAT(Created("sdgj-001"), SizeIs(1));
  EXPECT_THAT(Events(CITY_CREATE_PRODUCE_LINE), IsEmpty());
  EXPECT_THAT(Sounds("gun_fire"), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
