// The sides' units step up in pairs, and a bar shows which side has scouted more so far.
#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "battle/CompetitionEffect/base_layout.h"
#include "battle/CompetitionEffect/board.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr Text kBarFrame = "zc-001";
constexpr double kBarY = 240000;
// Both the bar's starting point and the share shown while neither side has scouted anything.
constexpr double kEvenShare = 50;

constexpr Millis kBadgeSwell = 600;
constexpr Millis kBadgeFlight = 250;
// At 850 ms into a slot the badge lands and the bar starts to move; 50 ms later the badge goes and
// the targets light up.
constexpr Millis kBadgeArrival = kBadgeSwell + kBadgeFlight;
constexpr Millis kLightsOn = kBadgeArrival + 50;

// The two bars lie on one another and fill from opposite ends; the glow marks where they meet.
struct Panel {
  // Each name is built from one above it, and members are initialised in the order of declaration,
  // so these lines can't be reordered freely.
  std::string root = kImageBase + "_VsSpyBG";
  std::string shade = root + "_Blackditu";
  std::string own_bar = shade + "_Charge";
  std::string enemy_bar = shade + "_Charge2";
  std::string glow = shade + "_guangxiaotucheng";
  std::string own_glow = glow + "_ourguangxiao";
  std::string enemy_glow = glow + "_enemyguangxiao";

  void Build() const;
  void MoveBar(Millis start, Millis duration, double from, double to) const;
};

void Panel::Build() const {
  const double middle = ScreenWidth() / 2;
  const auto caption = [this](Text suffix, Text colour, double x, Text key) {
    Label(0, shade + suffix, shade, "", 20)
        .Colour(colour)
        .Pos(x, kBarY)
        .Caption(GetClientShow(key));
  };

  Holder(0, root, kImageBase).Pos(0, 0).Anchor(0, 0);
  // Covers the screen and takes the touches for as long as the panel stands.
  Layer(0, shade, root, "IC_022", ScreenWidth(), ScreenHeight())
      .Pos(0, 0)
      .Anchor(0, 0)
      .TakeTouches();
  Sprite(0, shade + "_zhencaijiaoliang", shade, "zc-009").Pos(middle, ScreenHeight() / 2 + 85000);

  ProgressBar(0, own_bar, shade, kBarFrame, "zc-002").Pos(middle, kBarY).Fill(kEvenShare);
  caption("_WordOur", "SC_014", 165000, "BattleInfo008");
  ProgressBar(0, enemy_bar, shade, kBarFrame, "zc-003").Pos(middle, kBarY).Fill(kEvenShare);
  SetProgressBarReverseShow(0, enemy_bar, true);
  // The enemy bar lies on top, so its background must be hidden for the own bar to show through.
  SetProgressBarHideBackGround(0, enemy_bar, true);
  caption("_WordEnemy", "SC_083", 785000, "BattleInfo009");

  // Starts in the middle, which matches the even share. MoveBar only shifts it from there.
  Layer(0, glow, shade, kClearColour, 200000, PictureHeight(kBarFrame)).Pos(middle, kBarY).Z(530);
  Sprite(0, glow + "_zhezhao", glow, "zc-004").Pos(0, 0);
  Sprite(0, own_glow, glow, "zc-006").Pos(7000, 0).Anchor(100, 50);
  Sprite(0, enemy_glow, glow, "zc-005").Pos(-7000, 0).Anchor(0, 50);
}

// The bars are set to a value, but the glow moves by a difference, so from must be the to of the
// previous call or the glow drifts off the meeting point. Going from 50 to 75 shifts it right by a
// quarter of the bar's width and takes the enemy bar to 25.
void Panel::MoveBar(Millis start, Millis duration, double from, double to) const {
  const auto lit = [&](Text name) {
    Node node = Node(name, start).State(kHighlighted);
    node.After(duration).State(kNormal);
    return node;
  };
  lit(own_bar).Run({CreateProgressBarValueChangeUIAction(duration, kTo, to)});
  Node(enemy_bar, start).Run({CreateProgressBarValueChangeUIAction(duration, kTo, 100 - to)});
  Node(glow, start).Run({MoveBy(duration, (to - from) / 100 * PictureWidth(kBarFrame), 0)});
  // Near either end the glow of the side that is almost squeezed out is hidden: at a share of 85
  // only the own glow remains.
  lit(own_glow).Visible(to > 20);
  lit(enemy_glow).Visible(to < 80);
}

// What the record credits the unit with, which is not the "SCOUT" value on its badge.
double ScoutingValue(Unit unit) {
  // The two lists run in parallel. A unit may stand in the first more than once, and its values
  // are added up: entries of 40 and 25 give 65. A unit that is not listed gets 0.
  const IdList scouts = global::OBSERVE_ROLE_ARRAY.Ids();
  const BoxList values = global::OBSERVE_ROLEDAMAGE_ARRAY.List();
  double sum = 0;
  for (Id i = 1; i <= GetArraySize(scouts); ++i) {
    if (getValue(scouts, i) == unit) sum += getValue(values, i).Number();
  }
  return sum;
}

void ThrowBadge(Millis start, Unit scout, Side side) {
  const Node badge(ScoutBadgeName(scout), start);
  badge.Run({ScaleTo(kBadgeSwell, 300)}).Run({FadeTo(kBadgeSwell, 255)});
  // Shrinks while it flies to a point beside the middle of the bar, on the side given by the
  // unit's direction.
  badge.After(kBadgeSwell)
      .Run({ScaleTo(kBadgeFlight, 100)})
      .Run({MoveTo(kBadgeFlight, ScreenWidth() / 2 - side.direction() * 300000, kBarY)});
  RequestSound(start + kBadgeSwell, "zhenchajiaoliang");
  badge.After(kLightsOn).Remove();
}

void LightUpTargets(Millis time, Unit scout) {
  // The list is indexed by the scout itself. Its entry holds the targets first and their values
  // second, matched by position; without targets the loop does nothing.
  const BoxList findings = getValue(global::OBSERVE_TARGET_LIST.List(), scout).List();
  const IdList targets = getValue(findings, 1).Ids();
  const BoxList values = getValue(findings, 2).List();
  for (Id i = 1; i <= GetArraySize(targets); ++i) {
    const Unit target = getValue(targets, i);
    const Node light(ScoutLightName(target));
    light.At(FlashLight(time, light)).Picture(kLitLight);
    RequestSound(time, "dianliang");
    // Filled afresh for each target, since every message has to name its own bar and value. This
    // overwrites the Num with which the contest was started.
    param::ProcessBar.Set(ScoutBarName(target));
    param::Num.Set(getValue(values, i));
    SendMessageForCompetitionEffectDelay(time, FX_SCOUT_BAR_FILL);
  }
}

// The units come in the host's order, not in that of their bases.
struct Team {
  // Must stay ahead of units, whose initialiser uses it.
  Side side;
  IdList units = UnitsOf(side);
  double total = 0;

  Id size() const { return GetArraySize(units); }

  // Past the end of the team this does nothing, which lets the caller run both sides up to the
  // longer one's length. The total grows at once, not when the badge lands, so the share can be
  // worked out right after the call.
  void SendUp(Id number, Millis start) {
    if (number > size()) return;
    const Unit scout = getValue(units, number);
    total += ScoutingValue(scout);
    ThrowBadge(start, scout, side);
    LightUpTargets(start + kLightsOn, scout);
  }
};

double OwnShare(double own, double enemy) {
  // The test for 0 avoids dividing by nothing. Otherwise the share is rounded down: 30 against 60
  // gives 33, and the enemy bar shows the remaining 67.
  return own + enemy == 0 ? kEvenShare : std::floor(own / (own + enemy) * 100);
}

// Returns when the board is clear again.
Millis PlayContest() {
  // Both params are copied before the loop, because LightUpTargets sets Num again for its own
  // messages.
  const Id rounds = param::Num.Int();
  const Millis step_time = param::Time.Number();
  const Panel panel;
  panel.Build();

  Team own{kObverse};
  Team enemy{kReverse};
  const Id pairs = std::min(own.size(), enemy.size());
  double share = kEvenShare;
  // Counts the slots used, not the units. With 4 against 6, numbers 1 to 4 start at 0, 1200, 2400
  // and 3600, and 5 and 6 both at 4800, so it ends at 5.
  double steps = 0;
  for (Id number = 1; number <= rounds; ++number) {
    const Millis start = steps * step_time;
    own.SendUp(number, start);
    enemy.SendUp(number, start);
    // Those without a partner go together and move the bar once.
    if (number > pairs && number < rounds) continue;
    const double new_share = OwnShare(own.total, enemy.total);
    // The bar gets what is left of the slot after the badge has landed, 350 ms of 1200. A slot
    // must therefore be longer than kBadgeArrival.
    panel.MoveBar(start + kBadgeArrival, step_time - kBadgeArrival, share, new_share);
    share = new_share;
    ++steps;
  }

  Node(panel.root).RemoveAt(steps * step_time + 1000);
  // The markers go 200 ms after the panel: for 5 slots, the panel at 7000 and the markers at 7200.
  const Millis end = steps * step_time + 1200;
  for (const Text piece : global::OBSERVE_UI_ARRAY.Strings()) Node(piece, end).Remove();
  for (const Text icon : global::FOOTMAN_UI_ARRAY.Strings()) Node(icon, end).Show();
  return end;
}

}  // namespace

void PlayScoutingContest() {
  // PlayContest schedules everything at once and returns its end, so the message waits until the
  // board is clear.
  SendMessageForCompetitionEffectDelay(PlayContest(), FX_EXPOSURE_BARS_BUILD);
}

void dormant::PlayScoutingContestWithoutExposure() { PlayContest(); }

}  // namespace sortie::competition_effect
