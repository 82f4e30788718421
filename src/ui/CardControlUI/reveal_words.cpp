// A revealed card's name, its greeting and its voice actors.
#include "base/numbers.h"
#include "host/cards.h"
#include "host/messages.h"
#include "host/models.h"
#include "host/texts.h"
#include "host/voices.h"
#include "kit/data_packages.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"
#include "ui/CardControlUI/reveal.h"

namespace sortie::card_control_ui {
namespace {

constexpr MouseEventId MOUSE_CHOOSE_VOICE_LANGUAGE{17607};
constexpr Tag kLanguageFlagsTag = 72;

constexpr Text kBannerPicture = "ck-008";
// How far the banner's right end runs past the screen's.
constexpr double kBannerOvershoot = 270000;
constexpr Id kNicknameGroup = 9;
constexpr Id kNameGroup = 2;

constexpr Text kBox = "NarratorDialogue_Circle";
constexpr Text kBoxPicture = "dhjm-001";
constexpr Text kLine = "NarratorDialogue_duihaukuangText";
constexpr std::size_t kLongestLargeLine = 66;

constexpr Text kVoiceButtonPicture = "ddk-003";

Style LookStyle(Card card) { return GetAppearaceArrangedStyleId(GetCardUnitAppearance(card)); }

// Once the banner rests, its right end is 270000 beyond the screen's, so taking off that and 40000
// more puts the row 40000 inside the screen's edge. The row takes the banner's time so that it
// does not come before its parent.
Node BannerRow(const Node& banner, Text name, double height_share) {
  return Holder(banner.time(), banner + name, banner)
      .Pos(PictureWidth(kBannerPicture) - kBannerOvershoot - 40000,
           PictureHeight(kBannerPicture) * height_share);
}

void StampTick(const Node& tick, Version version) {
  if (version == Version::kLive && PackageValue("BBS_VERSION") == "GERMANY") {
    tick.Pos(0, -25000).Anchor(100, 50);
  } else {
    tick.Pos(0, -20000).Anchor(100, 100);
  }
  // The jump to 500 percent takes no time, so the tick is seen shrinking to its normal size. That
  // takes 250 ms, as long as the two fades together.
  tick.Opacity(0)
      .At(1250)
      .Run({FadeTo(125, 200), FadeTo(125, 255)})
      .Run({ScaleTo(0, 500), ScaleTo(250, 100)});
}

void DrawNicknameRow(const Node& banner, Card card, Version version) {
  const Node row = BannerRow(banner, "_sign1", 0.7);
  Sprite(row.time(), banner + "_Get", row, "ck-034").InFlow(kNicknameGroup);
  StampTick(Sprite(row.time(), banner + "_GetGou", row, "ck-035").InFlow(kNicknameGroup), version);
  if (const StyleItem nickname = FirstItem(LookStyle(card), "NICK_NAME")) {
    Label(row.time(), banner + "_Name", row, nickname.Words(), 44).InFlow(kNicknameGroup);
  }
  row.Arrange(kNicknameGroup, kRowFromRight, 5000);
}

void DrawNameRow(const Node& banner, Card card) {
  const Node row = BannerRow(banner, "_sign", 0.3);
  Sprite(row.time(), banner + "_Nationality", row, GetAttackTypeResource(GetRaceNormalAttack(card)))
      .Scale(50)
      .InFlow(kNameGroup);
  Sprite(row.time(), banner + "_TankType", row, GetRaceResource(GetCardRace(card)))
      .Scale(50)
      .InFlow(kNameGroup);
  Label(row.time(), banner + "_TankName", row, GetCardName(card), 28).InFlow(kNameGroup);
  row.Arrange(kNameGroup, kRowFromRight, 5000);
}

void DrawClassBadge(Race race) {
  constexpr Text kPicture = "ddk-001";
  const Node badge = Sprite(0, kBox + "_TypeButton", kBox, kPicture)
                         .Pos(0, PictureHeight(kBoxPicture) / 2)
                         .Scale(133);
  const Point2D centre = PictureCentre(kPicture);
  Sprite(0, badge + "_TankType", badge, GetRaceResource(race)).Pos(centre.x, centre.y + 15000);
  if (const StyleItem name = FirstItem(GetRaceArrangedStyleId(race), "CLASS_NAME")) {
    Label(kFigureAppears, badge + "_TankName", badge, name.Words(), 20)
        .Pos(centre.x, centre.y - 35000);
  }
}

// What stands before the marker is meant for the voice player.
void WriteLine(Text line) {
  // A line `A#VOICE#B` gives two pieces and shows B, while a line without the marker gives one and
  // is shown whole. getValue counts from 1 here.
  const TextList pieces = StringToken(line, "#VOICE#");
  const std::string words = getValue(pieces, pieces.size() > 1 ? 2 : 1);
  // Counts characters, not bytes, since a Chinese character takes several bytes in UTF-8. A line
  // of 66 still gets size 28, one of 67 gets 24.
  Label(0, kLine, kBox, words, SplitUtf8Character(words).size() <= kLongestLargeLine ? 28 : 24)
      .Align(0)
      .TextBox(600000)
      .Anchor(0, 50)
      .Pos(150000, PictureHeight(kBoxPicture) / 2);
}

void WriteWholeLine(Text line) {
  Label(0, kLine, kBox, line, 28).Align(0).TextBox(800000, 85000).Anchor(0, 0).Pos(40000, 50000);
}

void BobNextMarker(double scale) {
  Sprite(0, kLine + "Button", kBox, "dhjm-006")
      .Pos(870000, 45000)
      .Scale(scale)
      .Opacity(127)
      .Run({MoveBy(300, 0, -7500), MoveBy(300, 0, 7500), Forever()});
  Sprite(0, kLine + "ButtonCircle", kBox, "dhjm-007")
      .Pos(870000, 19500)
      .Run({ScaleTo(300, 50), ScaleTo(300, 100), Forever()});
}

// Starts at 30000 - width and moves by the width, so it rests at 30000. The width is that of a
// voice button, not of the title's own picture.
void SlideVoiceTitleIn() {
  const double width = PictureWidth(kVoiceButtonPicture);
  Sprite(0, kRevealLayer + "_CV_TitleIMG", kRevealLayer,
         PackageValue("BBS_VERSION") == "CHINA" ? "ddk-005" : "ddk-006")
      .Anchor(0, 50)
      .Pos(30000 - width, ScreenHeight() - 30000)
      .At(kCloseUp)
      .Run({MoveBy(500, width, 0)});
}

// `number` starts at 1 and sets the height: button 1 hangs 50000 below the top, button 3 150000.
// Each waits 40000 beyond the left edge and comes in by its width and those 40000, to rest against
// the edge.
void SlideVoiceButtonIn(int number, Text language, Text actor) {
  const double width = PictureWidth(kVoiceButtonPicture);
  const double middle = PictureHeight(kVoiceButtonPicture) / 2;
  const bool chosen = language == GetCVLanguageCode();
  // Its Z is one above the tap area's, or a press on the button would count as a tap to go on.
  const Node button = Button(0, Concat(kRevealLayer, "_Blackditu_CVButton_", number), kRevealLayer,
                             chosen ? "ddk-004" : kVoiceButtonPicture)
                          .Anchor(0, 100)
                          .Pos(-40000 - width, ScreenHeight() - number * 50000)
                          .Z(kTapAreaZ + 1)
                          .Keep(data::language, language)
                          .OnClick(MOUSE_CHOOSE_VOICE_LANGUAGE);
  ui::ForgiveSlips(button);
  button.At(kCloseUp).Run({MoveBy(500, width + 40000, 0)});
  if (chosen) {
    Sprite(0, "Current_CVTick_IMG", button, "kpxx-046")
        .Anchor(100, 50)
        .Pos(width, middle)
        .Scale(80);
    global::SELECET_CV_BUTTON.Set(button.name());
  }

  // Flag and actor name are drawn together, so the name too depends on a flag item with this
  // language's filter code.
  for (const StyleItem flag : ItemsOf(FirstStylesOfTags({kLanguageFlagsTag}), "LANGUAGE")) {
    if (flag.FilterCode() != language) continue;
    Sprite(0, button + "_NationIMG", button, flag.Picture()).Anchor(0, 50).Pos(10000, middle);
    Label(0, button + "_CV_Name", button, actor, 20).Anchor(0, 50).Pos(65000, middle);
  }
}

}  // namespace

// The banner starts wholly left of the screen with its right end at 0, crosses in 500 ms and holds
// for 1000. The last move takes no time, so it is gone at once, and its rows with it.
void FlyNameBannerBy(Card card, Version version) {
  const Node banner =
      Sprite(kFigureAppears, kRevealLayer + "_Blackditu_UnderBanner", kRevealLayer, kBannerPicture)
          .Anchor(100, 0)
          .Pos(0, 5000)
          .Run({MoveTo(500, ScreenWidth() + kBannerOvershoot, 5000), Pause(1000),
                MoveBy(0, 2 * ScreenWidth() + kBannerOvershoot, 0)});
  DrawNicknameRow(banner, card, version);
  DrawNameRow(banner, card);
}

// The box waits with its bottom edge 200000 below the screen and rises at kCloseUp, when the voice
// message is due too. Words and voice are asked for by the same model and the same kGreeting tag.
void RaiseGreeting(Card card, Version version) {
  const bool live = version == Version::kLive;
  const double x = live ? 515000 : 478000;
  Sprite(0, kBox, kRevealLayer, kBoxPicture)
      .Anchor(50, 0)
      .Pos(x, -200000)
      .Scale(live ? 75 : 50)
      .Opacity(live ? 220 : 127)
      .At(kCloseUp)
      .Run({MoveTo(500, x, 50000)});

  const Model model = GetCardModelId(card);
  param::Model_ID.Set(model);
  param::Attri_Label.Set(kGreeting);
  SendMessageForUIDelay(kCloseUp, UI_PLAY_VOICE);

  const std::string line = GetTextWithDialogueStyleId(
      PickRandom(GetDialogueGroupWithModelPorpertyTag(model, kGreeting)));
  if (live) {
    DrawClassBadge(GetCardRace(card));
    WriteLine(line);
  } else {
    WriteWholeLine(line);
  }
  BobNextMarker(live ? 80 : 100);
}

// One button for each pairing of an actor with an allowed language of the same code, in the order
// of the card's actors. `buttons` counts only those drawn, so languages passed over leave no gap
// in the column.
void OfferVoiceActors(Card card) {
  if (!AlternativePackIsBarred() || PackageValue("CLOSE_CVNAME") == "OFF") return;
  const TextList allowed = GetSystemAllowCVLanguageCodeList();
  int buttons = 0;
  for (const StyleItem actor : ItemsOf(LookStyle(card), "CV")) {
    for (const std::string& language : allowed) {
      if (language != actor.FilterCode()) continue;
      // The title comes with the first button, so a card without a matching actor shows neither.
      if (++buttons == 1) SlideVoiceTitleIn();
      SlideVoiceButtonIn(buttons, language, actor.Words());
    }
  }
}

}  // namespace sortie::card_control_ui
