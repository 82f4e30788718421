// The openers of the three call strikes, and the banner on which the caller speaks.
#include "battle/CompetitionStatus/support_strikes.h"
#include "battle/mo/banner.h"
#include "battle/mo/duel_image.h"
#include "battle/mo/opener.h"
#include "battle/playback.h"
#include "battle/unit_model.h"
#include "protocol/params.h"

namespace sortie::competition_status {
namespace {

using namespace battle;

// The shared settings are filled in last, so a banner, step or per_salvo given by a caller would
// be overwritten.
void OpenCall(mo::Opener opener) {
  opener.banner = FX_SUPPORT_CALL_BANNER;
  opener.step = 9600;
  opener.per_salvo = 800;
  mo::Open(opener);
}

// The caller's duel image shows the unit that it calls.
void CallForSupport(double z, Millis images_ready, Unit target) {
  // The scope needs its name: an unnamed object would end with this statement instead of with the
  // function.
  const QueueScope queue;
  const Unit caller = param::source_role.Int();
  mo::ShowBanner({.speaker = BaseModel(caller), .side = SideOf(caller), .z = z});
  // The caller's image is built with the model in `footman_id`, the target's with its own.
  mo::DuelImage(caller).Build(images_ready, param::footman_id.Int());
  mo::DuelImage(target).Build(images_ready, BaseModel(target));
}

}  // namespace

// Fields left out keep the defaults of mo::Opener. Those given must stay in the order in which the
// struct declares them.
void OpenMissileRaidStrike() {
  OpenCall({.records_result = true,
            .cut_in = FX_MISSILE_LAUNCH_CUTIN,
            .cut_in_length = 10200,
            .hits = FX_MISSILE_HITS,
            .damage_spot = {40000, 60000},
            .hit_moment = 4665});
}

// Unlike the other two, this leaves `records_result` at its default. Its hit scene reads the
// message's `hit_result`, theirs the global `AOE_HIT_RESULT`.
void OpenArtilleryStrike() {
  OpenCall({.banner_delay = 1100,
            .cut_in_delay = 1200,
            .cut_in = FX_ARTILLERY_RADIO_CALL,
            .cut_in_length = 6700,
            .panel = mo::PanelTime::kWithHits,
            .hits = FX_ARTILLERY_HITS,
            .damage_spot = {320000, 50000},
            .hit_moment = 2000});
}

void OpenBomberStrike() {
  OpenCall({.records_result = true,
            .cut_in = FX_BOMBER_CUTIN,
            .cut_in_length = 11000,
            .panel = mo::PanelTime::kWithHits,
            .hits = FX_BOMB_HITS,
            .damage_spot = {40000, 100000},
            .hit_moment = 2000,
            .hit_time = 0});
}

void PlaySupportCallBanner() { CallForSupport(800, mo::BannerTime(), param::target_role.Int()); }

// The target comes from `Main_Role` here, and the images are timed to a fixed 100 instead of
// mo::BannerTime().
void dormant::PlaySupportCallBannerOld() {
  CloneAllMessageParam();
  CallForSupport(900, 100, param::Main_Role.Int());
}

}  // namespace sortie::competition_status
