// What the check, the downloads and the extra packs have in common.
#pragma once

#include <optional>

#include "kit/data_packages.h"
#include "shell/common.h"

namespace sortie::resourcepatch {

inline constexpr Text kBasePack = "preinitial";
inline constexpr Text kAlternativePack = "qz_pack";
inline constexpr Text kVoicePack = "voice_pack_jp";

std::string SizeOf(Text pack);
bool IsUpToDate(Text pack);
TextList PendingOf(TextList packs);
// The value of a key in the pack's mode text, if the host's reader gives one.
std::optional<std::string> ModeValue(Text pack, Text key);

// `change` is HINT_ADD_SEARCH_PATH or HINT_REMOVE_SEARCH_PATH.
void RequestSearchPath(HintEventId change, Text pack);
void OfferPacks(const TextList& packs, Text size);
// Its search path is added before it is fetched.
void AnnounceAlternativePack();

// About the progress event being handled.
std::string ProgressTarget();
void LogProgress();
void SetProgressRate();
void RelayProgress(UiMessageId downloading, UiMessageId unpacking);
// Sends the error text, if the download ended with one.
bool ReportedFailure(UiMessageId message);

// Sets the params that answer HINT_ASK_EXTRA_PACK_STATES, but for PACKAGE. A code without extra
// packs is taken as the name of a pack.
void SetCodeStates(TextList (*extra_packs_of)(Text code));

}  // namespace sortie::resourcepatch
