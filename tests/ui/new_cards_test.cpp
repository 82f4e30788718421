// From the queue of new cards to the tap that ends their presentation.
#include "host/timers.h"
#include "tests/ui/card_screens_fixture.h"

namespace sortie::headless {
namespace {

const std::string kCard = kOpeningLayer + "_Blackditu_Card";
const std::string kBanner = kRevealLayer + "_Blackditu_UnderBanner";
constexpr Text kLine = "NarratorDialogue_duihaukuangText";

class NewCards : public CardScreensTest {
 protected:
  // Set replaces the whole queue, so a test states the complete waiting list each time. The
  // handler behind the message takes the first card off it: {1, 3} leaves {3}.
  static void Present(const IdList& cards) {
    global::CURRENT_GET_CARD_LIST.Set(cards);
    Send(UI_PRESENT_NEXT_CARD);
  }
  // Here the cards travel in the message itself, so the queue plays no part and a test can start
  // at the reveal without sitting through the box.
  static void Reveal(const IdList& cards = {1}) {
    Send(UI_SHOW_CARDS_ACQUIRED, {{"Card_Array", cards}});
  }
  // An entry with no data under assistant 4 is what marks a step as open. Storing "FINISH" for the
  // same step ends it, as the empty queue test does with 41020.
  static void OpenSteps(const IdList& steps) {
    for (const Id step : steps) SetAssistantCustomData(4, step, {});
  }
};

TEST_F(NewCards, TheBoxOpensAndTheCardSpinsIn) {
  // A value other than 0 has to be there first, or the check for 0 after presenting would pass
  // without any reset.
  global::Gacha_Produce_Line.Set(9);
  Present({1, 3});
  EXPECT_THAT(global::CURRENT_GET_CARD_LIST.Ids(), ElementsAre(3));
  EXPECT_EQ(global::Gacha_Produce_Line.Get(), 0);
  EXPECT_THAT(SentToUi(), ElementsAre(33309, 41002));
  EXPECT_EQ(Look(kOpeningLayer + "_closeBtn").data["FUND"], 4294967295);
  // The starting corner is drawn at random, so only the distance from the centre is checked. It
  // must be 100000 to 150000 on both axes, which puts x in 350000 to 400000 or in 600000 to
  // 650000.
  EXPECT_NEAR(std::abs(Pos(kCard).x - 500000), 125000, 25000);
  EXPECT_NEAR(std::abs(Pos(kCard).y - 300000), 125000, 25000);
  EXPECT_EQ(Look(kCard + "_Head").picture, "square");
  EXPECT_EQ(Look(kCard + "_Head").opacity, 0);
  EXPECT_EQ(Look(kCard + "_IconBase_TankIcon_TankType").picture, "badge");

  WaitUntil(350);
  EXPECT_EQ(Pos(kOpeningLayer + "_closeBtnRightdoor").x, 900000);
  EXPECT_EQ(Pos(kOpeningLayer + "_closeBtnLeftdoor").x, 100000);
  WaitUntil(1200);
  EXPECT_EQ(Pos(kCard), ScreenCentre());
  EXPECT_EQ(Look(kCard).scale_x, 125);
  // 1440 degrees are four full turns, so the card comes to rest upright.
  EXPECT_EQ(Look(kCard).rotation, 1440);
  EXPECT_EQ(Look(kCard + "_IconBase_TankType").opacity, 255);

  // One millisecond past 2800, so that everything due at 2800 has run and the times below can be
  // read from the timeline.
  WaitUntil(2801);
  EXPECT_EQ(Only(Created("danyaoxiang_guangxiao")).time, 1400);
  EXPECT_EQ(Only(Removals(kSeniorForm + "_Cannon")).time, 2000);
  EXPECT_THAT(Times(Events(UI_BACK_KEY_UNLOCK)), ElementsAre(2800));
  EXPECT_EQ(Only(Events(UI_PUSH_BACK_BUTTON)).params["Type"], "PressDown");
  // Card 1 has already left the queue, yet the reveal must still list it, ahead of card 3 which is
  // still waiting.
  const Entry reveal = Only(Events(UI_SHOW_CARDS_ACQUIRED));
  EXPECT_EQ(reveal.time, 2800);
  EXPECT_THAT(reveal.params["Card_Array"].Ids(), ElementsAre(1, 3));
  EXPECT_FALSE(Exists(kOpeningLayer));
  EXPECT_THAT(Dropped(), IsEmpty());
}

TEST_F(NewCards, TheCardComesFromTheLowerCornersMoreOften) {
  int left = 0, below = 0;
  // The corner differs from round to round, so its odds are checked by counting. Of 640 rounds,
  // 280 on the left is 7 in 16, and 430 below the centre is about 67 in 100. For independent draws
  // the standard deviation is about 12, so a margin of 45 rarely fails by chance but still tells
  // 430 from an even 320.
  for (int round = 0; round < 640; ++round) {
    Present({2});
    left += Pos(kCard).x < 500000;
    below += Pos(kCard).y < 300000;
    // The record of one round is dropped before the next, so it does not pile up over 640 rounds.
    ForgetTimeline();
  }
  EXPECT_NEAR(left, 280, 45);
  EXPECT_NEAR(below, 430, 45);
}

// A node's name begins with that of the node it hangs on, so the badge's name tells its parent.
// With a style for both model and race it ends in _IconBase_TankIcon_TankType, and it moves one
// icon up the chain when a style list is empty.
TEST_F(NewCards, TheBadgeHangsUnderTheLastIconThereIs) {
  World(R"({"models": {"1": {"style": []}}})");
  Present({1});
  EXPECT_EQ(Look(kCard + "_IconBase_TankType_TankType").picture, "badge");
  World(R"({"races": {"1": {"style": []}}})");
  Present({1});
  EXPECT_EQ(Look(kCard + "_Head_TankType").picture, "badge");
}

TEST_F(NewCards, OtherCardsWaitInTheirBoxForTheBackKey) {
  Node(kMiddleLayer).Remove();
  Present({2});
  EXPECT_TRUE(Exists(kNoviceForm));
  EXPECT_FALSE(Exists(kCard + "_IconBase"));
  // Input opens at 2800. A tap and a back key one millisecond earlier must both be ignored, or the
  // box would be gone when its picture is looked up at 2801.
  WaitUntil(2799);
  TapScreen();
  PressBackKey();
  WaitUntil(2801);
  EXPECT_EQ(Look(kOpeningLayer + "BelowTheBottomWordPic").picture, "sj-001");
  PressBackKey();
  EXPECT_FALSE(Exists(kOpeningLayer));
  // The list is exact, so the early tap and key must not have sent anything either: the closing
  // messages from 41000 on appear once, from the second press of the back key.
  EXPECT_THAT(SentToUi(), ElementsAre(33309, 41002, 41003, 41000, 41001, 42906, 44206));
  EXPECT_EQ(global::NEW_CARD_GET.Get(), false);
}

TEST_F(NewCards, NoCardIsTakenWhileLoadingAndAnEmptyQueueOnlyServesTheNovice) {
  // While this node stands on the root layer the request is dropped before the queue is touched,
  // so card 1 must still be in it.
  const Node loading = Holder(0, "UI_LodingLayer", kRootLayer);
  Present({1});
  EXPECT_THAT(global::CURRENT_GET_CARD_LIST.Ids(), ElementsAre(1));
  loading.Remove();
  Present({});
  // With both steps open an empty queue still does nothing. The drama starts once 41020 is
  // finished while 41022 remains open, so the order of these calls matters.
  OpenSteps({41020, 41022});
  Present({});
  EXPECT_THAT(SentToUi(), IsEmpty());

  SetAssistantCustomData(4, 41020, {"FINISH"});
  Present({});
  const Entry drama = Only(Events(UI_PLAY_DRAMA));
  EXPECT_EQ(drama.params["DRAMA_ID"], 4);
  EXPECT_EQ(drama.params["NEXT_INFO"], 37012);
}

TEST_F(NewCards, TheRevealShowsTheFirstCardAndComesClose) {
  Reveal({1, 2});
  EXPECT_THAT(SentToUi(), ElementsAre(41002, 44102, 34890));
  EXPECT_EQ(Only(Events(UiMessageId{44102})).params["label"], 2201);
  EXPECT_EQ(Look(kRevealLayer).picture, "scenery");
  EXPECT_EQ(Look("_RuanMei").parent->name, "_MeiBase_Image");

  WaitUntil(1250);
  EXPECT_EQ(Pos(kBanner), (Point2D{1270000, 5000}));
  EXPECT_EQ(Look(kBanner + "_Name").text, "Ace");
  EXPECT_THAT(PicturesIn(kBanner + "_sign"), ElementsAre("nation", "race", ""));
  EXPECT_EQ(Look(kBanner + "_GetGou").scale_x, 500);
  EXPECT_EQ(Pos(kBanner + "_GetGou").y, -20000);
  EXPECT_EQ(Look("NarratorDialogue_Circle_TypeButton_TankName").text, "Heavy");
  WaitUntil(2300);
  EXPECT_EQ(Pos(kBanner).x, 3540000);
  EXPECT_EQ(Look(kSeniorForm + "_CardCompoundOne_White").opacity, 254);
  EXPECT_EQ(Pos("_RuanMei"), (Point2D{450000, 350000}));
  EXPECT_EQ(Look("_RuanMei").scale_x, 250);
  EXPECT_EQ(Only(Events(UI_PLAY_VOICE)).time, 2000);

  // Taps count from 3500 on. The one at 3499 must leave the reveal standing, so that the back
  // button is still registered for its _closeBtn; the one after 3501 clears the form.
  WaitUntil(3499);
  EXPECT_EQ(Pos("NarratorDialogue_Circle"), (Point2D{515000, 50000}));
  TapScreen();
  WaitUntil(3501);
  EXPECT_EQ(Only(Events(UI_PUSH_BACK_BUTTON)).params["BackButton"], kRevealLayer + "_closeBtn");
  TapScreen();
  EXPECT_THAT(Look(kSeniorForm).children, IsEmpty());
}

// Two kinds of nothing are tried: an empty Card_Array, and a message that has no Card_Array at
// all.
TEST_F(NewCards, ARevealOfNothingLeavesTheBackKeyAlone) {
  Reveal({});
  Send(UI_SHOW_CARDS_ACQUIRED);
  Settle();
  EXPECT_THAT(SentToUi(), IsEmpty());
  EXPECT_FALSE(Exists(kRevealLayer));
}

TEST_F(NewCards, CollectionsAreReportedByTheNumberOfRoleCards) {
  // Reports run from 4 to 200 cards, and the goal is the next multiple of 50. 50 still reads
  // 50/50, while 51 moves on to the following achievement with 51/100. The rows at 3 and 201 pin
  // the silence on either side.
  const std::pair<int, TextList> kCases[] = {
      {3, {}},
      {4, {"TARVELLO_058 4/50"}},
      {50, {"TARVELLO_058 50/50"}},
      {51, {"TARVELLO_059 51/100"}},
      {101, {"TARVELLO_060 101/150"}},
      {200, {"TARVELLO_061 200/200"}},
      {201, {}},
  };
  for (const auto& [roles, reports] : kCases) {
    std::string cards = R"("3": {"owned": true})";
    // One card fewer than the count is added here: for 4 roles, ids 11, 12 and 13. Ids above 10
    // stay clear of the low ones the other tests use, so no JSON key occurs twice.
    for (int card = 1; card < roles; ++card)
      cards += Concat(",\"", 10 + card, R"(": {"owned": true})");
    // Each row needs a new world, or the cards and reports of the row before would be counted too.
    Afresh(Concat(R"({"cards": {)", cards, "}}"));
    Reveal();
    EXPECT_EQ(Achievements(), reports) << roles;
  }
}

TEST_F(NewCards, OnlyTheHighestRarityGlowsAndOnlyOverTheBigBuilding) {
  // The building stands from the start, so the missing glow in the first reveal can be put down to
  // the card's rarity. The last reveal turns this round: the rarity stays at 4 and the building
  // goes.
  Holder(0, kSeniorForm + "_BigBuildingBG", kSeniorForm);
  Reveal();
  EXPECT_FALSE(Exists(kRevealLayer + "_Sun"));

  World(R"({"cards": {"1": {"rarity": 4}}})");
  Reveal();
  EXPECT_THAT(Achievements(), ElementsAre("TARVELLO_007 1/1"));
  EXPECT_THAT(Created("djbb-016"), SizeIs(20));
  WaitUntil(1000);
  EXPECT_EQ(Look(kRevealLayer + "_Sun").opacity, 200);
  // The two sets of stars are caught at opposite ends of their fade, one fully visible while the
  // other is invisible.
  EXPECT_EQ(Look(kRevealLayer + "_StarOne10").opacity, 255);
  EXPECT_EQ(Look(kRevealLayer + "_StarTwo10").opacity, 0);

  Node(kSeniorForm + "_BigBuildingBG").Remove();
  Reveal();
  EXPECT_FALSE(Exists(kRevealLayer + "_Sun"));
}

TEST_F(NewCards, TheGreetingLosesItsVoiceMarkerAndShrinksWhenLong) {
  std::string full;
  // The character takes three bytes in UTF-8, so the line holds 66 characters or 198 bytes. That
  // is the longest that keeps size 28; one more "!" brings it down to 24.
  for (int count = 0; count < 66; ++count) full += "好";
  // A marked line is cut at its markers and the second piece is shown: "7", "Hi" and "there" give
  // "Hi".
  const std::tuple<std::string, std::string, double> kCases[] = {
      {"7#VOICE#Hi#VOICE#there", "Hi", 28}, {full, full, 28}, {full + "!", full + "!", 24}};
  for (const auto& [line, shown, size] : kCases) {
    Afresh(Concat(R"({"models": {"1": {"dialogue": {"1003": [")", line, R"("]}}}})"));
    Reveal();
    EXPECT_EQ(Look(kLine).text, shown);
    EXPECT_EQ(Look(kLine).font_size, size);
  }
}

TEST_F(NewCards, VoiceActorsStandAboveTheTapArea) {
  // Three actors are listed, but the filter "x" is not among the allowed languages. That leaves
  // Bea for "b" and Ann for "a", hence two buttons and no third. The language in use is "b", and
  // Bea's button is the one selected.
  World(R"({
      "storage": {"ANTI-QZ": "ON"}, "package": "BBS_VERSION:CHINA",
      "voices": {"language": "b", "allowed": ["a", "b"]},
      "cards": {"1": {"style": [{"mode": "CV", "filter": "x"}, {"mode": "CV", "filter": "b", "text": "Bea"},
                                {"mode": "CV", "filter": "a", "text": "Ann"}]}},
      "styles": {"72": {"tags": [72], "items": [{"mode": "LANGUAGE", "filter": "b", "picture": "flag"}]}}})");
  const std::string button = kRevealLayer + "_Blackditu_CVButton_";
  Reveal();
  WaitUntil(4000);
  EXPECT_EQ(Look(kRevealLayer + "_CV_TitleIMG").picture, "ddk-005");
  EXPECT_EQ(Pos(kRevealLayer + "_CV_TitleIMG"), (Point2D{30000, 570000}));
  EXPECT_EQ(Look(button + "1").picture, "ddk-004");
  EXPECT_THAT(PicturesIn(button + "1"), ElementsAre("kpxx-046", "flag", ""));
  EXPECT_EQ(Look(button + "1_CV_Name").text, "Bea");
  EXPECT_EQ(global::SELECET_CV_BUTTON.Get(), button + "1");
  EXPECT_EQ(Pos(button + "2"), (Point2D{0, 500000}));
  EXPECT_EQ(Look(button + "2").data["language"], "a");
  EXPECT_THAT(Look(button + "2").children, IsEmpty());
  EXPECT_FALSE(Exists(button + "3"));
  Tap(MiddleOf(Look(button + "2")));
  EXPECT_THAT(Events(MouseEventId{17607}), SizeIs(1));

  for (const Text world : {R"({"package": "CLOSE_CVNAME:OFF"})",
                           R"({"package": "BBS_VERSION:GERMANY", "storage": {"ANTI-QZ": "On"}})"}) {
    World(world);
    Reveal();
    EXPECT_FALSE(Exists(button + "1")) << world;
  }
  Wait(500);
  EXPECT_EQ(Pos(kBanner + "_GetGou").y, -25000);
}

TEST_F(NewCards, ATapAsksForOneCardAndWalksTheNovicesSteps) {
  // A row gives the open steps and the waiting cards, then the exact messages in order, the cards
  // left, and whether the novice form is handed on. 33309 and 41002 are what presenting a card
  // sends. With {2, 2} waiting they appear once and one card stays, so a tap takes a single card.
  // Each row with an open step expects no handing on.
  const struct {
    IdList open, waiting, sent, left;
    bool handed_on;
  } kCases[] = {
      {{}, {}, {41001, 42906, 44206}, {}, true},
      {{}, {2, 2}, {41001, 250, 42906, 44206, 33309, 41002}, {2}, true},
      {{41020}, {2}, {41001, 250, 37004, 42906, 44206}, {}, false},
      {{41020, 41010}, {}, {41001, 37004, 37100, 42906, 44206}, {}, false},
      {{41022}, {}, {41001, 250, 42906, 44206, 37100}, {}, false},
      {{41022}, {2, 2}, {41001, 250, 42906, 44206, 33309, 41002}, {2}, false},
  };
  for (const auto& row : kCases) {
    Afresh();
    OpenSteps(row.open);
    global::CURRENT_GET_CARD_LIST.Set(row.waiting);
    ClickNew(MOUSE_REVEAL_CONTINUE, {{"TYPE", 0}, {"Card_ID", 1}});
    EXPECT_EQ(SentToUi(), row.sent);
    EXPECT_EQ(global::CURRENT_GET_CARD_LIST.Ids(), row.left);
    EXPECT_EQ(global::NEW_CARD_GET.Bool(), row.handed_on);
    // Both sides are booleans: the message must name "Novice" in the rows that hand on, and must
    // not name it in the others.
    EXPECT_EQ(Only(Events(UiMessageId{44206})).params["Form"] == "Novice", row.handed_on);
  }
}

TEST_F(NewCards, ATapCancelsWhatIsPendingAndHandsAnItemOn) {
  Holder(0, kMainForm + "_NewBirdBG", kMainForm);
  Present({1});
  // The record is cleared but the timers started by the box keep running. The messages and
  // cancelled timers counted below therefore belong to the tap.
  ForgetTimeline();
  ClickNew(MOUSE_REVEAL_CONTINUE, {{"TYPE", 1}, {"FUND", 77}});
  // Letting all remaining time pass proves the cancelling. A surviving timer would bring on the
  // reveal, which adds messages such as 44102 and 34890 to the exact list.
  Settle();
  EXPECT_THAT(SentToUi(), ElementsAre(41001, 35606, 42906, 44206, 43102));
  EXPECT_EQ(Only(Events(UiMessageId{35606})).params["FUND"], 77);
  EXPECT_THAT(Calls("CloseOneTimer"), SizeIs(6));
}

TEST_F(NewCards, LabelsCountUpInTheirUnits) {
  // The texts fit value * (1 - time left / TotalTime) / 100, rounded down. At the first tick 500
  // of 1000 are left, so 1234 gives 617 and "6.17%", and -150050 gives -750.25 and "-751". A
  // TotalTime of 400 is shorter than the 500 left, so 1200 gives -300 and "-3%". A total of 0
  // shows the full value at once. GLnum is not divided by 100: 501 gives 250.5 and "250%".
  const struct {
    Id tick;
    Text key, label;
    double value, total;
    Millis delay;
    TextList texts;
  } kCases[] = {
      {4001, "BHGLnum", "_BHGLNum", 1234, 1000, 1000, {"6.17%", "12.34%"}},
      {4011, "TempX", "_FWBZNum1", -150050, 1000, 1100, {"-751", "-1501"}},
      {4012, "TempY", "_FWBZNum2", 150000, 1000, 1100, {"750", "1500"}},
      {4013, "TempZ", "_FWBZNum3", 900, 0, 1100, {"9", "9"}},
      {4021, "GLnum", "_GLNum", 501, 1000, 1200, {"250%", "501%"}},
      {4031, "FZnum", "_FZNum", 1200, 400, 1300, {"-3%", "12%"}},
  };
  for (const auto& row : kCases) {
    Afresh();
    StartOneTimer("count", false, 500);
    SetTimerTotalTime("count", 1000);
    SetTimerMatureEventId("count", row.tick);
    SetTimerCustomData("count", "TotalTime", row.total);
    SetTimerCustomData("count", row.key, row.value);
    Wait(3000);
    const Entries calls = Calls("SetLabelText", Concat(kOpeningLayer, "_Botton", row.label));
    // This has to be an ASSERT, because the next line indexes both calls and must not run when
    // there are fewer.
    ASSERT_THAT(Times(calls), ElementsAre(500 + row.delay, 1000 + row.delay));
    EXPECT_EQ((TextList{calls[0].args[0].String(), calls[1].args[0].String()}), row.texts);
  }
}

TEST_F(NewCards, AnExperienceCardCountsItsWorthUp) {
  const std::string number = kSeniorForm + "_SameExpCardAccess_Blacktucheng_Foodbotton_NumExp";
  // It is worth 1000, and 100 more for each level.
  const std::tuple<int, Text, TextList> kCases[] = {
      {1, "FirstExpCard", {"0", "250", "949", "1000"}},
      {11, "FirstExpCard", {"1000", "500", "1898", "2000"}},
      {70, "FirstExpCard", {"7900", "1975", "7497", "7900"}},
      {1, "", {"0", "250", "949", "1030"}},
      {70, "", {"7900", "7900", "7900", "7930"}},
  };
  for (const auto& [level, type, texts] : kCases) {
    Afresh(Concat(R"({"cards": {"3": {"owned": true, "exp": 30, "level": )", level, "}}}"));
    Send(UI_SHOW_EXP_CARD, {{"Card_ID", 3}, {"Type", type}});
    TextList shown;
    // 949 and 950 lie on either side of the jump from the running count to the final number.
    for (const Millis time : {0, 250, 949, 950}) {
      WaitUntil(time);
      shown.push_back(Look(number).text);
    }
    EXPECT_EQ(shown, texts);
  }
}

TEST_F(NewCards, TheExperiencePanelClosesAfterASecondAndAsksForNoCard) {
  World(R"({"texts": {"SameExpCard002": "Got {1}"}})");
  Holder(0, kMainForm + "_MonteCarloBG", kMainForm);
  Present({3, 1});
  const std::string shade = kSeniorForm + "_SameExpCardAccess_Blacktucheng";
  EXPECT_EQ(Look(shade + "_Title").text, "Got Manual");
  EXPECT_EQ(Look(shade + "_Foodbotton_Foodbotton").picture, "book");
  // The panel ignores input during its first second, so the tap and the back key at 999 must leave
  // it open. The same tap at 1000 closes it.
  WaitUntil(999);
  TapScreen();
  PressBackKey();
  WaitUntil(1000);
  EXPECT_TRUE(Exists(shade + "BelowTheBottom"));
  TapScreen();
  EXPECT_THAT(Look(kSeniorForm).children, IsEmpty());
  EXPECT_THAT(SentToUi(), ElementsAre(33309, 251, 41000, 41001, 41201));
  // Card 1 is still queued: unlike the tap that ends a reveal, closing this panel does not take
  // the next card.
  EXPECT_THAT(global::CURRENT_GET_CARD_LIST.Ids(), ElementsAre(1));
}

TEST_F(NewCards, TheOldBoxOpensForExperienceCardsAndCanBeSkipped) {
  UseOldTrigger(38, 45);
  UseOldTrigger(14, 43);
  Present({3, 1});
  EXPECT_EQ(Look(kCard + "_Head").scale_x, 35);
  EXPECT_TRUE(Exists(kOpeningLayer + "_closeiconBtnLeftdoor"));
  Settle();
  // The box can be closed from 4500 on, since its button is given its click event at that time.
  EXPECT_EQ(Only(Calls("SetUINodeEventId", kOpeningLayer + "_closeBtn")).time, 4500);
  Tap({990000, 590000});
  EXPECT_THAT(SentToUi(), ElementsAre(33309, 34502));

  // While this novice step is open the box comes without its _closeiconBtn, so it cannot be
  // skipped.
  OpenSteps({41022});
  Present({1});
  EXPECT_FALSE(Exists(kOpeningLayer + "_closeiconBtn"));
}

TEST_F(NewCards, TheOldRevealIsPlainerAndLeadsToTheCardsDetail) {
  UseOldTrigger(44, 46);
  UseOldTrigger(14, 43);
  World(
      R"({"package": "BBS_VERSION:GERMANY", "models": {"1": {"dialogue": {"1003": ["7#VOICE#Hi"]}}}})");
  Reveal();
  WaitUntil(2500);
  // This reveal prints the line as stored, marker included, where the newer one would show "Hi".
  EXPECT_EQ(Look(kLine).text, "7#VOICE#Hi");
  EXPECT_EQ(Pos("NarratorDialogue_Circle"), (Point2D{478000, 50000}));
  EXPECT_EQ(Pos(kBanner + "_GetGou").y, -20000);
  EXPECT_FALSE(Exists("NarratorDialogue_Circle_TypeButton"));
  Tap({850000, 500000});
  Settle();
  EXPECT_THAT(SentToUi(), ElementsAre(34890, 34860, 34501));
  EXPECT_TRUE(global::NEW_CARD_GET.Bool());
}

TEST_F(NewCards, EightCardsRiseAndFlyIntoTheFigure) {
  const std::string panel = kJuniorForm + "_CardCompoundOne";
  Holder(0, kJuniorForm + "_EnhanceCardBase", kJuniorForm);
  Send(UI_PLAY_ABSORPTION);
  EXPECT_FALSE(Exists(kJuniorForm + "_EnhanceCardBase"));
  // Card n has arrived by 750 + 50 * n, so card 1 by 800 and card 8 by 1150. Odd and even cards
  // mirror each other about x = 475000: 185000 and 765000 add up to 950000, as do 115000 and
  // 835000.
  const std::pair<int, Point2D> kArrivals[] = {
      {1, {185000, 400000}}, {2, {765000, 400000}}, {7, {115000, 130000}}, {8, {835000, 130000}}};
  for (const auto& [card, place] : kArrivals) {
    WaitUntil(750 + 50 * card);
    EXPECT_EQ(Pos(Concat(panel, "_NotRaise_", card)), place);
  }
  // The flashes are 425 ms apart, from 1350 to 4325. 200 ms after the last one the figure is still
  // swollen to 105, and by 4950 it is back at 100.
  WaitUntil(4525);
  EXPECT_EQ(Look(panel + "_MeiBase").scale_x, 105);
  EXPECT_THAT(Times(Created("tunkashouji")),
              ElementsAre(1350, 1775, 2200, 2625, 3050, 3475, 3900, 4325));
  EXPECT_THAT(Times(Calls("SetLive2dPhysicsAcceleration")), ElementsAre(600, 700, 900, 1000));
  EXPECT_EQ(Look(panel + "_NotRaise_7_suduxian").scale_x, -75);
  EXPECT_EQ(Look(panel + "_NotRaise_8_suduxian").rotation, 20);
  EXPECT_EQ(Look(panel + "_NotRaise_8").scale_x, 0);
  WaitUntil(4950);
  EXPECT_EQ(Look(panel + "_MeiBase").scale_x, 100);
}

TEST_F(NewCards, TheItemListShowsASingleItemOnlyWhenSwitchedOn) {
  World(
      R"({"funds": {"5": {"picture": "icon", "tags": [8]}}, "styles": {"8": {"tags": [8], "items": [
      {"mode": "EQULEVEL", "ratio": 2}, {"mode": "EQUTYPE", "picture": "a"}, {"mode": "EQUTYPE", "picture": "b"}]}}})");
  const std::string item = kItemListLayer + "_closeBtn_item1";
  Send(UI_SHOW_ITEM_LIST, {{"LIST", IdList{5}}});
  EXPECT_FALSE(Exists(kItemListLayer));

  SwitchTrigger(kModule, 30);
  // The switch is on now, but a list of two items still gets no item node here.
  Send(UI_SHOW_ITEM_LIST, {{"LIST", IdList{5, 5}}});
  EXPECT_FALSE(Exists(item));
  Send(UI_SHOW_ITEM_LIST, {{"LIST", IdList{5}}});
  Wait(2000);
  EXPECT_EQ(Pos(item), (Point2D{480000, 317000}));
  // Two EQUTYPE entries match and the later one, "b", is the picture shown. The level text "S2"
  // comes from the EQULEVEL ratio of 2.
  EXPECT_THAT(PicturesIn(item), ElementsAre("icon", "", "b"));
  EXPECT_EQ(Look(item + "_ItemLevelMapping").text, "S2");
  EXPECT_EQ(Pos(item + "_ItemType"), (Point2D{6000, 6000}));
  Tap(MiddleOf(Look(item)));
  EXPECT_THAT(Events(MOUSE_ITEM_DETAIL), SizeIs(1));
  // A tap in the corner misses the item and falls on the area behind it, which closes the list.
  Tap({1, 1});
  EXPECT_FALSE(Exists(kItemListLayer));
  EXPECT_THAT(SentToUi(), ElementsAre(33309, 42906, 44206));
}

TEST_F(NewCards, TheLevelUpPanelOpensOnlyWhenSwitchedOn) {
  World(R"({"storage": {"Sound": "On"}})");
  ClickNew(MOUSE_OPEN_LEVEL_UP);
  EXPECT_FALSE(Exists(kLevelUpPanel));

  SwitchRegistration(kModule, 2);
  ClickNew(MOUSE_OPEN_LEVEL_UP);
  Settle();
  // Which of the two sounds plays is not fixed, so the counts are added: exactly one of them may
  // be heard.
  EXPECT_EQ(Sounds("duoluo_chuchang").size() + Sounds("duoluo_jidi").size(), 1u);
  const Point2D first = Pos(Only(Created("kpxx-035")).subject);
  // Measured from the first picture rather than from the screen, so the check holds wherever the
  // pair is placed.
  EXPECT_EQ(Pos(Only(Created("kpxx-027")).subject), (Point2D{first.x + 265000, first.y - 165000}));
  EXPECT_THAT(Times(ActionsOn(Only(Created("kpxx-013")).subject)), ElementsAre(1000, 1000));
  EXPECT_EQ(Only(Removals(Only(Created("beihouguang")).subject)).time, 2300);
  TapScreen();
  EXPECT_THAT(Look(kJuniorForm).children, IsEmpty());
  EXPECT_THAT(SentToUi(), ElementsAre(41001));
}

}  // namespace
}  // namespace sortie::headless
