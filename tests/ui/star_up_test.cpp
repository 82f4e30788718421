// Raising a card by one star: the panel, the result and the formation slot.
#include "host/cards.h"
#include "protocol/relay_events.h"
#include "tests/ui/card_screens_fixture.h"

namespace sortie::headless {
namespace {

const std::string kBackdrop = kStarUpPanel + "_MaskBG";
const std::string kLeft = kBackdrop + "_ItemClickBottom1";
const std::string kRight = kBackdrop + "_ItemClickBottom2";
const std::string kConfirm = kLeft + "_EnhanceCost";
const std::string kResult = "StarUp_BackgroundPicture";
const std::string kSlot = "Main_InterfaceForm_lineup_OffensiveTeamTitle_AttackCard_4";

// A married card at generation 2 of 4. The player has 500 gold (11), 500 oil (12) and 3 medals
// (21).
constexpr Text kWorld = R"({
    "cards": {"1": {"generation": 2, "level": 20, "faculty_levels": {"20": 1}, "traits": {"10": 5},
                    "evolution": [7, 8], "attributes": {"2": 10, "6": [9, 9, 8], "0": [1, 7, 9], "7": [1, 6, 8]}}},
    "trains": {"8": {"demands": [{"faculty": 1, "value": 20}],
                     "costs": [{"fund": 21, "value": 2}, {"fund": 11, "value": 400}]}},
    "funds": {"11": {"name": "Gold", "type": 4, "amount": 500, "picture": "gold"},
              "12": {"name": "Oil", "amount": 500},
              "21": {"name": "Medal", "type": 5, "amount": 3, "picture": "medal", "tags": [8]}},
    "styles": {"8": {"tags": [8], "items": [{"mode": "EQUTYPE", "picture": "quality"}]}},
    "texts": {"UpStars001": "{1} to {2}", "ScienceHint001": "{1} {2}", "EvolutionInfo002": "{1} needs {2}",
              "EvolutionInfo005": "Not {1}", "OrzAskRaise006": "Your ", "DengjiShangxian001": "Cap",
              "TankLevelup003": "Third", "TankLevelup009": "Ninth", "TankLevelup010": ":"}})";

using CostList = std::vector<std::pair<Fund, double>>;

// The constructor loads kWorld, so each test starts from an affordable raise: 400 of 500 gold, 2
// of 3 medals, and level 20 against a demand of 20. Later World calls lay a partial document over
// it, and what they do not mention stays in place.
class StarUp : public CardScreensTest {
 protected:
  StarUp() { World(kWorld); }

  static void Open() { ClickNew(MOUSE_OPEN_STAR_UP, {{"Card_ID", 1}}); }
  // Replaces the whole cost list of train 8 and also writes the card's level, while the demand for
  // level 20 stays. The default level meets that demand and 19 misses it by one. The order of the
  // list matters, because node names such as _Material2 and _MoneyBT2 are numbered from it.
  static void Costs(const CostList& costs, int level = 20) {
    std::string entries;
    for (const auto& [fund, amount] : costs) {
      entries +=
          Concat(entries.empty() ? "" : ",", R"({"fund":)", fund, R"(,"value":)", amount, "}");
    }
    World(Concat(R"({"trains": {"8": {"costs": [)", entries, R"(]}}, "cards": {"1": {"level":)",
                 level, "}}}"));
  }
  // Gives MOUSE_NONE when the control has no click event, so a test can tell an unarmed control
  // from one armed with another event.
  static Id ConfirmEvent() { return ValueOr(Look(kConfirm).events, kClick, MOUSE_NONE); }
};

TEST_F(StarUp, ThePanelShowsCostsAndGains) {
  Holder(0, kJuniorForm + "_Telex", kJuniorForm);
  Open();
  Wait(300);
  EXPECT_FALSE(Exists(kJuniorForm + "_Telex"));
  EXPECT_EQ(Pos(kLeft), (Point2D{375000, 300000}));
  EXPECT_EQ(Pos(kRight), (Point2D{676000, 300000}));
  EXPECT_EQ(Look(kLeft + "_TitleBottom_EnhanceText").text, "Ada to 3");
  // Generation 2 of 4 gives two tkdm-001 and two tkdm-003. In the row after the raise, the third
  // star is tkdm-002, which marks the one about to be won.
  EXPECT_THAT(PicturesIn(kLeft + "_TitleBottom_textTR1"),
              ElementsAre("tkdm-001", "tkdm-001", "tkdm-003", "tkdm-003"));
  EXPECT_THAT(PicturesIn(kLeft + "_EnhanceArrow_textTR2"),
              ElementsAre("tkdm-001", "tkdm-001", "tkdm-002", "tkdm-003"));
  // The quality picture comes from style 8, which shares tag 8 with the medal.
  EXPECT_THAT(PicturesIn(kLeft + "_EnhanceDescriptionBottom_Material1"),
              ElementsAre("sd-020", "medal", "quality"));
  EXPECT_FALSE(Exists(kLeft + "_EnhanceRedWarning"));
  EXPECT_EQ(Look(kConfirm + "_CostNum").text, "400");
  EXPECT_EQ(Look(kConfirm + "_CostNum").colour, "IC_003");
  EXPECT_EQ(global::ENHANCE_PRODUCE_LINE.Get(), 0);

  // The number is the place in the cost list, not a count of money costs: the medal is first and
  // gets no balance, gold is second.
  EXPECT_FALSE(Exists(kBackdrop + "_MoneyBT1"));
  EXPECT_EQ(Pos(kBackdrop + "_MoneyBT2"), (Point2D{0, 470000}));
  EXPECT_EQ(Look(kBackdrop + "_MoneyBT2_Text").text, "Your Gold");

  EXPECT_EQ(Look(kRight + "_LvUpBefore").text, "55");
  EXPECT_EQ(Look(kRight + "_LvUpAfter").text, "75");
  const std::string row = kRight + "_NewAttriBase_";
  // Only attributes that rise from generation 2 to 3 get a row. Attribute 2 is a flat 10 and
  // attribute 6 falls from 9 to 8, so both are left out. Attribute 0 is [1, 7, 9], read by
  // generation, which gives 7 and 9 in row 3.
  EXPECT_FALSE(Exists(row + "1") || Exists(row + "2"));
  EXPECT_EQ(Look(row + "3_Name").text, "Third:");
  EXPECT_EQ(Look(row + "3_Attri").text, "7");
  EXPECT_EQ(Look(row + "3_AttriEatAfter").text, "9");
  // Row 9 is the second of the two rows listed; its name keeps the attribute's own number although
  // the rows between are absent.
  EXPECT_EQ(Pos(row + "9").y, Pos(kRight + "_LvWord").y - 80000);

  PressBackKey();
  EXPECT_FALSE(Exists(kStarUpPanel));
  EXPECT_THAT(SentToUi(), ElementsAre(41000, 41001));
}

TEST_F(StarUp, StarsAndLevelCapFollowTheMarriage) {
  // Marriage is the value under faculty 20. kWorld has 1, which gives four stars and a cap of 75;
  // 0 gives two stars and 70, and 2 leaves nothing further to show.
  const std::tuple<int, std::size_t, Text> kCases[] = {{0, 2, "70"}, {2, 0, ""}};
  for (const auto& [marriage, stars, cap] : kCases) {
    World(Concat(R"({"cards": {"1": {"faculty_levels": {"20": )", marriage, "}}}}"));
    Open();
    EXPECT_THAT(Look(kLeft + "_TitleBottom_textTR1").children, SizeIs(stars));
    EXPECT_EQ(Look(kRight + "_LvUpAfter").text, cap);
  }
}

TEST_F(StarUp, OneMetMoneyCostArmsTheControlWhateverTheMaterials) {
  // Against 3 medals, 500 gold and 500 oil, the second medal cost and the gold are short. Oil is
  // met exactly, and that alone is enough to bind 15101.
  Costs({{21, 3}, {21, 5}, {21, 1}, {11, 900}, {12, 500}});
  Open();
  EXPECT_EQ(ConfirmEvent(), 15101);
  EXPECT_EQ(Look(kConfirm + "_CostNum").colour, "IC_024");
  EXPECT_FALSE(Exists(kBackdrop + "_MoneyBT5"));
  const std::string material = kLeft + "_EnhanceDescriptionBottom_Material";
  EXPECT_EQ(Look(material + "Text1").colour, "");
  EXPECT_EQ(Look(material + "Text2").colour, "IC_024");
  EXPECT_EQ(Look(material + "Text2").text, "3/5");
  // The third material starts a new row: it goes back 140000 in x and down 75000 in y from the
  // second.
  EXPECT_EQ(Pos(material + "2").x - Pos(material + "3").x, 140000);
  EXPECT_EQ(Pos(material + "2").y - Pos(material + "3").y, 75000);

  Click(kConfirm);
  Settle();
  // The click does send the training request, so the refusal happens in the host and not in the
  // control.
  EXPECT_THAT(Events(CARD_TRAIN_FACULTY), SizeIs(1));
  EXPECT_FALSE(Exists(kResult)) << "the host refuses what cannot be paid";

  // With no money cost at all the control stays unarmed and empty, even though the 3 medals are
  // met exactly.
  Costs({{21, 3}});
  Open();
  EXPECT_EQ(ConfirmEvent(), MOUSE_NONE);
  EXPECT_THAT(Look(kConfirm).children, IsEmpty());
}

TEST_F(StarUp, TheControlTellsWhatIsMissing) {
  // The gold is met exactly here, so the level of 19 is the only thing missing and the toast
  // speaks of the card.
  Costs({{11, 500}}, 19);
  Open();
  EXPECT_EQ(Look(kLeft + "_EnhanceRedWarning_WarningText").text, "Ada needs 20");
  Click(kConfirm);
  EXPECT_EQ(Only(Events(UI_SHOW_TOAST)).params["Client_Hint"], "Not Ada");

  // Each short cost gets its own toast with the shortfall: 1000 - 500 = 500 gold and 5 - 3 = 2
  // medals. The met cost of 3 medals is passed over, and the level, though still 19, adds no
  // toast. The second toast comes 100 after the first, so Settle has to run before they are
  // counted.
  Costs({{11, 1000}, {21, 3}, {21, 5}}, 19);
  Open();
  ForgetTimeline();
  Click(kConfirm);
  Settle();
  const Entries toasts = Events(UI_SHOW_TOAST);
  ASSERT_THAT(Times(toasts), ElementsAre(0, 100));
  EXPECT_EQ(toasts[0].params["Client_Hint"], "Gold 500");
  EXPECT_EQ(toasts[1].params["Client_Hint"], "Medal 2");
}

TEST_F(StarUp, TheResultListsWhatRoseAndClosesBothPanels) {
  Open();
  ForgetTimeline();
  Click(kConfirm);
  EXPECT_EQ(GetCardGeneration(1), 3);
  // The confirm leaves the card's id in both globals. CARD_SHENGXING is what the formation slot
  // later compares with its own card, and Cardshuxing, the snapshot of the old attributes, is back
  // at 0 once the result has used it.
  EXPECT_EQ(global::ENHANCE_MAIN_CARD.Get(), 1);
  EXPECT_EQ(global::CARD_SHENGXING.Get(), 1);
  EXPECT_EQ(global::Cardshuxing.Get(), 0);
  EXPECT_THAT(SentToUi(), ElementsAre(201, 34020, 1704, 36807, 34890, 44101, 34021));
  EXPECT_THAT(Achievements(), ElementsAre("TARVELLO_057 1/1"));
  EXPECT_THAT(PicturesIn("Level_upBottomBorder_textTR"),
              ElementsAre("tkdm-001", "tkdm-001", "tkdm-001", "tkdm-003"));

  // One millisecond before the result can be closed: the close button is still absent at 3199, and
  // the back key works at 3200.
  WaitUntil(3199);
  EXPECT_EQ(Look(kResult + "_shuxing1").picture, "kpxx-034");
  EXPECT_EQ(Look(kResult + "_shuxingText2").text, "Ninth:");
  EXPECT_EQ(Look(kResult + "_weishengjishuxingzhi2").text, "6");
  EXPECT_EQ(Look(kResult + "_shengjihouishuxingzhi2").text, "8");
  EXPECT_FALSE(Exists(kResult + "_shuxing3"));
  EXPECT_EQ(Pos(kResult + "_shuxing1").y - Pos(kResult + "_shuxing2").y, 40000);
  // Each piece is hidden at 0 and shown at its own time. The second line follows the first, and
  // its pieces from the text onwards are 8 apart, from 908 to 932.
  const std::pair<Text, Millis> kAppearances[] = {{"_shuxing1", 800},
                                                  {"_shuxingText2", 908},
                                                  {"_weishengjishuxingzhi2", 916},
                                                  {"_ThirdPromote2", 924},
                                                  {"_shengjihouishuxingzhi2", 932}};
  for (const auto& [piece, time] : kAppearances) {
    EXPECT_THAT(Times(Calls("SetVisible", kResult + piece)), ElementsAre(0, time));
  }
  EXPECT_EQ(Only(ActionsOn(kResult + "_SecondPromote2")).time, 350);
  EXPECT_EQ(Pos(kJuniorForm + "_RoundStarlizi"), (Point2D{687000, 30000}));
  EXPECT_EQ(Only(Calls("SetParticleSystemStop")).time, 3000);
  EXPECT_FALSE(Exists(kResult + "FullTransparentCloseButton"));

  WaitUntil(3200);
  ForgetTimeline();
  PressBackKey();
  EXPECT_THAT(Look(kJuniorForm).children, IsEmpty());
  EXPECT_THAT(SentToUi(), ElementsAre(34501, 41001));
  EXPECT_EQ(Only(Events(UI_OPEN_CARD_DETAIL)).params["Card_ID"], 1);
}

TEST_F(StarUp, AResultWithoutASnapshotShowsNoRise) {
  // Sent directly, with no confirm before it, so there is no snapshot to compare with and the card
  // is still at generation 2. That is why the achievement differs from the one earned at
  // generation 3.
  Send(UI_CARD_STAR_UP_RESULT, {{"Card_ID", 1}});
  EXPECT_FALSE(Exists(kResult + "_shuxing1"));
  EXPECT_THAT(Achievements(), ElementsAre("TARVELLO_009 1/1"));

  // The snapshot's 10 and 9 equal attributes 2 and 6 at generation 2, while its 0 is below
  // attribute 0's 7, so one line appears. Attribute 7 has no entry in the snapshot and gets no
  // line.
  World(R"({"package": "ATTRI_EXTRA_MODE:ON", "globals": {"Cardshuxing": [10, 9, 0]}})");
  Send(UI_CARD_STAR_UP_RESULT, {{"Card_ID", 1}});
  EXPECT_EQ(Look(kResult + "_shuxingText1").text, "Third");
  EXPECT_FALSE(Exists(kResult + "_shuxing2"));
}

TEST_F(StarUp, TheSlotsBarShowsWhatTheLevelWithholds) {
  struct Piece {
    std::string picture;
    double length, end;
    bool operator==(const Piece&) const = default;
  };
  // Tone above 100 fills the bar a second time: 180 less 20 is 160, shown as 60. When the withheld
  // part crosses 100 it is split: for 130 less 50, 30 comes off the upper round and 20 off the
  // lower, leaving 80. For 114 less 14 nothing remains for the lower round, yet its piece is 2
  // long, so the upper one is 12 and the value 98. The value is not held at zero, as 20 less 30
  // shows.
  const struct {
    double tone, withheld, value;
    std::vector<Piece> pieces;
    bool alarm;
  } kCases[] = {
      {180, 20, 60, {{"xztk-004", 20, 84000}}, false},
      {100, 0, 0, {{"xztk-004", 0, 4000}}, false},
      {130, 50, 80, {{"xztk-004", 30, 36000}, {"xztk-003", 20, 104000}}, true},
      {114, 14, 98, {{"xztk-004", 12, 18000}, {"xztk-003", 2, 104000}}, true},
      {100, 10, 90, {{"xztk-003", 10, 105000}}, true},
      {20, 30, -10, {{"xztk-003", 30, 25000}}, true},
  };
  for (const auto& row : kCases) {
    // CARD_SHENGXING has to match the Card_ID kept on the slot or nothing is drawn. CURRENT_PASSID
    // picks level 5, whose tone is the amount withheld.
    Afresh(Concat(
        R"({"globals": {"CARD_SHENGXING": 1, "CURRENT_PASSID": 5}, "formations": {"2": {"cards": [1, 2]}},
        "cards": {"1": {"tone": )",
        row.tone, R"(}}, "levels": {"5": {"tone": )", row.withheld, "}}}"));
    Holder(0, kSlot, kMainForm).Keep("Card_ID", 1);
    Send(UI_REFRESH_FORMATION_SLOT);
    const SceneNode& bar = Look(kSlot + "_TiredBase");
    std::vector<Piece> pieces;
    for (const SceneNode* piece : bar.children)
      pieces.push_back({piece->picture, piece->scale_x, piece->x});
    EXPECT_EQ(bar.percent, row.value) << row.tone;
    EXPECT_EQ(bar.picture, row.alarm ? "xztk-003" : "xztk-004") << row.tone;
    EXPECT_TRUE(pieces == row.pieces) << row.tone;
    EXPECT_EQ(Exists(kSlot + "AlarmBottom"), row.alarm) << row.tone;
  }
}

TEST_F(StarUp, OnlyTheCardsSlotIsRedrawnAndOnlyARoleHasStars) {
  // Swaps the final 4 for a 6, which works only while the slot number is a single digit.
  const std::string other = kSlot.substr(0, kSlot.size() - 1) + "6";
  Holder(0, kSlot, kMainForm).Keep("Card_ID", 1);
  Holder(0, other, kMainForm).Keep("Card_ID", 3);
  global::CARD_SHENGXING.Set(1);
  Send(UI_REFRESH_FORMATION_SLOT);
  EXPECT_THAT(Look(other).children, IsEmpty());
  EXPECT_EQ(Look(kSlot + "_TiredBase_head_4").picture, "head");
  EXPECT_EQ(Look(kSlot + "_TiredBase_organizeshuxing_4").picture, "class");
  EXPECT_EQ(Look(kSlot + "_LV").text, "20");
  EXPECT_EQ(Look(kSlot + "_Icon_TankRank").picture, "badge");
  EXPECT_THAT(PicturesIn(kSlot + "_Icon_textTR"),
              ElementsAre("zdjs-049", "zdjs-049", "zdjs-051", "zdjs-051"));

  // Naming card 3 makes the same event draw the other slot, this time with a name but without the
  // icon that carries the stars.
  global::CARD_SHENGXING.Set(3);
  Send(UI_REFRESH_FORMATION_SLOT);
  EXPECT_EQ(Look(other + "_TankStartname").text, "Manual");
  EXPECT_FALSE(Exists(other + "_Icon"));
}

TEST_F(StarUp, TheOldPanelJudgesByTheLastMaterialAndItsMoney) {
  UseOldTrigger(36, 49);
  // Gold at 900 passes when there is no material. Otherwise the last material counts and earlier
  // ones do not: 5 medals then 1 passes. In the lists of four, oil decides and gold is ignored, so
  // 900 gold with 1 oil gives 15101, and 1 gold with 900 oil gives 15105.
  const std::pair<CostList, Id> kCases[] = {
      {{{11, 900}}, 15101},
      {{{21, 5}, {11, 1}}, 15105},
      {{{21, 5}, {21, 1}, {11, 900}, {12, 1}}, 15101},
      {{{21, 1}, {21, 1}, {11, 1}, {12, 900}}, 15105},
  };
  for (const auto& [costs, event] : kCases) {
    Costs(costs);
    Open();
    EXPECT_EQ(ConfirmEvent(), event);
  }
  EXPECT_FALSE(Exists(kBackdrop + "_MoneyBT3"));
  EXPECT_EQ(Look(kRight + "_LvWord").text, "Cap：");
  // The card is married here, yet the cap is the 70 that the other panel shows only for marriage
  // 0.
  EXPECT_EQ(Look(kRight + "_LvUpAfter").text, "70");
  EXPECT_THAT(SentToUi(), IsEmpty());
}

TEST_F(StarUp, TheOldResultIsSilentAndWider) {
  UseOldTrigger(39, 47);
  UseOldTrigger(40, 48);
  World(R"({"cards": {"1": {"faculty_levels": {"20": 0}}}})");
  // The panel is never opened, so the rises listed below do not depend on it. The result draws
  // four stars even at marriage 0, where the panel draws two.
  ClickNew(MOUSE_STAR_UP_CONFIRM, {{"Card_ID", 1}});
  Settle();
  EXPECT_EQ(global::ENHANCE_MAIN_CARD.Get(), Box());
  EXPECT_THAT(SentToUi(), ElementsAre(201, 34020, 1704, 34021));
  EXPECT_EQ(Pos(kResult + "_shuxing1").y - Pos(kResult + "_shuxing2").y, 52000);
  EXPECT_THAT(Look("Level_upBottomBorder_textTR").children, SizeIs(4));
}

}  // namespace
}  // namespace sortie::headless
