/*
 * Plays short battle records given as JSON and checks the events they raise, the times of those
 * events and the unit attributes they leave behind. PlayRecord only starts a record; its effects
 * appear as the tests let time pass with Wait, WaitUntil or Settle. Attributes can be read live or
 * as they stood at a given entry of the record.
 */
#include "headless/battle/player.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {
namespace {

class RecordPlayback : public BattleTest {
 protected:
  RecordPlayback() : BattleTest({"Competition", "invoke"}) {}

  static Entries Over() { return Events(Selector{EventKind::kCompetitionOver}); }
  static double Hp(Unit unit) { return GetCompetitionRoleAttribute(unit, "HP"); }
};

// The extra 1000 is asked for at 100, in the middle of a wait. It is added to the time still to
// run, giving 1300; restarting the wait from that point would have given 1100.
TEST_F(RecordPlayback, WaitsAddUpAlsoDuringARunningWait) {
  PlayRecord(R"([{"turn": 1}, {"action": 1}])");
  Wait(100);
  delayProcessNextCompetitionProto(1000);
  Settle();
  EXPECT_THAT(Times(Events(FX_ACTION_BEGIN)), ElementsAre(1300));
}

TEST_F(RecordPlayback, AttributesFollowTheRecordAndStayReadable) {
  PlayRecord(
      R"([{"action": 1, "hit": 7, "damage": 30}, {"decrease": 1, "attribute": "POWER", "amount": 40},
                 {"action": 1, "hit": 7, "damage": 500}])");
  // Nothing has been applied yet, because no time has passed since the record was started.
  EXPECT_EQ(Hp(7), 100);
  Settle();
  // The hits of 30 and 500 exceed the 100 HP, and the value stops at 0.
  EXPECT_EQ(Hp(7), 0);
  EXPECT_EQ(Only(Events(FX_UNIT_DEATH)).args, BoxList{7});

  const ProgressList hits =
      GetCompetitionPrgressListInRange(kRecordStart, kRecordEnd, kHitResultEntry);
  ASSERT_THAT(hits, SizeIs(2));
  // The second hit finds 100 - 30 = 70 HP. Likewise POWER reads 100 at the first hit and 60 at the
  // second, since the decrease of 40 lies between them.
  EXPECT_EQ(GetCompetitionProgressValue(hits[1], kHpBefore), 70);
  EXPECT_EQ(GetCompetitionObjectAttributeAtProgress(1, "POWER", hits[0]), 100);
  EXPECT_EQ(GetCompetitionObjectAttributeAtProgress(1, "POWER", hits[1]), 60);
  // A range holds both its ends, so one that starts and ends on the same entry returns that entry.
  EXPECT_EQ(GetCompetitionPrgressListInRange(hits[1], hits[1], kHitResultEntry),
            ProgressList{hits[1]});
}

// Skipping reaches the result at time 0 without the drop effect, yet the damage still counts. The
// second skip must not raise the result again.
TEST_F(RecordPlayback, SkippingEndsAtTheResultAndPlayingAgainStartsAfresh) {
  PlayRecord(R"([{"action": 1, "hit": 7, "damage": 30}])");
  Steps(R"([{"battle": "skip"}, {"battle": "skip"}])");
  Settle();
  EXPECT_THAT(Times(Over()), ElementsAre(0));
  EXPECT_THAT(Events(FX_HP_DROP), IsEmpty());
  EXPECT_EQ(Hp(7), 70);

  Steps(R"([{"battle": "play"}])");
  EXPECT_EQ(Hp(7), 100);
  Settle();
  EXPECT_THAT(Events(FX_HP_DROP), SizeIs(1));
}

TEST_F(RecordPlayback, CleaningUpCancelsTheRecordAndItsBookings) {
  PlayRecord(R"([{"action": 1, "kind": "footman", "hit": 7, "damage": 30}])");
  WaitUntil(320);
  CleanupAllCompetitionTask();
  Settle();
  EXPECT_THAT(Events(FX_ATTACK_RELAY), IsEmpty());
  EXPECT_THAT(Over(), IsEmpty());
}

// An unknown action, an unknown result value and a misspelt key are each refused while loading,
// before anything is played.
TEST_F(RecordPlayback, MistakesInARecordAreReported) {
  for (const Text lines :
       {R"([{"shoot": 1}])", R"([{"hit": 7, "result": "near"}])", R"([{"hit": 7, "damge": 5}])"}) {
    EXPECT_THROW(LoadRecord(lines), BadInput) << lines;
  }
}

}  // namespace
}  // namespace sortie::headless
