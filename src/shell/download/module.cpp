// Starts the download of the whole application and tells the download screen how it goes.
#include "base/optional_functions.h"
#include "base/text.h"
#include "host/data_packages.h"
#include "host/texts.h"
#include "shell/common.h"

namespace sortie::download {
namespace {

using shell::Hint;

void DownloadApplication() {
  DownloadStorageForceDownloadEntry("FullApk.apk", GetUpdateApplicationUrl(), true);
}

// The screen judges the download: the error text goes along with every step, "Finish" included.
void ReportStep(Text step) {
  using enum DownloadReport;
  const auto report = GetDownloadStorageProgressStatusDesc;
  for (DownloadReport field :
       {kTitle, kError, kSpecialStatus, kRate, kErrorNumber, kTarget, kSource}) {
    CommonLog(Concat("download field ", field, ": ", report(field)));
  }
  param::Special_Info.Set(report(kSpecialStatus));
  param::Step.Set(step);
  param::Str_Rate.Set(report(kRate));
  param::Error.Set(report(kError));
  SendMessageToUI(UI_APPLICATION_DOWNLOAD_PROGRESS);
}

constexpr Occasion Phase(DownloadPhase phase) {
  return On<TriggerRegisterEvDownloadStorageProgressOnPhaseEvent>(phase);
}

constexpr Registration kRegistrations[] = {
    {6, 6, Hint(HINT_APPLICATION_UNUSED), DoNothing},
    {2, 2, Phase(kDownloadPreparing), [] { ReportStep("Prepare"); }},
    {3, 3, Phase(kDownloadRunning), [] { ReportStep("Progress"); }},
    {4, 4, Phase(kDownloadComplete), [] { ReportStep("Finish"); }},
    {5, 5, Phase(kDownloadProgress), [] { ReportStep("Step_Display"); }},
    {1, 1, Hint(HINT_DOWNLOAD_APPLICATION), DownloadApplication},
};
constexpr int kTriggersOff[] = {6};

}  // namespace

extern const Module kModule{
    .name = "download",
    .identity = "adaa7bce-80a7-4817-b413-815dd067a8e1",
    .edition = Edition::kNotice,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
};

}  // namespace sortie::download
