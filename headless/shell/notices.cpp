// The loudspeaker. A direct line comes back at once; a queued one when its turn comes.
#include "host/notices.h"

#include <map>

#include "headless/clock.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"
#include "host/system.h"

namespace sortie::host {
namespace {

using namespace headless;

// Milliseconds that one queued line takes; the place in the queue is multiplied by it.
constexpr Millis kTimeOnAir = 5000;

struct Loudspeaker {
  TextList banned_words;
  // For each type, the number of queued lines that are booked but not yet raised.
  std::map<Id, Id> waiting;
};

const WorldSection kBannedWords("banned_words", [](Input words) {
  words.Read(Service<Loudspeaker>().banned_words);
});

}  // namespace

std::string GetCurErrorHintStr() { return CurrentEvent().facts["text"].String(); }
std::string GetCurHintTitle() { return CurrentEvent().facts["title"].String(); }

std::string FilterStringByShitList(Text text) {
  constexpr Text kMask = "**";
  std::string filtered(text);
  for (const std::string& word : Service<Loudspeaker>().banned_words) {
    // An empty word would match at every position, and the loop below would insert masks without
    // end.
    if (word.empty()) continue;
    // Going on behind the mask keeps it from being searched again. With "*" as a banned word, the
    // search would otherwise find its own mask forever.
    for (std::size_t at = 0; (at = filtered.find(word, at)) != Text::npos; at += kMask.size()) {
      filtered.replace(at, word.size(), kMask);
    }
  }
  return filtered;
}

void BroadcastLoudWithType(Id type, Text text) {
  const Event line{.selector = {EventKind::kLoudBrd, {type}},
                   .facts = {{"text", text}, {"title", GetRoleName()}}};
  Command(__func__, {type, text}, [line, type] {
    if (type != kQueuedLoudspeaker) return Post(line);
    const Id place = ++Service<Loudspeaker>().waiting[type];
    // Two lines queued at the same moment get places 1 and 2, so they are due after 5000 and 10000
    // ms.
    Service<Clock>().After(place * kTimeOnAir, Clock::kMessage, [line, type] {
      // The line leaves the count before its event is raised, so a handler asking GetCurLoudCount
      // is told only of the others.
      --Service<Loudspeaker>().waiting[type];
      Raise(line);
    });
  });
}

void LoadLoudQueueStatus(Id type) {
  Command(__func__, {type}, [type] { Post({{EventKind::kLoudQueueFlash, {type}}}); });
}

Id GetCurLoudCount(Id type) { return Service<Loudspeaker>().waiting[type]; }

}  // namespace sortie::host
