// What the client's own screens do after a battle, as far as the modules wait for it.
#include "headless/commands/answers.h"
#include "host/battle_flow.h"
#include "host/chapters.h"
#include "host/scene.h"
#include "kit/forms.h"
#include "protocol/battle_frame.h"
#include "protocol/forms.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

constexpr Millis kDramaEntryTime = 1000;

void Remove(Text node) {
  if (GetUIObjectIsExist(node)) RemoveUINode(0, node, true);
}

// The screen change takes what is left of the battle's scenery with it.
void LeaveSettlement(const Event& = {}) {
  if (!GetUIObjectIsExist(frame::kSettlement) && !GetUIObjectIsExist(frame::kQuickSettlement))
    return;
  Remove(frame::kSettlement);
  Remove(frame::kQuickSettlement);
  RemoveUINode(0, kBattleLayer, false);
}

// The panel hangs from a form that the client's main interface would have built.
void OpenCombatData() {
  if (!GetUIObjectIsExist(kJuniorForm)) CreateForm(kJuniorForm, kBottomLayer, 100);
  Announce(Select(FX_COMBAT_DATA_PANEL));
}

const Reaction kContinue(Select(UI_CONTINUE_CHAPTER), LeaveSettlement);
const Reaction kHome(Select(MOUSE_SETTLEMENT_HOME), LeaveSettlement);
const Reaction kAutoBattle(Select(MOUSE_AUTO_BATTLE_CONTINUE), LeaveSettlement);

// The awards page sends further exit types while it is being shown; those leave it standing.
const Reaction kExit(Select(UI_EXIT_BY_TYPE), [](const Event& event) {
  const std::string type = event.params["ExitType"].String();
  if (type == "ForwardEnd" || type == "ForwardContinue") LeaveSettlement();
  if (type == "SettlementData") OpenCombatData();
});

const Reaction kEnter(Select(UI_ENTER_BY_TYPE), [](const Event& event) {
  if (event.params["EnterType"].String() == "SettlementDataBack") Remove(frame::kCombatDataPanel);
});

const Reaction kDrama(Select(UI_PLAY_DRAMA), [](const Event& event) {
  const Id entries = GetDramaEntryCount(event.params["DRAMA_ID"].Int());
  const UiMessageId next{event.params["NEXT_INFO"].Int()};
  Post({Select(next)}, static_cast<double>(entries) * kDramaEntryTime);
});

// Or every later battle that asks for an epilogue would end as this one, without a settlement.
const Reaction kStoryOver(Select(UI_STORY_BATTLE_END),
                          [](const Event&) { global::JUBEN_PASS_ID.Set(0); });

}  // namespace
}  // namespace sortie::headless

void sortie::host::EnterLoadingWithResource(Millis duration, Id target, Text picture) {
  using namespace headless;
  Command(__func__, {duration, target, picture}, [=] {
    LeaveSettlement();
    Post({{EventKind::kLoadingEnd, {target}}}, duration);
  });
}
