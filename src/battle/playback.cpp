/*
 * Keeps the state that playbacks share in globals, and writes their log lines. The effect type is
 * stored as text and converted both ways through one table, whose order must follow the enum. The
 * reaction moment is worked out anew at each call, so it follows later changes to the hit moment
 * or `HIT_TIME`.
 */
#include "battle/playback.h"

#include <array>

#include "base/lists.h"
#include "base/text.h"
#include "host/events.h"
#include "host/texts.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::battle {
namespace {

// In the order of EffectType.
constexpr std::array<Text, 5> kEffectTypeNames = {"", "COMMON", "ROUNDCHANGE", "ROLL", "FEATURE"};
constexpr Text kFootmanShot = "FOOTMAN";

}  // namespace

Millis ReactionMoment() { return HitMoment() + global::HIT_TIME.Number(); }

EffectType CurrentEffectType() {
  // Positions count from 1, with 0 for text that is not in the table: "ROLL" is fourth, and 4 - 1
  // is `kRoll`. The empty text is first and also gives `kNone`.
  const Id position = PositionOf(kEffectTypeNames, global::BATTLE_EFFECT_TYPE.String());
  return position == 0 ? EffectType::kNone : static_cast<EffectType>(position - 1);
}

void SetEffectType(EffectType type) {
  global::BATTLE_EFFECT_TYPE.Set(kEffectTypeNames[static_cast<std::size_t>(type)]);
}

bool IsFootmanShot() { return global::ADD_EFFECT_TYPE.String() == kFootmanShot; }
void MarkFootmanShot(bool footman) { global::ADD_EFFECT_TYPE.Set(footman ? kFootmanShot : ""); }

bool IsAllShotRound() { return GetCompetitionTurn() == global::ALL_SHOT_ROUND.Int(); }

void LogPlaybackStart(Text title) {
  CommonLog("来源触发器===" + JoinSplitString(getCurrentTriggerStack(), "，"));
  CommonLog(title);
  const Box position = CompetitionParseProgressToEncryptdata(GetCompetitionCurrentProgress());
  CommonLog("★表现的协议位置===" + EncryptDataToHexString(position));
}

void LogPlayData() {
  const BoxList data = GetCompetitionEffectPlayData();
  const IdList units = First(data).Ids();
  CommonLog(Concat("加密数组大小===", data.size()));
  CommonLog(Concat("加密数组[1]===", getValue(units, 1)));
  CommonLog(Concat("加密数组[2]===", getValue(units, 2)));
}

void HideAtBattleEnd(Millis time, Text node) {
  // The node's name travels in `Hide_UI`, so it is set before the message is sent.
  param::Hide_UI.Set(node);
  SendMessageForCompetitionEffectDelay(time, FX_HIDE_AT_BATTLE_END);
}

}  // namespace sortie::battle
