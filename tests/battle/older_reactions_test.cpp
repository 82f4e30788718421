/*
 * Checks a hit marker and two round banners that belong to separate triggers of CompetitionEffect.
 * A test switches on its trigger and sets the turn or the state of the shot before it sends the
 * message, then reads the nodes at exact times. Both banners answer the same message, so the
 * trigger decides which one plays.
 */
#include "battle/stage_banner.h"
#include "headless/clock.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {
namespace {

using namespace battle;

class OlderReactions : public BattleTest {
 protected:
  // The ranges lie on either side of 900, the middle distance of skill 2, which applies in round
  // 7. So 899 is too far and 900 is just in range.
  OlderReactions()
      : BattleTest({"CompetitionEffect"}, R"({
          "units": {"1": {"RANGE": 899}, "7": {"RANGE": 900}},
          "globals": {"BATTLE_UNIT_REVERSE": ["RoleNameBase_1_RoleBackBase", "RoleNameBase_7_RoleBackBase"]},
          "texts": {"PVPInfo040": "too far", "PVPInfo041": "in range"},
          "fields": {"1": {"skills": [1, 2]}},
          "skills": {"1": {"description": "50,40"}, "2": {"description": "1200,900,600|untagged"}}
        })") {}

  static void PlayBanner(int trigger, Id round) {
    SwitchTrigger("CompetitionEffect", trigger);
    SetTurn(round);
    Send(FX_ROUND_STAGE_BANNER);
  }
  static std::string Verdict(Unit unit) { return BackFaceName(unit) + "_RangeInfo"; }
};

TEST_F(OlderReactions, TheMarkerShowsFallAndLiftAtTheTarget) {
  const std::pair<HitResult, Text> pictures[] = {{kFall, "zd-068"}, {kLift, "zd-069"}};
  for (const auto& [result, picture] : pictures) {
    Restart();
    SwitchTrigger("CompetitionEffect", 180);
    SetEffectType(EffectType::kRoundChange);
    SetHitMoment(500);
    Send(FX_HIT_RESULT_MARKER, ShotParams(1, 7, {{"Miss_Type", result}}));
    EXPECT_EQ(StepDuration(), 1500);
    EXPECT_EQ(Service<Clock>().SelectedQueue(), "");
    WaitUntil(700);
    EXPECT_EQ(Pos(Only(Created(picture)).args[0].String()), (Point2D{700000, 640000}));
  }
}

TEST_F(OlderReactions, OneBannerMakesItsIconsInfoButtons) {
  PlayBanner(288, 7);
  EXPECT_EQ(Look(frame::kPhaseButton).data["Type"], "jiejin");
  EXPECT_EQ(Look(frame::kPhaseButton).events.at(kClick), MOUSE_INFO_BY_TYPE);
  // The icon takes clicks from 8800. One ms earlier it has its data but no event yet.
  WaitUntil(8799);
  EXPECT_EQ(Look("TankBattleUI_PlayBaseRangeNum").text, "900");
  EXPECT_EQ(Look(kRangeIcon).data["Type"], "Range");
  EXPECT_THAT(Look(kRangeIcon).events, IsEmpty());
  Wait(1);
  EXPECT_EQ(Look(kRangeIcon).events.at(kClick), MOUSE_INFO_BY_TYPE);
  EXPECT_FALSE(Exists(Verdict(1)));
}

TEST_F(OlderReactions, TheOtherBannerJudgesEachUnitsRange) {
  global::IS_ARABIC_BOOL.Set(true);
  PlayBanner(293, 7);
  WaitUntil(1900);
  EXPECT_EQ(Pos("TankBattleUI_PlayBaseRangeIcon2").x, 740000);
  EXPECT_EQ(Look(Verdict(1)).text, "too far");
  EXPECT_EQ(Look(Verdict(7)).text, "in range");
  Settle();

  // Without distances there is no verdict, but the rest of the banner still has to play.
  World(R"({"skills": {"2": {"description": ""}}})");
  PlayBanner(293, 5);
  Wait(1200);
  EXPECT_FALSE(Exists(Verdict(1))) << "the distance is no number";
  EXPECT_TRUE(Exists("TankBattleUI_PlayBasebiaochi"));
}

TEST_F(OlderReactions, NoBannerPlaysOutsideThePhases) {
  // Rounds 5 and 7 bring a banner in the tests above, while 4 and 10 lie just outside on either
  // side.
  for (const Id round : {4, 10}) {
    PlayBanner(288, round);
    PlayBanner(293, round);
  }
  Settle();
  EXPECT_THAT(Sounds("change_turn"), IsEmpty());
  EXPECT_THAT(Calls("CreateLayer"), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
