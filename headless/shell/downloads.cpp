// Downloads, played from the world's data. No file is fetched, written or run.
#include "headless/shell/downloads.h"

#include <deque>

#include "headless/clock.h"
#include "headless/data_packages.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"
#include "host/data_packages.h"

namespace sortie::headless {
namespace {

// Plays pack downloads as a timed chain of stages and storage downloads as a batch of delayed
// reports. Packs wait in a queue whose first entry is running; PlayStage raises that stage's
// events and books the next on the Clock, until EndDownload removes the entry and starts the one
// behind it. The description getters read the facts of the current event, so they answer for the
// event being handled and not for the queue.
constexpr Millis kStageTime = 100;

struct Downloader {
  // One at a time; the first is running.
  std::deque<std::string> queue;
  // The stage last played, or kPackFetched while no stage has been played for the first entry.
  PackPhase phase = kPackFetched;
  std::string application_error;
};

const WorldSection kApplicationError("application_error", [](Input error) {
  error.Read(Service<Downloader>().application_error);
});

// A stage with a rate raises a second event, kPackProgress, with the same facts.
struct Stage {
  PackPhase phase;
  Text process;
  // Given for the stages that display their progress.
  Text rate = "";
};

constexpr Stage kStages[] = {
    {kPackStart, "Starting"},
    {kPackCheckingManifest, "Checking the manifest"},
    {kPackManifestFetched, "Manifest fetched"},
    {kPackConfirming, "Confirming"},
    {kPackPreparing, "Preparing", "0%"},
    {kPackDownloading, "Downloading", "50%"},
    {kPackUnpacking, "Unpacking", "100%"},
    {kPackTaskEnded, "Cleaning up"},
};

void RaiseProgress(PackPhase selector, const Params& facts) {
  Raise({.selector = {EventKind::kDataPackageProgressOnPhase, {selector}}, .facts = facts});
}

void PlayStage(std::size_t index);

void BookStage(std::size_t index) {
  Service<Clock>().After(kStageTime, Clock::kMessage, [index] { PlayStage(index); });
}

void EndDownload(Text error) {
  Downloader& downloader = Service<Downloader>();
  // The name is copied because pop_front destroys the entry.
  const std::string name = downloader.queue.front();
  downloader.queue.pop_front();
  downloader.phase = kPackFetched;
  // The queue is settled and the next pack booked before the event goes out, so a handler that
  // adds a pack finds consistent state and cannot start a second chain.
  if (!downloader.queue.empty()) BookStage(0);
  RaiseProgress(kPackFetched, {{"target", name}, {"phase", kPackFetched}, {"error", error}});
}

void PlayStage(std::size_t index) {
  Downloader& downloader = Service<Downloader>();
  // The pack is looked up anew at each stage, so one that disappears midway ends with an error.
  // The queue must not be empty here.
  DataPackage* pack = Service<DataPackages>().Find(downloader.queue.front());
  if (!pack || GetDataPackageRemoteEntryDesc(pack->name, kPackName).empty())
    return EndDownload("The server has no such pack");
  // The phase is still that of the previous stage, so the break comes after "Downloading" was
  // shown and before "Unpacking". With failures at 2, two attempts break off and the third
  // completes.
  if (downloader.phase == kPackDownloading && pack->failures > 0) {
    --pack->failures;
    return EndDownload("The download broke off");
  }
  // One step past the last stage completes the pack. With eight stages 100 apart, the first plays
  // at 100 and the end comes at 900.
  if (index == std::size(kStages)) {
    pack->status = 0;
    pack->local = pack->remote;
    return EndDownload("");
  }

  const Stage& stage = kStages[index];
  const Params facts{{"target", pack->name},
                     {"phase", stage.phase},
                     {"process", stage.process},
                     {"rate", stage.rate}};
  // Set before the events, so that ManifestJustArrived is already true for whoever handles them.
  downloader.phase = stage.phase;
  RaiseProgress(stage.phase, facts);
  if (!stage.rate.empty()) RaiseProgress(kPackProgress, facts);
  BookStage(index + 1);
}

// An error's number is "0" or "1" here, so that an event need only give the text.
std::string Fact(Text name) {
  if (name == "error_number") return Fact("error").empty() ? "0" : "1";
  return CurrentEvent().facts[name].String();
}

}  // namespace

// Holds from the manifest stage until the next stage is played.
bool ManifestJustArrived() { return Service<Downloader>().phase == kPackManifestFetched; }

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

TextList GetDataPackageQueueUpdateList() {
  const auto& queue = Service<Downloader>().queue;
  return {queue.begin(), queue.end()};
}

void DataPackageForceUpdateEntry(Text pack, bool force) {
  Command(__func__, {pack, force}, [name = std::string(pack)] {
    auto& queue = Service<Downloader>().queue;
    queue.push_back(name);
    // A size of 1 means that nothing was running, so the chain has to be started. Otherwise
    // EndDownload reaches the new entry in its turn; a name queued twice is played twice.
    if (queue.size() == 1) BookStage(0);
  });
}

std::string GetDataPackageProgressStatusDesc(PackReport field) {
  // PackReport's values index this table, so the order here must follow the enumeration.
  constexpr Text kFacts[] = {"target", "process",      "error", "status",
                             "rate",   "error_number", "entry"};
  return Fact(kFacts[static_cast<int>(field)]);
}

PackPhase GetDataPackageProgressPhase() { return PackPhase{CurrentEvent().facts["phase"].Int()}; }

void SetExternStorgeSearchList(const TextList& paths) { Command(__func__, BoxList(1, paths)); }

void DownloadStorageForceDownloadEntry(Text file, Text address, bool force) {
  Command(__func__, {file, address, force});
  Millis time = 0;
  // Each report is posted one kStageTime later than the one before, so a full run comes at 100,
  // 200, 300 and 400, and a missing address fails at 200.
  const auto report = [&](DownloadPhase phase, Text status, Text rate, Text error = "") {
    Post({.selector = {EventKind::kDownloadStorageProgressOnPhase, {phase}},
          .facts = {{"title", file},
                    {"error", error},
                    {"status", status},
                    {"rate", rate},
                    {"target", file},
                    {"source", address}}},
         time += kStageTime);
  };
  report(kDownloadPreparing, "Preparing", "0%");
  if (address.empty()) return report(kDownloadComplete, "Failed", "0%", "There is no address");
  report(kDownloadRunning, "Downloading", "0%");
  report(kDownloadProgress, "Downloading", "50%");
  const Text error = Service<Downloader>().application_error;
  // An error from the world leaves the rate at the last 50% shown.
  report(kDownloadComplete, error.empty() ? "Done" : "Failed", error.empty() ? "100%" : "50%",
         error);
}

std::string GetDownloadStorageProgressStatusDesc(DownloadReport field) {
  // Indexed by DownloadReport, whose order differs from that of the pack reports.
  constexpr Text kFacts[] = {"title",        "error",  "status", "rate",
                             "error_number", "target", "source"};
  return Fact(kFacts[static_cast<int>(field)]);
}

}  // namespace sortie::host
