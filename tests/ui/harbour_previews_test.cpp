/*
 * Checks the two previews that the harbour shop opens, one for cards and one for items or
 * experience. Open puts a single offer in the shop and clicks its cell, whereas PreviewAward sends
 * the card click with a Type1, as another screen would, and the buy buttons are then hidden. Many
 * tests change the world and open the preview again, relying on World to merge and on the popup to
 * be drawn anew.
 */
#include "tests/ui/harbour_fixture.h"

namespace sortie::headless {
namespace {

class HarbourPreviews : public HarbourTest {
 protected:
  // Built from a constant of the base class. The header is included first, so that constant is
  // already initialised here.
  static inline const std::string kFrame = kCardPopup + "_dadikuang2";
  static inline const std::string kPortrait = kItemPopup + "_MaskBG_RuanMei";

  // The offer becomes rule 101. The default price equals the 100 silver in stock, so a price of
  // 101, or one silver less, turns it into a shortage.
  static void Open(Text awards, double price = 100) {
    Offer(1, awards, price);
    Enter();
    Click(Cell(1));
  }
  static void PreviewAward() {
    ClickNew(MOUSE_CARD_INFO, {{"HarbourCard", 61}, {"Type1", "Chapter"}});
  }
  static std::string Slot(Id index) { return Concat(kCardPopup, "_zhuangbei", index); }

  // Slot 1 is open and can be filled, 2 is locked but holds an item, 3 needs no unlocking and
  // holds an item without a level, 4 opens beyond the card's stars, and tag 505 is no slot.
  static void AddSlots() {
    // Trains with tag 1502 unlock a slot at the generation they demand, and those with 1503 award
    // the item for it. The slot tags 501 to 504 tie the two together. Train 12 serves both 502 and
    // 503, but for slot 3 the later train 13 takes over.
    World(R"({
      "cards": {"61": {"tags": [501, 502, 504, 503, 505]}},
      "funds": {"43": {"picture": "rope"}},
      "styles": {
        "1": {"tags": [501], "items": [{"mode": "EQU", "ratio": 1, "text": "Gun"}]},
        "2": {"tags": [502], "items": [{"mode": "EQU", "ratio": 9}, {"mode": "EQU", "ratio": 2}]},
        "3": {"tags": [503], "items": [{"mode": "EQU", "ratio": 3}]},
        "4": {"tags": [504], "items": [{"mode": "EQU", "ratio": 4}]},
        "5": {"tags": [505], "items": [{"mode": "EQU", "ratio": 0}]},
        "6": {"tags": [501, 505], "items": [{"mode": "EQUIP_TAG", "sub_tag": 4100}, {"mode": "EQU", "ratio": 5}]},
        "64398001": {"tags": [501, 502]}},
      "trains": {
        "1": {"tags": [501, 1502], "demands": [{"card": 0, "generation": 1}]},
        "2": {"tags": [502, 1502], "demands": [{"card": 0, "generation": 2}]},
        "4": {"tags": [504, 1502], "demands": [{"card": 0, "generation": 3}]},
        "11": {"tags": [501, 1503], "demands": [{"fund": 8, "value": 99}], "awards": [{"fund": 43}]},
        "12": {"tags": [502, 503, 1503], "awards": [{"fund": 41}]},
        "13": {"tags": [503, 1503], "awards": [{"fund": 43}]}}})");
  }
};

TEST_F(HarbourPreviews, AnItemShowsTheAttributesAndTalentOfItsCard) {
  Open(kItem);
  const double without_rows = Pos(kItemCard + "_Text2").y;
  EXPECT_FALSE(Exists(kItemCard + "_AttriBase1"));
  // Style 4100 lists the levels 1 and 3, and the last one counts.
  EXPECT_EQ(Look(kItemCard + "_Mapping_ItemLevelMapping").text, "S3");
  EXPECT_EQ(Look(kItemCard + "_Buy_Word").colour, "");

  // Tag 600 joins the item to card 61, which supplies the attributes, the talent and the head.
  // Silver falls to 99, one short of the price.
  World(R"({"funds": {"41": {"tags": [84, 600]}, "1": {"amount": 99}},
            "cards": {"61": {"tags": [600], "attributes": {"1": 9, "0": 12, "3": -5, "7": 4},
                             "talents": {"2": {"0": 70}}}},
            "faculties": {"70": {"description": "Keen_Eye"}},
            "texts": {"TankNature004": "Speed", "StampInfo006": "{1}|{2}|{3}", "ItemBagText001": "Own {1}"}})");
  Click(Cell(1));
  // The number is what the player owns, not the 3 that the offer contains.
  EXPECT_EQ(Look(kItemCard + "_Num").text, "Own 2");
  EXPECT_EQ(Look(kItemCard + "_AttriBase1_AttriIcon").picture, "kpxx-034");
  EXPECT_EQ(Look(kItemCard + "_AttriBase2_AttriText").text, "Speed:");
  EXPECT_EQ(Look(kItemCard + "_AttriBase2_AttriNum").colour, "IC_024");
  // Three of the four attributes get a line. They stand two to a row, so the third starts a new
  // row under the first, and the text below moves by 2 * 32000.
  EXPECT_EQ(Pos(kItemCard + "_AttriBase3").x, Pos(kItemCard + "_AttriBase1").x);
  EXPECT_FALSE(Exists(kItemCard + "_AttriBase4"));
  EXPECT_EQ(Pos(kItemCard + "_Text2").y, without_rows - 2 * 32000);
  // The underscore in the description separates the talent's name from its text.
  EXPECT_EQ(Look(kItemCard + "_DescriptionBottom_Text").text, "djbb-013a|Keen|Eye");
  EXPECT_EQ(Look(kItemCard + "_Mapping_ItemMapping_Wuzhuang").picture, "head-61");
  EXPECT_EQ(Look(kItemCard + "_Buy_Word").colour, "IC_024");
  EXPECT_EQ(Look(kItemCard + "_Buy").data["HarbourProduce"], 101);
}

TEST_F(HarbourPreviews, AnotherScreensItemIsNotForSaleAndANamelessOneOpensNothing) {
  // Fund 49 has no name, so no popup opens, yet the sending node is still recorded in
  // CURRENT_BUY_BUTTON.
  ClickNew(MOUSE_ITEM_INFO, {{"HarbourItem", 49}}, "nameless");
  EXPECT_FALSE(Exists(kItemPopup));
  EXPECT_EQ(global::CURRENT_BUY_BUTTON.String(), "nameless");
  ClickNew(MOUSE_ITEM_INFO, {{"HarbourItem", 41}, {"Type1", "Chapter"}});
  EXPECT_EQ(Look(kItemPopup).z, 620);
  for (const Text piece : {"_MeiBase", "_BuyBottom", "_ItemClickBottom1_Buy"})
    EXPECT_FALSE(Look(kItemPopup + "_MaskBG" + piece).visible) << piece;
  PressBackKey();
  EXPECT_FALSE(Exists(kItemPopup));
  EXPECT_THAT(BackStack(), IsEmpty());
}

TEST_F(HarbourPreviews, TheFavouritePresentsItemsButNotExperience) {
  const std::string favourite = EncryptDataToHexString(62);
  // The stored favourite, card 62, is shown for an item, while experience shows card 61, the
  // leader of the formation. A stored text that cannot be decoded also falls back to the leader.
  // With neither a leader nor a favourite, the owned card 62 appears.
  const struct {
    Text good, formation, stored;
    Model shown;
  } cases[] = {
      {kItem, "61", favourite, 62},
      {kExperience, "61", favourite, 61},
      {kItem, "61", "not hex", 61},
      {kItem, "", "", 62},
  };
  for (const auto& row : cases) {
    // The difference is the index of the case. It works because `row` is a reference into the
    // array, not a copy.
    SCOPED_TRACE(&row - cases);
    Restart();
    World(Concat(
        R"({"cards": {"62": {"owned": true}, "69": {"owned": true}}, "system": {"account": "7"},
                     "formations": {"2": {"cards": [)",
        row.formation, R"(]}}, "storage": {"AREA_CODE": "eu", "HeartSaveData_eu_7": ")", row.stored,
        R"("}})"));
    Open(row.good);
    EXPECT_EQ(Only(Calls("CreateHeadRole2", kPortrait)).args[1], row.shown);
  }

  // A favourite that is gone gives way to the leader, of whom an experience card is only a head.
  World(Concat(R"({"cards": {"62": {"owned": false}}, "formations": {"2": {"cards": [69]}},
                   "storage": {"HeartSaveData_eu_7": ")",
               favourite, R"("}})"));
  Click(Cell(1));
  EXPECT_EQ(Look(kPortrait).picture, "head-69");
}

TEST_F(HarbourPreviews, ExperienceIsBoughtFromItsOwnOffer) {
  Open(R"([{"craft": 18505, "value": 40}])");
  EXPECT_EQ(Look(kItemCard + "_Mapping_EXPNUM").text, "40");
  Click(kItemCard + "_Buy");
  EXPECT_THAT(Orders(), ElementsAre(101));
  // Buying has closed the popup and its back entry, which leaves the shop's own.
  EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));

  SwitchTrigger(kModule, 143, false);
  SwitchTrigger(kModule, 103);
  ClickNew(MouseEventId{14219});
  // The popup now gets a title, but opening it this way adds nothing to the back stack.
  EXPECT_NE(Look(kItemPopup + "_MaskBG_BuyBottom_Title").text, "");
  EXPECT_THAT(BackStack(), SizeIs(1));
}

TEST_F(HarbourPreviews, AnExperienceCardWithAnyKindWordHasNoHeaderOrButtons) {
  World(R"({"texts": {"NavalPort010": "en-"}})");
  Open(kExperienceCard);
  EXPECT_EQ(Look(kCardPopup + "_Tankshuxing").text, "Buy Manual");
  // The text NavalPort010 is put in front of the flag's picture name.
  EXPECT_EQ(Look(kFrame + "_sign").picture, "en-flag");
  EXPECT_EQ(Look(kFrame + "_NumExp").text, "500");
  EXPECT_EQ(global::CARD_ATTRIFORM.Int(), 69);
  // Once the click carries a Type1, the header and buttons are left out, and just the close button
  // and the frame remain.
  ClickNew(MOUSE_EXP_CARD_INFO, {{"HarbourCard", 69}, {"Type1", ""}});
  EXPECT_THAT(GetNodeAllChildren(kCardPopup, false),
              ElementsAre(kCardPopup + "_CloseButton", kFrame));
}

TEST_F(HarbourPreviews, ACardShowsItsFirstGenerationButItsLastTalents) {
  World(R"({
    "cards": {"61": {"attributes": {"3": [7, 9]}, "traits": {"1": [1, 0], "2": [0, 9], "3": 10},
                     "style": [{"mode": "NICK_NAME", "text": "Bram"}, {"mode": "NICK_NAME", "text": "B"}]}},
    "traits": {"1": {"tags": [130, 71]}, "2": {"tags": [130]}, "3": {"tags": [130]}},
    "styles": {"71": {"tags": [71], "items": [{"mode": "CAIYI"}, {"mode": "CAIYI", "picture": "cook", "text": "Cooking"}]}},
    "texts": {"TankTeam004": "Speed"}})");
  // A price of 101 is one more than the silver in stock, hence the colour of the buy word below.
  Open(kRoleCard, 101);
  EXPECT_EQ(Look(kCardPopup).z, 620);
  EXPECT_EQ(Look(kCardPopup + "_Tankshuxing").text, "Buy Bramble");
  // The first of two nicknames is used, whereas for the trait's style the later entry gives the
  // picture and text.
  EXPECT_EQ(Look(kFrame + "_NakeName").text, "Bram");
  EXPECT_EQ(Look(kCardPopup + "_zhongtandikuang").picture, "race-1");
  EXPECT_EQ(Look(kCardPopup + "_tankzhengcetu").picture, "");
  EXPECT_EQ(Look(kCardPopup + "_shuxingText4").text, "Speed");
  // Attribute 3 has the values 7 and 9 by generation, and the first is shown. Its nodes and text
  // are numbered one higher, as 4.
  EXPECT_EQ(Look(kCardPopup + "_shuxingzhi4").text, "7");
  EXPECT_EQ(Pos(kCardPopup + "_shuxing4").y, Pos(kCardPopup + "_shuxing1").y);
  EXPECT_FALSE(Exists(kCardPopup + "_shuxing9_jutishuxing"));
  EXPECT_EQ(Look(kFrame + "_blackpic_Caiyi0_caiyiword").text, "Cooking");
  EXPECT_EQ(Look(kFrame + "_blackpic_Caiyi0_Level").picture, "kpxx-091");
  EXPECT_EQ(Look(kFrame + "_blackpic_Caiyi1_Level").picture, "");
  EXPECT_EQ(Look(kFrame + "_blackpic_Caiyi1").picture, "");
  EXPECT_EQ(Look(kCardPopup + "_Buy_Word").colour, "IC_024");
  EXPECT_EQ(ClickOf(kCardPopup + "_Buy"), 14215);
}

TEST_F(HarbourPreviews, WithoutLabelsACardOffersTheDetailPopup) {
  World(R"({"package": "ATTRI_EXTRA_MODE:ON", "texts": {"TankEngTeam009": "Luck"}})");
  PreviewAward();
  EXPECT_EQ(Look(kCardPopup + "_Tankshuxing").text, "Bramble");
  EXPECT_FALSE(Look(kCardPopup + "_Buy").visible || Look(kCardPopup + "_Nobuy").visible);
  EXPECT_FALSE(Exists(kCardPopup + "_shuxingText1"));
  Click(kCardPopup + "_shuxing9_jutishuxing");
  EXPECT_EQ(Look(kCardPopup + "_EngMaskBG_jutidikuang_shuxingText9").text, "Luck");
  // The back key closes the detail popup alone and leaves the card under it open.
  PressBackKey();
  EXPECT_FALSE(Exists(kCardPopup + "_EngMaskBG"));
  EXPECT_TRUE(Exists(kCardPopup));
  EXPECT_THAT(Events(UI_POP_BACK_BUTTON), IsEmpty());
}

TEST_F(HarbourPreviews, EachSlotStandsOnItsOwnTrainsAndItem) {
  AddSlots();
  PreviewAward();
  // Card 61 has rarity 3, which shows slots up to generation 2, so slot 4 with its demand of 3 is
  // missing.
  EXPECT_THAT(Created("tkyl-002"), SizeIs(3));
  EXPECT_EQ(ClickOf(Slot(1)), 11516);
  EXPECT_TRUE(Exists(Slot(1) + "_GreenSpot"));
  EXPECT_EQ(Look(Slot(1) + "_TypeText").text, "Gun");
  EXPECT_EQ(Events(UI_DRAW_ITEM_FRAME).front().params["Item"], 4294967295);

  EXPECT_EQ(ClickOf(Slot(2)), 13403);
  EXPECT_EQ(Look(Slot(2)).data["NeedStep"], 2);
  // The level comes from fund 41, the item that train 12 awards.
  EXPECT_EQ(Look(Slot(2)).data["ItemLevelMapping"], "S3");
  EXPECT_EQ(Look(Slot(2) + "_TypeIcon_ItemType").picture, "optics");

  EXPECT_FALSE(Look(Slot(3)).data.Has("NeedStep"));
  EXPECT_EQ(Look(Slot(3)).data["ItemLevelMapping"], "");
  EXPECT_EQ(Look(Slot(3)).data["CardTrain"], 13);

  // Without an award the slot holds no item, and its click changes to a different event.
  World(R"({"trains": {"12": {"awards": []}}})");
  PreviewAward();
  EXPECT_EQ(ClickOf(Slot(2)), 11517);
  // For a newly received card slots 1 and 2 can no longer be clicked and the green spot goes,
  // while the item in slot 3 can still be opened.
  global::NEW_CARD_GET.Set(true);
  PreviewAward();
  EXPECT_THAT((IdList{ClickOf(Slot(1)), ClickOf(Slot(2)), ClickOf(Slot(3))}),
              ElementsAre(-1, -1, 13403));
  EXPECT_FALSE(Exists(Slot(1) + "_GreenSpot"));
}

TEST_F(HarbourPreviews, TheRarityDecidesUpToWhichGenerationSlotsAreShown) {
  AddSlots();
  // Slot 3 needs no unlocking; slots 1, 2 and 4 open at generations 1, 2 and 3.
  const std::pair<int, IdList> kCases[] = {
      {1, {1, 3}}, {2, {1, 3}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {5, {3}}};
  for (const auto& [rarity, slots] : kCases) {
    World(Concat(R"({"cards": {"61": {"rarity": )", rarity, "}}}"));
    PreviewAward();
    IdList shown;
    for (Id index = 1; index <= 4; ++index) {
      if (Exists(Slot(index))) shown.push_back(index);
    }
    EXPECT_EQ(shown, slots) << rarity;
  }
}

TEST_F(HarbourPreviews, FeaturesAndAmmunitionAreListedOnce) {
  World(R"({
    "cards": {"61": {"trains": {"3": [30], "5": [50, 51]}, "talents": {"3": {"2": 72, "3": 73}}}},
    "trains": {"30": {"trends": [2, 3]}, "50": {"demands": [{"craft": 9}]}, "51": {"demands": [{"craft": 9}]}},
    "crafts": {"9": {"tags": [900]}},
    "styles": {"9": {"tags": [900], "items": [{"mode": "INDEX_FUNCTION", "picture": "mud", "text": "Grip"},
                                              {"mode": "INDEX_FUNCTION", "picture": "snow", "text": "Grip"}]}},
    "faculties": {"72": {"skills": [1, 2]}, "73": {"skills": [3, 1]}},
    "skills": {"1": {"costs": [{"fund": 22}]}, "3": {"costs": [{"fund": 21}]}},
    "funds": {"21": {"picture": {"8": "ap"}}, "22": {"picture": {"8": "he"}}}})");
  PreviewAward();
  const std::string chassis = kFrame + "_blackpic_liupaileitucheng2";
  EXPECT_THAT(Look(kFrame + "_blackpic_liupaileitucheng1").children, IsEmpty());
  // Trains 50 and 51 demand the same craft, whose features are listed once: two icons and two
  // names make 4 children. The second name is left blank because it repeats "Grip".
  EXPECT_THAT(Look(chassis).children, SizeIs(4));
  EXPECT_EQ(Look(chassis + "_Icon_2").picture, "snow");
  EXPECT_EQ(Look(chassis + "_IconName_2").text, "");
  // The talents lead to skills 1, 2, 3 and 1 again. Skill 2 costs nothing and the repeat is
  // dropped, which leaves two kinds of ammunition, with that of skill 1 first.
  EXPECT_THAT(Look(kFrame + "_Layer").children, SizeIs(2));
  EXPECT_EQ(Look(kFrame + "_Layer_Iconjutidanyao1").picture, "he");
}

}  // namespace
}  // namespace sortie::headless
