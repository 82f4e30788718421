// A close-up comes on screen. Its base, image and figure were loaded behind the dialogue bubble.
#include <algorithm>

#include "battle/CompetitionEffect/duel.h"
#include "battle/close_up.h"
#include "battle/figure.h"
#include "battle/playback.h"
#include "battle/round_phase.h"
#include "battle/target_panel.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/models.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

// Gathers the unit, its side and row, and its node names once, so the helpers agree on direction
// and distances.
struct Entry {
  Unit unit;
  Side side;
  Row row;
  CloseUp nodes;

  bool flies() const { return row != Row::kGround; }
  // The x at that distance from the unit's own edge of the screen.
  double FromEdge(double distance) const { return side.Pick(distance, ScreenWidth() - distance); }
  // How far the image rises on its way in.
  double Climb() const {
    // PlaceAtEdge subtracts this from the resting height and ComeIn adds it back, so the image
    // ends at the same height in each row. On a screen 640000 high, an upper unit starts at 625000
    // and sinks to 305000, and a lower one rises from -15000 to 305000.
    if (row == Row::kUpper) return -ScreenHeight() / 2;
    return row == Row::kLower ? ScreenHeight() / 2 : 0;
  }
  Millis Duration() const {
    if (!flies()) return 200;
    return row == Row::kLower && side == kReverse ? 700 : 1200;
  }
};

// Sets the unit's image state at the start of a close-up. Each path that follows schedules one
// Release, and a new branch needs one too.
void Hold(Unit unit) { SetGlobelParam(ImageStateKey(unit), true); }

void Release(Millis time) {
  CloneAllMessageParam();
  SendMessageForCompetitionEffectDelay(time, FX_CLOSEUP_STATE_RESET);
}

// The battle's opening drew which target of which phase brings the seasonal gift.
void CountForSeasonalGift() {
  // The count rises before the phase is checked, so targets of other phases count as well. With
  // CHRISMAS_ATTACK_COUNT at 3, the hook is sent when the count reaches 3, provided the drawn
  // phase is then running.
  const double count = global::CHRISMAS_ATTACK_CURRENT_COUNT.Number() + 1;
  global::CHRISMAS_ATTACK_CURRENT_COUNT.Set(count);
  if (PhaseNumber(PhaseOfRound(GetCompetitionTurn())) != global::CHRISMAS_STAGE_NUM.Int()) return;
  if (count != global::CHRISMAS_ATTACK_COUNT.Number()) return;
  param::chrismas_type.Set("roleappear");
  SendMessageForCompetitionEffectDelay(0, FX_XMAS_HOOK);
}

// Sets the starting position that ComeIn moves from. Its moves are relative, so this must run
// first.
void PlaceAtEdge(const Entry& entry) {
  Node(entry.nodes.base).Pos(0, 0).Z(20);
  Node(entry.nodes.image)
      .Anchor(100, 50)
      .Pos(entry.FromEdge(0), ScreenHeight() / 2 - 15000 - entry.Climb());
  const Node figure = Node(entry.nodes.figure).Pos(0, 0);
  if (entry.side == kReverse) figure.ScaleX(-100);
}

// A flying unit overshoots its place, drifts back and keeps bobbing.
void ComeIn(const Entry& entry, double distance) {
  SetLive2dPhysicsOn(100, entry.nodes.figure, true);
  Node(entry.nodes.base).Run({FadeTo(entry.Duration(), 255)});
  const Node image(entry.nodes.image);
  const double slide = entry.side.direction() * distance;
  if (!entry.flies()) {
    image.Run({MoveBy(entry.Duration(), slide, 0)});
    return;
  }
  const double overshoot = entry.side.direction() * 100000;
  // The two moves cancel the overshoot. With direction 1 and a distance of 250000, the image
  // travels 350000, waits 500 and drifts back 100000, which leaves it 250000 from where it
  // started.
  image.Run({AccelerateBy(entry.Duration(), slide + overshoot, entry.Climb(), 150000), Pause(500),
             AccelerateBy(1500, -overshoot, 0, 50000)});
  // Runs alongside the entry. Each cycle goes 10000 down and the same back up, so the bobbing
  // never shifts the resting height.
  image.Run({MoveBy(500, 0, -10000), MoveBy(500, 0, 10000), Forever(1)});
}

// Only the name makes way for the target panel; the rarity icon stays.
void ShowName(const Entry& entry, bool beside_panel) {
  const Appearance appearance = GetCompetitionUnitAppearanceId(entry.unit);
  const double y = ScreenHeight() - 140000;
  Label(0, entry.nodes.name_label, kImageBase, "", 18)
      .Anchor(50, 100)
      .Pos(entry.FromEdge(beside_panel ? 165000 : 75000), y)
      .Align(1)
      .Caption(GetNameFromDetailedAppearance(appearance))
      .Z(900);
  Sprite(0, entry.nodes.rarity_icon, kImageBase,
         GetRareResource(GetRareFromUnitAppearance(appearance), 5))
      .Anchor(50, 0)
      .Scale(40)
      .Pos(entry.FromEdge(75000), y)
      .Z(900);
}

void ShowHpBar(const Entry& entry) {
  // The percentage comes from a global and not from the unit, so it has to be set for this target
  // before the close-up is played.
  const double percent = global::MAIN_ROLE_HPRATE.Number();
  ProgressBar(0, entry.nodes.hp_bar, entry.nodes.image, "zdjm-058", "zdjm-059")
      .Pos(entry.side.Pick(-75000, -25000), -90000)
      .Anchor(0, 0)
      .Keep(data::ProcessNum, percent)
      .Fill(percent);
}

struct PanelLayout {
  double above_middle;
  double gap;
  double head_x;
  double head_scale;
};

// From two targets up. Longer lists take the last row.
constexpr PanelLayout kPanelLayouts[] = {
    {30000, 125000, -45000, 135}, {30000, 95000, -55000, 125}, {30000, 88000, -65000, 115},
    {15000, 72000, -75000, 105},  {15000, 60000, -80000, 95},
};

void ShowTargetPanel(const Entry& entry, const IdList& targets) {
  // Two targets take row 0, six take row 4, and eight give min(6, 4), again row 4. The subtraction
  // is unsigned: one target would wrap to a huge number and pick the last row, so call this with
  // at least two, as ShowTarget does.
  const PanelLayout& layout =
      kPanelLayouts[std::min(targets.size() - 2, std::size(kPanelLayouts) - 1)];
  param::AOE.Set("Aoe");
  const Node panel = TargetPanel(kTargetPanel, kImageBase);
  panel.Z(500).Pos(entry.FromEdge(120000), ScreenHeight() / 2 + layout.above_middle);
  for (std::size_t place = 0; place < targets.size(); ++place) {
    // Every second head is shifted by 15000 so that neighbours do not stand in a straight column.
    // Three targets on a side with direction 1 get x values of -55000, -40000 and -55000.
    const double zigzag = place % 2 == 0 ? 0 : 15000;
    const double x = entry.side.direction() * (layout.head_x + zigzag);
    AddTargetHead(panel, targets[place], entry.side, x, layout.head_scale);
  }
  // Spaces the heads vertically, which is why the loop gives them only an x. It comes after the
  // loop so that it covers all of them.
  panel.Arrange(kTargetHeadGroup, kColumnCentred, layout.gap);
}

void ShowMachineGun(const Entry& entry) {
  constexpr Text kPicture = "bubing-003";
  constexpr Millis kOpenFire = 600;
  const Node gun = Sprite(0, kMachineGun, kImageBase, kPicture);
  gun.Anchor(50, 0).Z(900).Pos(entry.FromEdge(250000), 125000);
  if (entry.side == kReverse) gun.ScaleX(-100);
  gun.Opacity(0).Run({FadeIn(kOpenFire)});

  Frames(kOpenFire, gun + "_Fire", gun, "jiqiang")
      .ScaleX(-100)
      .Loop(60)
      .Anchor(100, 50)
      .Pos(PictureWidth(kPicture) - 93000, PictureHeight(kPicture) / 2 + 12000);
  RequestSound(kOpenFire, "jiqiang", true, kMachineGunLoop);
  const double sweep = entry.side.direction() * 18;
  // Waits until the gun has faded in, when the muzzle fire and the sound start too. Both loops
  // return to where they began, the moves after 1000 and the turns after 500, so the gun does not
  // wander off.
  gun.At(kOpenFire)
      .Run({MoveBy(250, 0, 15000), MoveBy(250, 0, 0), MoveBy(250, 0, -15000), MoveBy(250, 0, 0),
            Forever()})
      .Run({RotateBy(250, -sweep), RotateBy(250, sweep), Forever()});
}

void ShowAttacker(const Entry& entry) {
  const Text figure = entry.nodes.figure;
  PlayArmatureAction(0, figure, entry.flies() ? pose::kFly : pose::kDriveIn, false);
  ComeIn(entry, 250000);
  ShowName(entry, false);

  // Everything after the entry is timed from here. At 1500, the value set for each battle, the
  // attack pose starts at 1500, the glare and the release follow at 1550, and the attack voice at
  // 2000 plus the loading time.
  const Millis attack = global::ROLL_EFFECT_TIME.Number();
  const Millis voice_load = global::VOICE_LOAD_TIME.Number();
  // Only ground units of the obverse side speak with the worn model's voice; flying units and the
  // other side use the base model.
  const bool speaks_dressed = entry.side == kObverse && !entry.flies();
  const Model speaker = speaks_dressed ? WornModel(entry.unit) : BaseModel(entry.unit);
  PlaySound(0, entry.side.Pick<Text>("tank_out", "enemy_out"));
  RequestVoice(voice_load, speaker, voice::kEntry, figure);
  RequestVoice(attack + 500 + voice_load, speaker, voice::kAttack, figure);
  PlayArmatureAction(attack, figure, entry.flies() ? pose::kAttackFlying : pose::kAttack, false);
  SetLive2dEyeBlinkEnable(attack + 50, figure, false);
  Glare(Node(figure, attack + 50), 50);
  Release(attack + 50);
}

void ShowTarget(const Entry& entry) {
  const IdList targets = global::ENCRYPT_AOE_ARRAY.Ids();
  // Several targets push the image farther in, 300000 instead of 180000, to make room for the
  // panel and the name beside it.
  const bool several = targets.size() > 1;
  // An aircraft shown in the ground row still takes the flying pose, though ComeIn slides it in
  // like a ground unit because it looks at the row alone.
  PlayArmatureAction(0, entry.nodes.figure,
                     entry.flies() || IsAircraft(entry.unit) ? pose::kFly : pose::kIdle, true);
  ShowHpBar(entry);
  ComeIn(entry, several ? 300000 : 180000);
  ShowName(entry, several);
  if (several) ShowTargetPanel(entry, targets);
  if (IsFootmanShot() && global::BOOL_MACHINEGUN_EFFECT.Bool()) {
    ShowMachineGun(entry);
  }
  // A target is released at once, whereas an attacker is held until its attack has begun.
  Release(0);
}

// Five flashes, each twice as quick as the one before. Returns when the last has gone out.
Millis FlashFaster(const Node& picture) {
  // The step is halved once per flash, between switching on and off. Starting at 200, the first
  // flash is lit from 700 to 950 and the second from 1200 to 1325.
  Millis time = picture.time();
  Millis step = 500;
  for (int flash = 0; flash < 5; ++flash) {
    time += step;
    picture.At(time).State(kHighlighted);
    step /= 2;
    time += step;
    picture.At(time).State(kNormal);
  }
  return time;
}

}  // namespace

void ShowCloseUp(Side side, Row row) {
  const QueueScope queue;
  const std::string type = param::Type.String();
  // Attackers are left out, so the seasonal count covers defender close-ups alone.
  if (type == kDefenderCloseUp) CountForSeasonalGift();

  const Unit unit = param::Role_Index.Int();
  const Entry entry{unit, side, row, CloseUp(unit)};
  Hold(unit);
  HideAtBattleEnd(0, entry.nodes.base);
  PlaceAtEdge(entry);
  // Every type other than the attacker's is shown as a target.
  if (type == kAttackerCloseUp) {
    ShowAttacker(entry);
  } else {
    ShowTarget(entry);
  }
}

// Comes in from the right whatever the side.
void ShowPictureCloseUp() {
  constexpr double kScale = 45;
  // This is 45 times 1.05, so the picture swells by five percent and returns.
  constexpr double kPulseScale = 47.25;
  const QueueScope queue;
  const Unit unit = param::Role_Index.Int();
  const double direction = SideOf(unit).direction();
  Hold(unit);

  const Node base = Holder(0, CloseUp(unit).base, kImageBase);
  base.Anchor(0, 50).Pos(ScreenWidth(), ScreenHeight() / 2 - 95000);
  const Node picture = Sprite(0, base + "_RuanMei", base, "jisumoji");
  // The direction mirrors the picture, and the pulse below must multiply by it too, or the picture
  // would flip while scaling.
  picture.Pos(0, 0).Opacity(0).Scale(direction * kScale, kScale);
  base.Run({MoveBy(200, -180000, 0)});
  picture.Run({FadeTo(200, 255)});

  const Node arrived = picture.At(200);
  arrived.Run({ScaleTo(1000, direction * kPulseScale, kPulseScale),
               ScaleTo(1000, direction * kScale, kScale), Forever()});
  // An attacker is released 500 after its last flash. Any other type does not flash and is
  // released at 700, which is 500 after arriving at 200.
  Release((param::Type.String() == kAttackerCloseUp ? FlashFaster(arrived) : arrived.time()) + 500);
}

}  // namespace sortie::competition_effect
