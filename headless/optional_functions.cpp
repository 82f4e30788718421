// The optional functions. This host has all twelve, less those that a world leaves out.
#include <map>

#include "base/lists.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/game/reading.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"
#include "host/optional.h"

namespace sortie::headless {
namespace {

// The world's answers for the optional functions. As a service, they start from these defaults
// with each host.
struct Answers {
  std::string application_url;
  Id enemy_player = -1;
  std::map<Id, ResourceList> phase_costs;
};

// Plays nothing: the entry is made at the call and reaches the timeline once the delay is over.
void PlayVoiceFile(Millis delay, Text path) {
  const Entry entry = Entry::Now(Entry::kSound, "RolePlayVoiceWithResPathDelay", {}, {path});
  Service<Clock>().After(
      delay, Clock::kNodeOperation, [entry] { Service<Timeline>().Add(entry); }, Clock::kQueued);
}

// clang-format off
struct Provided {
  // Each host has its own table, so functions left out for one world are back for the next.
  // Designated initialisers must follow the order in which OptionalFunctions declares its members.
  OptionalFunctions table{
      .isEncryptDataHasContent = [](const Box& box) { return KindOf(box) != BoxKind::kEmpty; },
      .GetUpdateApplicationUrl = [] { return Service<Answers>().application_url; },
      .GetScrambleEnemyPlayerID = [] { return Service<Answers>().enemy_player; },
      .RolePlayVoiceWithResPathDelay = PlayVoiceFile,
      .PreloadVoiceWithDramaId = [](Id drama) { Command("PreloadVoiceWithDramaId", {drama}); },
      .UnloadVoiceWithDramaId = [](Id drama) { Command("UnloadVoiceWithDramaId", {drama}); },
      .GetDescriptionWithDialogueStyleId = [](Id style) { return TheGame().lines[style].text; },
      .GetDramaEntryAdditionalContent = [](Id drama, Id entry) {
        return getValue(TheGame().dramas[drama].entries, entry).text;
      },
      .TriggerRegisterEvRequiredIAPInfoEvent = [](Text trigger, Text event) {
        Service<Dispatcher>().Register(trigger, event, {EventKind::kRequiredIAPInfo});
      },
      .TriggerRegisterEvOnSDKUIMessageEvent = [](Text trigger, Text event, Id message) {
        // The message id is part of the selector here, while the registration above names just a
        // kind of event.
        Service<Dispatcher>().Register(trigger, event, {EventKind::kOnSDKUIMessage, {message}});
      },
      .GetCurrentTime = CalendarTime,
      .GetScramblePhaseChallengeConsume = [](const IdList& revenges, Id type, bool unmet_only) {
        // A challenge with any revenges costs nothing; the type's costs apply only when the list
        // is empty.
        return revenges.empty() ? GetScramblePhaseChallengeCost(type, unmet_only) : ResourceList();
      },
  };
};
// clang-format on

void LeaveOut(const Input& name) {
  OptionalFunctions& table = Service<Provided>().table;
// Uses one name both as the text to compare and as the member to clear, so "GetCurrentTime" sets
// table.GetCurrentTime to null. Each match returns, so reaching the end means that no name fitted.
// A new optional function needs a line here before a world can leave it out.
#define SORTIE_LEAVE_OUT(function)  \
  if (name.String() == #function) { \
    table.function = nullptr;       \
    return;                         \
  }
  SORTIE_LEAVE_OUT(isEncryptDataHasContent)
  SORTIE_LEAVE_OUT(GetUpdateApplicationUrl)
  SORTIE_LEAVE_OUT(GetScrambleEnemyPlayerID)
  SORTIE_LEAVE_OUT(RolePlayVoiceWithResPathDelay)
  SORTIE_LEAVE_OUT(PreloadVoiceWithDramaId)
  SORTIE_LEAVE_OUT(UnloadVoiceWithDramaId)
  SORTIE_LEAVE_OUT(GetDescriptionWithDialogueStyleId)
  SORTIE_LEAVE_OUT(GetDramaEntryAdditionalContent)
  SORTIE_LEAVE_OUT(TriggerRegisterEvRequiredIAPInfoEvent)
  SORTIE_LEAVE_OUT(TriggerRegisterEvOnSDKUIMessageEvent)
  SORTIE_LEAVE_OUT(GetCurrentTime)
  SORTIE_LEAVE_OUT(GetScramblePhaseChallengeConsume)
#undef SORTIE_LEAVE_OUT
  name.Fail("no such optional function");
}

const WorldSection kOptional("optional", [](Input section) {
  Answers& answers = Service<Answers>();
  section.Read("application_url", answers.application_url);
  section.Read("enemy_player", answers.enemy_player);
  if (const auto costs = section.Find("phase_costs")) {
    // Costs are stored by challenge type, and types that the section does not name keep what they
    // had.
    for (const Input& type : costs->Members()) type.Read(answers.phase_costs[type.KeyId()]);
  }
  if (const auto names = section.Find("without")) std::ranges::for_each(names->Items(), LeaveOut);
});

}  // namespace
}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

// Callers must test a member for null before calling it, as LeaveOut may have cleared it. The
// reference lasts as long as the current host.
const OptionalFunctions& GetOptionalFunctions() { return Service<Provided>().table; }

ResourceList GetScramblePhaseChallengeCost(Id challenge_type, bool not_enough_only) {
  // A type without costs gets an empty list, as the map adds an empty entry for it.
  return Select(Service<Answers>().phase_costs[challenge_type], kAnyKind, not_enough_only);
}

}  // namespace sortie::host
