// Content delivery: the resource packs, and the download of the whole application.
#pragma once

#include "host/types.h"

namespace sortie::host {

enum PackField {
  kPackName = 1,
  // "KEY:value|KEY:value" for a start-up pack, a resource code for any other.
  kPackMode = 4,
  kPackVersion = 5,
  // A number followed by "M".
  kPackSize = 102,
};

// Every field is "" for a pack that the server does not list, or that is not installed.
std::string GetDataPackageRemoteEntryDesc(Text pack, PackField field);
std::string GetDataPackageLocalEntryDesc(Text pack, PackField field);
// 0: up to date. 1: to be fetched unless it is installed under its name. 2 and 3: needs an update.
Id GetDataPackageEntryUpdateStatus(Text pack);
TextList GetDataPackageGroupEntryList(Text group);
// The packs that wait to be fetched.
TextList GetDataPackageQueueUpdateList();

// Starts fetching and installing. DataPackageProgressOnPhase events follow, and a pack that arrived
// is up to date by the last of them.
void DataPackageForceUpdateEntry(Text pack, bool force);

// Selects a progress event. kPackProgress is raised while one of the others is running.
enum PackPhase : Id {
  kPackProgress = 0,
  kPackStart = 1,
  kPackTaskEnded = 2,
  kPackCheckingManifest = 3,
  kPackManifestFetched = 4,
  kPackConfirming = 5,
  kPackPreparing = 6,
  kPackDownloading = 7,
  kPackUnpacking = 8,
  kPackFetched = 9,  // With or without an error.
};

enum class PackReport {
  kTarget,
  kProcess,
  kError,
  kSpecialStatus,
  kRate,
  kErrorNumber,  // "0" for none.
  kSubEntry,
};

// About the progress event being handled.
std::string GetDataPackageProgressStatusDesc(PackReport field);
PackPhase GetDataPackageProgressPhase();

// Replaces the list of folders in which content is looked for.
void SetExternStorgeSearchList(const TextList& paths);
// The language of the character voices.
void SetCVLanguageCode(Text code);

// DownloadStorageProgressOnPhase events follow. Checking and installing the file is the host's job.
void DownloadStorageForceDownloadEntry(Text file, Text address, bool force);

enum DownloadPhase : Id {
  kDownloadProgress = 0,
  kDownloadPreparing = 3,
  kDownloadRunning = 4,
  kDownloadComplete = 5,
};

enum class DownloadReport { kTitle, kError, kSpecialStatus, kRate, kErrorNumber, kTarget, kSource };

std::string GetDownloadStorageProgressStatusDesc(DownloadReport field);

}  // namespace sortie::host
