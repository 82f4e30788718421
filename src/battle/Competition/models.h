// The competition models that make the record's entries, and the params that configure them.
#pragma once

#include <optional>

#include "host/battle.h"

namespace sortie::competition {

inline constexpr Id kSkillModel = 1001;
inline constexpr Id kStatusModel = 1003;
inline constexpr Id kSelfDestructModel = 10005;
inline constexpr Id kShieldModel = 10014;
inline constexpr Id kStatusTriggerModel = 10015;
inline constexpr Id kFootmanModel = 20000;
inline constexpr Id kStatusDamageModel = 20001;
inline constexpr Id kTerrainModel = 20002;

inline constexpr Id kHpDecreaseImplementation = 1002;
inline constexpr Id kBeHitImplementation = 1004;
inline constexpr Id kAttackImplementation = 1005;
inline constexpr Id kIncreaseImplementation = 1006;

// The params that name the implementation to book.
inline constexpr Id kHpDecreaseParam = 40003;
inline constexpr Id kAttackParam = 40015;
inline constexpr Id kBeHitParam = 40016;
inline constexpr Id kIncreaseParam = 40033;

inline constexpr Text kDefaultColour = "IC_003";

// A param that holds an effect's type, and the params that hold its resource for types 1 to 3.
struct EffectSlot {
  Id type;
  Id resources[3];
};

// The params of the model being processed, or of a status's model.
class ModelParams {
 public:
  ModelParams() = default;
  explicit ModelParams(Status status) : status_(status) {}

  bool Has(Id param) const;
  Box Get(Id param) const;
  Box GetOr(Id param, const Box& fallback) const { return Has(param) ? Get(param) : fallback; }

  // Copies the slot into `effect_type<number>` and `effect_res<number>`, and appends its type and,
  // for a known type, its resource to `data`. Returns whether there was a resource.
  bool ForwardEffect(const EffectSlot& slot, int number, BoxList& data) const;
  // The same for the four slots of a shot or status, up to the first one that the model lacks.
  // Every slot takes two places of `data`.
  void ForwardEffects(BoxList& data) const;

 private:
  std::optional<Status> status_;
};

// Books the implementation that a param of the model being processed names.
void Book(Id param, const BoxList& data, Millis delay = 0);

}  // namespace sortie::competition
