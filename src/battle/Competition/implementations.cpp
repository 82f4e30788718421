// The model implementations: the steps that the other handlers book.
#include <algorithm>

#include "battle/Competition/handlers.h"
#include "battle/Competition/look_ahead.h"
#include "battle/Competition/models.h"
#include "battle/Competition/shot.h"
#include "kit/requests.h"
#include "protocol/effects.h"
#include "protocol/params.h"

namespace sortie::competition {
namespace {

// The params that hold the client effects of skill phases 1 to 9.
constexpr Id kPhaseEffectParams[] = {40001, 40037, 40038, 40052, 40053, 40054, 40055, 40056, 40057};

// The type picks the resource param by its place: type 1 reads 40013, type 2 reads 40014 and type
// 3 reads 40018.
constexpr EffectSlot kBeHitSlot{40012, {40013, 40014, 40018}};
constexpr Id kBeHitEffectParam = 40031;
constexpr Id kBeHitSizeParam = 40036;

void Play(const Box& effect, const BoxList& data) {
  playCompetitionEffect(static_cast<EffectId>(effect.Int()), data);
}

// The booking's list, with the amount of the change as its third item.
BoxList BookedChange() {
  BoxList data = GetCompetitionEventdata();
  // Grows a short list so that index 2 exists; a longer one keeps its length, and just its third
  // item is overwritten.
  data.resize(std::max<std::size_t>(data.size(), 3));
  data[2] = GetCompetitionAttrOperateValue();
  return data;
}

// The package switch overrides the record. Otherwise the order of the list decides: a hit that is
// both a ricochet and fatal shows as a ricochet, and one with none of the four falls back to
// blast.
HitQuality ShownQuality() {
  if (PackageSwitch(kAlwaysRicochet)) return kRicochet;
  for (const HitQuality quality : {kBlast, kRicochet, kSuperStrike, kFatal}) {
    if (GetHasHitQuality(quality)) return quality;
  }
  return kBlast;
}

}  // namespace

void PlayAttack() {
  const Id phase = GetCompetitionSkillPhase();
  CloneAllMessageParam();
  param::attack_step.Set(phase);
  SendMessageToCompetitionEffect(FX_ATTACK_RELAY);
  SendMessageToCompetitionEffect(FX_ATTACK_RELAY_2);

  // Phase 3 reads param 40038, and a model without it falls back to 40001, the param of phase 1. A
  // phase outside 1 to 9 plays no effect but still reaches the marker below.
  if (phase >= 1 && phase <= std::ssize(kPhaseEffectParams)) {
    const ModelParams model;
    Play(model.GetOr(kPhaseEffectParams[phase - 1], model.Get(kPhaseEffectParams[0])),
         GetCompetitionEventdata());
  }
  // After the play, because the marker starts from the hit moment that the playback writes.
  if (HitLanded()) return;
  param::Miss_Type.Set(GetHitResult());
  SendMessageToCompetitionEffect(FX_HIT_RESULT_MARKER);
}

void ShowHpDecrease() {
  if (BattleIsSkipped()) return;
  CloneAllMessageParam();
  param::Bool_Die.Set(DeathAhead());
  param::hitquality.Set(ShownQuality());

  const Status status = global::CURRENT_STATUS_ID.Int();
  if (status == 0) return SendMessageToCompetitionEffect(FX_HP_DROP, BookedChange());
  param::Status_ID.Set(status);
  // Cleared before the send so that the status marks this decrease alone; the next one shows as a
  // plain drop unless the id is set again.
  global::CURRENT_STATUS_ID.Set(0);
  SendMessageToCompetitionEffect(FX_STATUS_HIT, BookedChange());
}

void PlayBeHit() {
  if (BattleIsSkipped()) return;
  CloneAllMessageParam();
  const ModelParams model;
  if (!model.Has(kBeHitParam)) return;

  BoxList hit = GetCompetitionEventdata();
  if (model.Has(kBeHitSlot.type)) model.ForwardEffect(kBeHitSlot, 0, hit);
  // Stays empty when the model has no size param, while behit_res_rate then falls back to 100.
  BoxList size;
  if (model.Has(kBeHitSizeParam)) size.push_back(model.Get(kBeHitSizeParam));
  param::behit_res_rate.Set(model.GetOr(kBeHitSizeParam, 100));
  param::hit_color.Set(model.GetOr(40045, kDefaultColour));
  param::perframe.Set(model.GetOr(40059, 50));
  Play(model.Get(kBeHitEffectParam), {Box(hit), Box(size)});
}

void ShowHpIncrease() {
  if (!BattleIsSkipped()) SendMessageToCompetitionEffect(FX_HP_RISE, BookedChange());
}

}  // namespace sortie::competition
