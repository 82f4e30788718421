/*
 * Wires the resource pack handlers to what sets them off: hints, phases of a pack's progress and
 * the system being prepared. The table holds no logic of its own. The handlers reach one another
 * by sending hints that are bound here, as when AnnounceStart sends HINT_SYSTEM_PREPARED and
 * LogStart runs. The module record hands over the table with two lists of entries that are off.
 */
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch {
namespace {

using shell::Hint;

constexpr Occasion Progress(PackPhase phase) {
  return On<TriggerRegisterEvDataPackageProgressOnPhaseEvent>(phase);
}
constexpr Occasion SystemPrepared() { return On<TriggerRegisterEvSystemInitialPreparedEvent>(); }

// The first number of a row is its trigger and the second its registration. A trigger may own
// several rows, as 42 does with four, while no registration number occurs twice. The voice rows
// carry a condition, whereas the start-up handlers on the same phases test the pack themselves.
constexpr Registration kRegistrations[] = {
    {35, 34, Hint(HINT_ASK_EXTRA_PACK_STATES), ReportExtraPackStates},
    {45, 47, Hint(HINT_ASK_EXTRA_PACK_STATES), dormant::ReportNamedPackStates},
    {36, 35, Progress(kPackStart), LogProgress, IsAboutVoicePack},
    {37, 36, Progress(kPackProgress), RelayVoiceProgress, IsAboutVoicePack},
    {39, 38, Progress(kPackFetched), EndVoiceDownload, IsAboutVoicePack},
    {41, 39, Hint(HINT_REMOVE_SEARCH_PATH), RemoveSearchPath},
    {40, 40, Hint(HINT_ADD_SEARCH_PATH), AddSearchPath},
    {44, 46, Hint(HINT_CHOOSE_VOICE_LANGUAGE), ChooseVoiceLanguage},
    {46, 48, Hint(HINT_ASK_NEW_RESOURCES), ReportNewResources},
    {33, 32, Hint(HINT_CHECK_PACKS), CheckStartupPacks},
    {17, 16, GlobelParamInit(), InitPackState},
    {18, 17, SystemPrepared(), AnnounceStart},
    {19, 18, Hint(HINT_SYSTEM_PREPARED), LogStart},
    {20, 19, Progress(kPackStart), LogStartupProgress},
    {21, 20, Progress(kPackProgress), RelayStartupProgress},
    {22, 21, Progress(kPackTaskEnded), LogStartupProgress},
    {23, 22, Progress(kPackCheckingManifest), LogStartupProgress},
    {24, 23, Progress(kPackManifestFetched), ListPendingPacks},
    {25, 24, Progress(kPackConfirming), LogStartupProgress},
    {26, 25, Progress(kPackPreparing), LogStartupProgress},
    {27, 26, Progress(kPackDownloading), LogStartupProgress},
    {28, 27, Progress(kPackUnpacking), LogStartupProgress},
    {29, 28, Progress(kPackFetched), EndStartupDownload},
    {30, 29, Hint(HINT_FETCH_PACK), FetchPack},
    {32, 31, Hint(HINT_OFFER_CURRENT_PACK), OfferCurrentPack},
    {43, 45, Hint(HINT_OFFER_ALTERNATIVE_PACK), OfferAlternativePack},
    {31, 30, Hint(HINT_LOG_PACK_QUEUE), dormant::LogPackQueue},
    {42, 42, Progress(kPackProgress), DecideAlternativePack},
    {42, 41, On<TriggerRegisterEvPatchProgressOnPhaseEvent>(0), DecideAlternativePack},
    {42, 44, SystemPrepared(), DecideAlternativePack},
    {42, 43, Hint(HINT_DECIDE_ALTERNATIVE_PACK), DecideAlternativePack},
};
// These are first-column numbers. In the second column 31 and 45 belong to OfferCurrentPack and
// OfferAlternativePack.
constexpr int kTriggersOff[] = {31, 45};
// These are second-column numbers. Of trigger 42 they leave only registration 43, so
// DecideAlternativePack waits for its hint.
constexpr int kRegistrationsOff[] = {42, 41, 44};

}  // namespace

extern const Module kModule{
    .name = "resourcepatch",
    .identity = "9535f73a-23b5-4c68-be9f-9cc972044fc2",
    .edition = Edition::kPatch,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::resourcepatch
