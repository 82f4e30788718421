// The resource packs, from the check before the login to the packs fetched in the game.
#pragma once

namespace sortie::resourcepatch {

// startup_check.cpp
void InitPackState();
void AnnounceStart();
void LogStart();
void CheckStartupPacks();

// startup_download.cpp
void OfferCurrentPack();
void FetchPack();
void LogStartupProgress();
void RelayStartupProgress();
void ListPendingPacks();
void EndStartupDownload();

// search_paths.cpp
void AddSearchPath();
void RemoveSearchPath();
void DecideAlternativePack();
void OfferAlternativePack();

// extra_packs.cpp
void ReportExtraPackStates();
void ReportNewResources();
void ChooseVoiceLanguage();
bool IsAboutVoicePack();
void RelayVoiceProgress();
void EndVoiceDownload();

namespace dormant {
void ReportNamedPackStates();
void LogPackQueue();
}  // namespace dormant

}  // namespace sortie::resourcepatch
