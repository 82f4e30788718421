// The experience that a stage battle gave to the cards and to the commander.
#include <cmath>

#include "base/serial_params.h"
#include "host/crafts.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "ui/BattleUI/settlement/awards_page.h"
#include "ui/achievements.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Text kBarPicture = "zdjs-015";
constexpr Id kLastReportedLevel = 14;

// Joins sign, number and unit: 120 becomes +120EXP! in the old version, while the live one takes
// the unit from the client's texts.
std::string Gain(const AwardsPage& page, GlobalKey experience) {
  return Concat("+", experience.Number(), page.live() ? GetClientShow("CustomInfo002") : "EXP!");
}

void DrawCardExperience(const AwardsPage& page) {
  Label(kPanelTime, kPage + "_PassExp", kPage,
        GetClientShow("CustomInfo001") + Gain(page, global::CURRENT_PASS_EXP), 22)
      .Anchor(0, 0)
      .Colour("SC_068")
      .Pos(20000, -25000)
      .Run({FadeIn(700)})
      .Run({MoveTo(700, 20000, 50000)});
}

// The live version lets the two texts flow one after the other, so their lengths may vary. The old
// version puts them at the fixed places 28000 and 128000.
void DrawAwardLine(const AwardsPage& page) {
  constexpr Id kWordsGroup = 2;
  const Node line =
      Layer(kPanelTime, kPage + "_tuceng3", kPage, kClearColour, 400000, 30000)
          .Anchor(0, 0)
          .Pos(ScreenWidth() / 2 - (page.live() ? 153000 : 193000), ScreenHeight() - 88000);
  const auto write = [&](Text suffix, Text text, double old_x) {
    const Node words = Label(kPanelTime, line + suffix, line, text, 24)
                           .Anchor(0, 0)
                           .Pos(page.live() ? 0 : old_x, 0)
                           .Colour("IC_129");
    if (page.live()) words.InFlow(kWordsGroup);
  };
  write("_textName", GetClientShow("PvpFive003"), 28000);
  write("_textLV", Gain(page, global::BATTLE_AWARD_EXP), 128000);
  // Needs both texts in the group, so it follows the two calls of write.
  if (page.live()) line.Arrange(kWordsGroup, kRowFromLeft, 0);
}

// Only the live version with a newly unlocked uniform shows the commander through a mask. In the
// old version the new uniform changes just the picture.
void DrawCommander(const Node& frame, const AwardsPage& page) {
  const bool new_uniform = Request(INVOKE_UNIFORM_CHANGE_UNLOCKED).Primary().Bool();
  const Text picture = new_uniform ? "pvp-080" : "pvp-070";
  if (!new_uniform || !page.live()) {
    Sprite(kPanelTime, frame + "_Image", frame, picture).Anchor(0, 0).Pos(13000, 3000).Scale(35);
    return;
  }
  // The nodes are nested: the masked sprite lies on the frame, the mask on that sprite, and the
  // picture on the mask. Each must exist before the next, and the picture's place counts from the
  // mask.
  const Node masked(frame + "MB", kPanelTime);
  CreateMaskedSprite(kPanelTime, masked, frame, " ", "");
  masked.Pos(0, 0);
  const Node mask(frame + "DT", kPanelTime);
  SetMask(kPanelTime, mask, masked, "zjm-047");
  mask.Pos(125000, 272000);
  Sprite(kPanelTime, mask + "_Image", mask, picture).Anchor(0, 0).Pos(358000, -150000).Scale(37);
}

// The highest level needs no experience.
double Percent(double experience, double needed) {
  return needed == 0 ? 0 : experience / needed * 100;
}

// Every level gained counts as one full bar, in the label too.
void DrawCommanderBar(const AwardsPage& page) {
  const Id level = GetCraftLv(kCommanderCraft);
  // In a dummy battle the level before is taken to be the present one, so no level counts as
  // gained.
  const Id level_before = page.dummy_battle ? level : global::LV_BEFORE_BATTLE.Int();
  // Rising from level 10 to 12 with 30 of 120 experience gives 25 + 200 = 225, which is the value
  // the bar runs to and the label shows.
  const double end =
      std::floor(Percent(GetCraftExp(kCommanderCraft), GetCraftMaxExp(kCommanderCraft)) +
                 static_cast<double>(level - level_before) * 100);
  // A level before of 0 is not taken as a rise, and levels above kLastReportedLevel are not
  // reported.
  if (page.live() && level_before > 0 && level > level_before && level <= kLastReportedLevel) {
    ui::ReportAchievement("TARVELLO_005", level, 10);
  }

  const Node frame = Sprite(kPanelTime, kPage + "_EXPdikuang", kPage, "zdjs-016")
                         .Pos(ScreenWidth() / 2, ScreenHeight() / 2 + 152000);
  DrawCommander(frame, page);
  const Node bar = ProgressBar(kPanelTime, frame + "_EXP", frame, kBarPicture, "zdjs-014")
                       .Anchor(0, 0)
                       .Pos(80000, 15000);
  SetProgressBarReverseShow(kPanelTime, bar, false);
  // With nothing gained there is nothing to animate, so the bar is simply filled to the present
  // percentage.
  if (page.dummy_battle) {
    bar.Fill(end);
  } else {
    // The start is measured against the need of the level before the battle: 60 of 80 gives 75,
    // and the bar then runs from 75 to an end such as 225.
    const double start = std::floor(
        Percent(global::EXP_BEFORE_BATTLE.Number(), global::ADDEXP_BEFORE_BATTLE.Number()));
    SetProgressBarMovie(kPanelTime, bar, start, end, 500);
  }

  const double middle = PictureWidth(kBarPicture) / 2;
  Label(kPanelTime, frame + "_NUM", bar, GetClientShow("jiesuan005", {Concat(end)}), 18)
      .Anchor(50, 0)
      .Colour("SC_012")
      .Pos(middle, PictureHeight(kBarPicture));
  Label(kPanelTime, frame + "_LVNUM", frame, Concat("LV", level), 24)
      .Anchor(0, 50)
      .Colour("IC_093")
      .Pos(middle + 178000, 23000);
}

}  // namespace

// The three parts are independent of each other and all start at kPanelTime, when the result rows
// have moved aside.
void DrawExperience(const AwardsPage& page) {
  DrawCardExperience(page);
  DrawAwardLine(page);
  DrawCommanderBar(page);
}

}  // namespace sortie::battle_ui::settlement
