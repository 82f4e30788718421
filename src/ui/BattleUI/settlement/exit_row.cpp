// The buttons along the bottom of the awards page, and the page's hand-over to the host.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/challenge.h"
#include "host/messages.h"
#include "host/production.h"
#include "kit/chapter_modes.h"
#include "kit/guide.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement/awards_page.h"
#include "ui/controls.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Id kLeaveSettlementStep = 41050;
constexpr Id kGuideRecords = 4;
constexpr Id kCombatDataUnlocked = 41000;
constexpr Tag kChallengePriceTag = 65;

// Places in the row, from the screen's middle.
constexpr double kLeft = -140000;
constexpr double kMiddle = 0;
constexpr double kRight = 140000;
// Used by exits that stand beside another button: after a defeat kRight is taken by the home
// button, and after a ranked victory by the challenge.
constexpr double kFarRight = 280000;

// One button as plain data. The suffix makes the node's name, which the back key is also given,
// and the event is sent on a click.
struct Exit {
  Text suffix;
  Text picture;
  double place;
  MouseEventId event;
  // Takes the replay button's place when there is nothing to replay.
  bool closes_up = false;
};
constexpr Exit kCombatData{"_summary", "zdjs-050", kLeft, MOUSE_SETTLEMENT_COMBAT_DATA};
constexpr Exit kReplay{"_again", "zdjs-002", kMiddle, MOUSE_SETTLEMENT_REPLAY};
constexpr Exit kRecordBack{"_back", "zj-020", kRight, MOUSE_PVPREP_SETTLEMENT_BACK, true};
constexpr Exit kHome{"_home", "zjm-022", kRight, MOUSE_SETTLEMENT_HOME, true};
constexpr Exit kNext{"_next", "zdjs-001", kRight, MOUSE_SETTLEMENT_CONTINUE, true};
constexpr Exit kChallenge{"_next", "pvp-050", kRight, MOUSE_PVP_FIND_OPPONENT, true};
constexpr Exit kDummyBack{"_back", "zj-020", kRight, MOUSE_SETTLEMENT_CHAPTER_EXIT};
constexpr Exit kMonteCarloWon{"_back", "zj-020", kRight, MOUSE_MONTECARLO_BACK};
constexpr Exit kMonteCarloLost{"_back", "zj-020", kFarRight, MOUSE_MONTECARLO_BACK};
constexpr Exit kRankedBack{"_back", "zj-020", kFarRight, MOUSE_PVP_SETTLEMENT_EXIT};

// Only the chapter of the event that is on counts here.
bool FoughtInMonteCarlo(const AwardsPage& page) {
  // The old version knows only the first event. In the live version, while EVENT_2 is on, a level
  // of the first event does not count either.
  const bool second_event = page.live() && global::CURRENT_PWEVENT_STR.String() == "EVENT_2";
  return ModeCodeOfLevel(GetCurLevel()) == (second_event ? "CEREMONY_CARD2" : "CEREMONY_CARD");
}

// Looks for the price in steps: the last rule whose demands are met, then the first rule, then the
// base price.
FundAward ChallengePrice(const AwardsPage& page) {
  const FundAward base_price{kMoney, GetScrambleChallengeCost()};
  if (!page.live()) return base_price;
  const IdList rules = GetProduceRuleFromTag(kChallengePriceTag);
  if (rules.empty()) return base_price;

  const auto costs = [](ProduceRule rule) {
    return FundsOf(GetProduceLineConsume(rule, kFundKind, kMetOrNot));
  };
  FundAwards reached;
  for (const ProduceRule rule : rules) {
    // An empty list of unmet demands means that the rule is reached. If the first two of three
    // rules are reached and cost 100 and 200, the price is 200, so the rules have to come in
    // rising order.
    if (GetProduceLineDemand(rule, kAnyKind, kUnmetOnly).empty()) Append(reached, costs(rule));
  }
  if (!reached.empty()) return reached.back();
  const FundAwards first_costs = costs(rules.front());
  // No rule is reached, or those reached cost nothing: the first rule's cost applies if it has
  // one.
  return first_costs.empty() ? base_price : first_costs.front();
}

void DrawPrice(const Node& button, FundAward price) {
  constexpr Id kPriceGroup = 20;
  const double top = PictureHeight(kChallenge.picture);
  Label(button.time(), button + "_Num", button, Concat(price.amount), 22)
      .Anchor(0, 0)
      .Pos(0, top - 7000)
      .Outline(2000)
      .Colour(price.amount > getFundValue(price.fund) ? kShortfallColour : "SC_058")
      .InFlow(kPriceGroup);
  Sprite(button.time(), button + "_Icon", button, FundIcon(price.fund))
      .Scale(65)
      .Anchor(100, 0)
      .Pos(0, top - 9000)
      .InFlow(kPriceGroup);
  button.Arrange(kPriceGroup, kRowCentred, 0);
}

// Build must run before HandOver, as it finds out last_level_ and sets the guide box that HandOver
// uses. The object keeps only a reference to the page, so it must not outlive it.
class ExitRow {
 public:
  ExitRow(const AwardsPage& page, Millis time) : page_(page), time_(time) {}

  void Build() {
    // After a lost connection neither combat data nor a replay is offered, and exits with
    // closes_up move into the free middle.
    if (!disconnected_) {
      const Node combat_data = Add(kCombatData);
      // The button is created in any case and only hidden while the guide records do not hold its
      // unlock.
      if (GetAssistantCustomData(kGuideRecords, kCombatDataUnlocked).empty()) combat_data.Hide();
      Add(kReplay);
    }
    const bool replay = page_.kind == BattleKind::kRankedReplay;
    if (replay) Add(kRecordBack);
    // The starting value has to be set before the exits are added, because AddVictoryExits may
    // change it and may already point at an exit.
    SetGuideBox("NULL");
    // The replay of a record never takes the defeat exits, even when it was lost: it has its own
    // way back from the step above.
    if (page_.lost() && !replay) {
      AddDefeatExits();
    } else {
      AddVictoryExits();
    }
  }

  void HandOver() {
    // In the live version the voices are unloaded 1500 ms after their own length: with a
    // VOICE_TIME of 2000 that is 3500 ms after the page's time. The old version waits a fixed
    // 2500.
    const Millis voices_over = page_.live() ? global::VOICE_TIME.Number() + 1500 : 2500;
    SendMessageForCompetitionEffectDelay(time_ + voices_over, FX_VOICE_UNLOAD);
    AnnounceCommanderLevelUp();
    ShowWhatTheBattleHid(time_);
    // A due award may have set the box to NULL in Build, so it is set again before the guide may
    // point at the exit.
    if (last_level_) SetGuideBox("RIGHT");
    if (NoviceStepIsOpen(kLeaveSettlementStep)) PointAtExit();
    // disconnected_ was read when the object was made, so clearing the value here changes nothing
    // on this page and leaves no mark for the next settlement.
    global::DISCONNECT_LOCATION.Set("");
    ExitBy("SettlementBase");
  }

 private:
  // The first choice gives the way home, or back to the chapter for a dummy battle. The second
  // adds a way back to where the battle came from, further right.
  void AddDefeatExits() const {
    if (page_.dummy_battle) {
      AddForBackKey(kDummyBack);
    } else {
      AddHome();
    }
    if (page_.kind == BattleKind::kRanked) {
      AddForBackKey(kRankedBack);
    } else if (FoughtInMonteCarlo(page_)) {
      Add(kMonteCarloLost).Keep(data::Bool_Win, false);
    }
  }

  // A due award, or the guided step on the chapter's last level, leaves home as the only exit
  // added here. Otherwise the kind of battle decides, and a replay gets nothing more.
  void AddVictoryExits() {
    // Kept in a member because HandOver needs the answer again.
    last_level_ = Ask(INVOKE_IS_LAST_LEVEL_OF_CHAPTER, global::CURRENT_PASSID.Get()).Bool();
    const bool guided = NoviceStepIsOpen(kLeaveSettlementStep);
    if (last_level_) SetGuideBox("RIGHT");
    // Asking records the award, so it is asked only once.
    const bool award_due = Request(INVOKE_RECORD_NEW_ACHIEVEMENT_AWARD).Primary().Bool();

    if (award_due || (last_level_ && guided)) {
      AddHome();
      global::HOME_CHANGE.Set(true);
      if (award_due) {
        SetGuideBox("NULL");
        PointAtExit();
      }
    } else if (page_.kind == BattleKind::kStage) {
      AddStageExit();
    } else if (page_.kind == BattleKind::kRanked) {
      AddRankedExits();
    }
  }

  void AddStageExit() const {
    // While the level's cooldown runs, the event's own exit is left out and the stage gets its
    // usual one.
    if (FoughtInMonteCarlo(page_) && !LevelCooldownRuns()) {
      Add(kMonteCarloWon).Keep(data::Bool_Win, true);
    } else if (page_.dummy_battle) {
      AddForBackKey(kDummyBack);
    } else {
      Add(kNext);
    }
  }

  // The challenge stands at kRight and the way back beside it at kFarRight. Only the latter is
  // tied to the back key.
  void AddRankedExits() const {
    const Node challenge = Add(kChallenge);
    ExitBy("ScrambleSettlementFindEnemy", time_);
    DrawPrice(challenge, ChallengePrice(page_));
    UnlockBackKey();
    AddForBackKey(kRankedBack);
  }

  void AddHome() const {
    UnlockBackKey();
    AddForBackKey(kHome);
  }

  // Both calls build the name from kPage and the same suffix, so the back key reaches the very
  // button that is added here.
  void AddForBackKey(const Exit& exit) const {
    PushBackButton(kPage + exit.suffix, time_);
    Add(exit);
  }

  Node Add(const Exit& exit) const {
    // After a lost connection the home button stands at 0 from the middle instead of 140000. Exits
    // without closes_up keep their place.
    const double place = exit.closes_up && disconnected_ ? kMiddle : exit.place;
    const Node button = Button(time_, kPage + exit.suffix, kPage, exit.picture)
                            .Pos(ScreenWidth() / 2 + place, 70000)
                            .OnClick(exit.event);
    ui::ForgiveSlips(button);
    return button;
  }

  // One millisecond ahead of the page's time, so that the back key is unlocked before the button
  // is pushed for it.
  void UnlockBackKey() const { SendMessageForUIDelay(time_ - 1, UI_BACK_KEY_UNLOCK); }

  // Sets the member that PointAtExit passes on and the global parameter together, so that the two
  // cannot differ.
  void SetGuideBox(Text type) {
    guide_box_ = type;
    param::Type_Guide.Set(type);
  }

  void PointAtExit() const {
    ShowGuide(time_, {.father = kPage,
                      .words = "NoviceText007",
                      .finger = {ScreenWidth() / 2 + 128000, 64000},
                      .box = GuideBoxOnTheRight(),
                      .box_type = guide_box_});
  }

  const AwardsPage& page_;
  const Millis time_;
  // Read once at construction, before HandOver clears the location.
  const bool disconnected_ = global::DISCONNECT_LOCATION.String() == "BATTLE_DISCONNECT";
  bool last_level_ = false;
  Text guide_box_;
};

}  // namespace

void OfferExits(const AwardsPage& page, Millis time) {
  ExitRow row(page, time);
  row.Build();
  row.HandOver();
}

}  // namespace sortie::battle_ui::settlement
