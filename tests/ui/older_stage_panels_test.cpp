/*
 * Checks two older panels for a raid stage against the live panel that replaced them on screen.
 * The fixture lets the screen open with the live panel, swaps the triggers, and then opens an
 * older panel by a click or by a message. One test flattens both panels into maps of node name to
 * appearance and compares them. Others follow the data kept on buttons, sent with clicks and held
 * in globals. The parameterised suite at the end runs shared rules on three variants. World data
 * that the live panel must also show has to be set before the switch.
 */
#include <algorithm>
#include <map>
#include <set>

#include "base/lists.h"
#include "tests/ui/raid_fixture.h"

namespace sortie::headless::raid {
namespace {

using ::testing::UnorderedElementsAre;

// The values are trigger numbers of ui/AssaultUI. The enum is unscoped so that they can be passed
// to SwitchTrigger without a cast.
enum Opener { kLive = 40, kOlder = 17, kRequested = 37 };

const std::string kRequestedPanel = kControls + "_Newassaultditu";

// A strip inside a strip, so kStrip occurs twice in the name. Tiles add their own suffix to this.
std::string StripOn(const std::string& parent) { return parent + kStrip + "_Tuxi" + kStrip; }

class OlderStagePanels : public RaidTest {
 protected:
  // The screen opens on stage 11 with the live panel, which then gives way.
  static void SwitchTo(Opener opener) {
    // The screen opens before the triggers change, which leaves a live panel standing for
    // comparison. Clearing the timeline afterwards keeps what that panel created or sent out of
    // later counts.
    OpenScreen();
    SwitchTrigger("ui/AssaultUI", kLive, false);
    SwitchTrigger("ui/AssaultUI", opener);
    ForgetTimeline();
  }
  // Shows stage 11, and returns the panel's name.
  static std::string Open(Opener opener) {
    // The requested panel has a node name of its own and can stand beside the live one. The
    // clicked panel reuses kPanel, so anything wanted from the live panel must be read before
    // calling this.
    if (opener == kRequested) {
      Send(UI_OPEN_RAID_STAGE_PANEL, {{"StageNumber", 11}});
      return kRequestedPanel;
    }
    Click(Stage(1));
    return kPanel;
  }

  // Fund 3 is an advanced item and a costume; fund 4 is a currency with the costume tag.
  static void FurnishStage() {
    // The same awards go to the stage and to rule 1, so both reward strips of a panel have the
    // same tiles to draw. Fund 3 and card 102 share tag 602, which is how the costume tile comes
    // to carry CardID 102.
    constexpr Text kAwards =
        R"("awards": [{"card": 104}, {"card": 102}, {"fund": 3}, {"fund": 4}])";
    SetStage(Concat(kAwards, R"(, "demands": [{"quest": 70, "value": 30}])"));
    Require(Talent("CY_YY_8") + "," + Talent("CY_YY_9"));
    World(Concat(R"({"rules": {"1": {"tags": [96, 500], )", kAwards, "}}}"));
    World(R"({
      "cards": {"102": {"race": 1, "tags": [602]}, "104": {"rarity": 4, "race": 1}},
      "races": {"1": {"style": [{"mode": "CLASS_SMALL_ICON", "picture": "heavy"}]}},
      "funds": {"3": {"type": 5, "tags": [90, 84, 602], "picture": {"5": "icon", "9": "framed"}},
                "4": {"tags": [84, 602]}}})");
  }

  // How each node of a panel looks, by its name after the panel's, with "/" for a strip.
  using Looks = std::map<std::string, std::string>;
  // Walks the tree with a stack of its own; the visiting order does not matter because the result
  // is sorted by name. The panel itself gets the empty name, and names without the panel's prefix
  // stay whole. A node with events must have one for the click, since that entry is looked up
  // without a fallback.
  static Looks LooksOf(const std::string& panel) {
    const std::string strip = StripOn("");
    Looks looks;
    for (std::vector<const SceneNode*> open{&Look(panel)}; !open.empty();) {
      // The reference outlives the pop because the vector holds pointers; it refers to the scene's
      // node and not to the slot being removed.
      const SceneNode& node = *open.back();
      open.pop_back();
      open.insert(open.end(), node.children.begin(), node.children.end());
      std::string name = node.name.substr(node.name.starts_with(panel) ? panel.size() : 0);
      if (const auto at = name.find(strip); at != name.npos) name.replace(at, strip.size(), "/");
      looks[name] = Concat(node.picture, node.text, node.colour, " ", node.x, " ", node.y, " ",
                           node.events.empty() ? 0 : Id{node.events.at(kClick)});
    }
    return looks;
  }
  // The nodes that only one of two panels has, or that look different. Class icons are left out.
  static std::set<std::string> Differences(const Looks& one, const Looks& other) {
    std::vector<std::pair<std::string, std::string>> odd;
    std::ranges::set_symmetric_difference(one, other, std::back_inserter(odd));
    std::set<std::string> names;
    for (const auto& [name, look] : odd) {
      // These icons are numbered without the panel's name in front, so a newer panel's icon takes
      // the number over from the older panel. Their whereabouts say nothing about the layout.
      if (name.find("_cardconcreteshuxing_") == name.npos) names.insert(name);
    }
    return names;
  }
};

TEST_F(OlderStagePanels, StayOffUntilSwitchedOn) {
  OpenScreen();
  ForgetTimeline();
  Open(kLive);
  EXPECT_THAT(Created("kjtx-029"), SizeIs(1));
  EXPECT_FALSE(Look(kAssault).data.Has("SelecteUI"));
  EXPECT_FALSE(Exists(Open(kRequested)));
}

TEST_F(OlderStagePanels, DrawWhatTheLivePanelDrawsButForTheirDifferences) {
  for (const bool pictured : {false, true}) {
    Restart();
    FurnishStage();
    if (pictured) TagStage("95");
    SwitchTo(kOlder);
    // Must be read before Open, because the older panel is drawn under the same name and takes
    // this one's place.
    const Looks live = LooksOf(kPanel);
    EXPECT_EQ(Differences(live, LooksOf(Open(kOlder))),
              pictured ? std::set<std::string>{"_StarnumChange"} : std::set<std::string>{});
    EXPECT_THAT(Calls("SetVisible", kPanel + "_Word3"), SizeIs(pictured ? 2 : 0));
    EXPECT_EQ(Exists(kDummyButton), !pictured);
  }

  Restart();
  FurnishStage();
  SwitchTo(kRequested);
  // The two arguments may be evaluated in either order. That does no harm here, as the requested
  // panel leaves kPanel standing. The empty name among the differences is the panel node itself,
  // with its other picture and position.
  EXPECT_THAT(Differences(LooksOf(kPanel), LooksOf(Open(kRequested))),
              UnorderedElementsAre("", "_FeildBottom", "_BlueBotton", "_NeedBG_2",
                                   "_BlueBotton/_ItemgaojidaojuBottom1",
                                   "_BlueBotton/_ItemgaojidaojuBottom1_Item_Wuzhuang",
                                   "_GreenBotton/_ItemgaojidaojuBottom1",
                                   "_GreenBotton/_ItemgaojidaojuBottom1_Item",
                                   "_GreenBotton/_ItemgaojidaojuBottom1_Item_Wuzhuang"));
  EXPECT_EQ(Look(kRequestedPanel).picture, "kjtx-001");
  EXPECT_EQ(Pos(kRequestedPanel), (Point2D{0, 3000}));
  EXPECT_EQ(Pos(kRequestedPanel + "_BlueBotton"), (Point2D{0, 352000}));
  EXPECT_EQ(Pos(kRequestedPanel + "_NeedBG_2").y, 200000);
  const std::string item = StripOn(kRequestedPanel + "_GreenBotton") + "_ItemgaojidaojuBottom1";
  EXPECT_EQ(Look(item + "_Item").picture, "icon");
  EXPECT_EQ(ClickEvent(item), MOUSE_COSTUME_CARD_PREVIEW);
  EXPECT_EQ(Look(item).data["CardID"], 102);
  EXPECT_EQ(Look(item).data["Bool"], true);
}

TEST_F(OlderStagePanels, TheStandardLayoutShowsTheMessengerOnlyWhenTheClickSaysSo) {
  SwitchTo(kOlder);
  // The button keeps 9 while the clicks below bring 5. In the standard layout the click's value
  // decides whether the tile appears, but the tile shows the button's 9. Stage 2 has nothing kept,
  // so its tile reads 0. The pictured layout shows the tile without asking the click.
  Node(Stage(1)).Keep("huobi", 9).Keep("Time", 90);
  const std::string tile = StripOn(kPanel + "_BlueBotton") + "_ewaiItemdaojuBottom1";
  Click(Stage(1));
  EXPECT_FALSE(Exists(tile));
  EXPECT_TRUE(Exists(kPanel + "_TimeClockIcon"));
  Click(Stage(1), {{"huobi", 5}});
  EXPECT_EQ(Look(tile).data["HarbourItem"], 9);
  EXPECT_EQ(Look(tile + "_Item").state, kGreyed);
  Click(Stage(2), {{"huobi", 5}});
  EXPECT_EQ(Look(tile).data["HarbourItem"], 0);

  TagStage("95");
  Click(Stage(1));
  EXPECT_EQ(Look(StripOn(kPanel) + "_ewaiItemdaojuBottom1").data["HarbourItem"], 9);
}

TEST_F(OlderStagePanels, AClickAfterADummyBattleAnnouncesARealOne) {
  SwitchTo(kOlder);
  Click(kDummyButton);
  Click("_assault_AttackBG");
  Settle();
  // The flag must really have been set to true first, or the false expected after the next click
  // would prove nothing.
  ASSERT_EQ(Last(Events(CARD_SET_CURRENT_LEVEL)).params["Dummy_Battle"], true);
  ForgetTimeline();
  Click(Stage(2));
  EXPECT_EQ(Only(Events(CARD_SET_CURRENT_LEVEL)).params["Dummy_Battle"], false);
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 21);
  // This stage has no simulation copy.
  EXPECT_EQ(Look(kDummyButton).data["PassID"], 0);
}

TEST_F(OlderStagePanels, TheRequestedPanelDescribesOneStageAndRewardsTheCurrentOne) {
  FurnishStage();
  // Stage 21 is tagged like a pictured one and the mirrored language is on, so the checks further
  // down show that this panel heeds neither. The time is nested: 3600 seconds become "1h", which
  // then fills "in {1}".
  World(R"({"levels": {"21": {"demands": [{"quest": 71, "value": 9}]}},
            "quests": {"21": {"tags": [95, 25226050]}}, "globals": {"IS_ARABIC_BOOL": true},
            "texts": {"MessengerTuxi001": "in {1}", "TimeText006": "{1}h"}})");
  SwitchTo(kRequested);
  Send(UI_OPEN_RAID_STAGE_PANEL, {{"StageNumber", 21}, {"huobi", 3}, {"Time", 3600}});
  EXPECT_THAT(Events(CARD_SET_CURRENT_LEVEL), IsEmpty());
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 11);
  EXPECT_TRUE(Exists(kPanel));
  EXPECT_THAT(Removals(kRequestedPanel), IsEmpty());
  EXPECT_EQ(Look(kAssault).data["PassID"], 21);
  EXPECT_EQ(Look(kRequestedPanel + "_Title").text, "[Ridge]");
  EXPECT_EQ(Look(kRequestedPanel + "_TimeWord2").text, "in 1h");

  // Neither pictured, nor an air raid, nor mirrored.
  EXPECT_EQ(Look(kRequestedPanel + "_Point").text, "0");
  EXPECT_EQ(Pos(kRequestedPanel + "_Point"), (Point2D{163000, 291000}));
  EXPECT_EQ(Look(kRequestedPanel + "AssaultIcon").picture, "kjtx-007");
  EXPECT_THAT(Events(UI_RAID_REQUIREMENT_ROWS_LAYOUT), IsEmpty());

  const std::string strip = StripOn(kRequestedPanel + "_BlueBotton");
  EXPECT_EQ(Look(strip + "_ewaiItemdaojuBottom1_Item").state, kGreyed);
  EXPECT_EQ(ClickEvent(strip + "_ewaiItemdaojuBottom1"), MOUSE_ITEM_INFO);
  // The messenger tile comes first in this strip and pushes the card tile 85000 to the right, from
  // 5000 to 90000. The other strip has no such tile and stays at 5000, as does this one once the
  // panel is reopened without "huobi".
  EXPECT_EQ(Pos(strip + "chengtouxiangbotton1").x, 90000);
  EXPECT_EQ(Pos(StripOn(kRequestedPanel + "_GreenBotton") + "chengtouxiangbotton1").x, 5000);
  Open(kRequested);
  EXPECT_EQ(Pos(strip + "chengtouxiangbotton1").x, 5000);
}

TEST_F(OlderStagePanels, CardTilesCountTheirStarsByTheFacultyLevel) {
  // Card 104 gets five stars from max_generation, but a single zdjs-049 from its faculty level of
  // 1. Counting by its generation would give three.
  World(R"({"cards": {"104": {"rarity": 4, "max_generation": 5, "generation": 3,
                              "faculty_levels": {"20": 1}},
                      "105": {"rarity": 3}, "106": {"rarity": 2}}})");
  SetStage(R"("awards": [{"card": 104}, {"card": 105}, {"card": 106}])");
  SwitchTo(kRequested);
  Open(kRequested);
  const std::string strip = StripOn(kRequestedPanel + "_BlueBotton");
  const auto stars = [&strip](Text tile) {
    TextList pictures;
    for (const SceneNode* star : Look(strip + tile + "blackbotton_textTR").children) {
      pictures.push_back(star->picture);
    }
    return pictures;
  };
  EXPECT_THAT(stars("chengtouxiangbotton1"),
              ElementsAre("zdjs-049", "zdjs-051", "zdjs-051", "zdjs-051", "zdjs-051"));
  EXPECT_THAT(stars("zitouxiangbotton1"), ElementsAre("zdjs-049", "zdjs-051"));
  EXPECT_THAT(stars("lantouxiangbotton1"), ElementsAre("zdjs-049"));
}

// The three panels: the older one in both layouts, and the requested one.
struct Variant {
  Opener opener;
  bool pictured;
};
class EachOlderStagePanel : public OlderStagePanels, public ::testing::WithParamInterface<Variant> {
 protected:
  static std::string Show() {
    // The tag has to be in place before the screen opens, so that both panels are drawn from the
    // same stage data.
    if (GetParam().pictured) TagStage("95");
    SwitchTo(GetParam().opener);
    return Open(GetParam().opener);
  }
};
INSTANTIATE_TEST_SUITE_P(, EachOlderStagePanel,
                         ::testing::Values(Variant{kOlder, false}, Variant{kOlder, true},
                                           Variant{kRequested, false}));

TEST_P(EachOlderStagePanel, KeepsOnlyTheLastClassIconOfANumber) {
  FurnishStage();
  const std::string panel = Show();
  const std::string strip = StripOn(GetParam().pictured ? panel : panel + "_GreenBotton");
  // Two cards have a class icon, drawn once in the pictured layout's single strip and twice where
  // there are two strips. The icons reuse their numbers, so number 1 ends up on card 102's tile in
  // the strip drawn last.
  EXPECT_THAT(Created("heavy"), SizeIs(GetParam().pictured ? 2 : 4));
  EXPECT_EQ(GetUIObjectFather("_cardconcreteshuxing_1"), strip + "zitouxiangbotton1blackbotton");
}

TEST_P(EachOlderStagePanel, ReportsItsRowsInItsOwnWay) {
  const auto [opener, pictured] = GetParam();
  SwitchTo(opener);
  // CY_YY_9 is not met and CY_YY_8 is, so row 1 fails and row 2 succeeds. One failed row is enough
  // for the assault button to refuse at the end.
  Require(Talent("CY_YY_9") + "," + Talent("CY_YY_8"));
  if (pictured) TagStage("95");
  const std::string panel = Open(opener);
  EXPECT_EQ(Look(panel + "_NeedStringLabel_1").colour, pictured ? "SC_165" : "SC_003");
  EXPECT_EQ(Look(panel + "_NeedStringLabel_2").colour, "IC_003");

  const Entries requests = Events(UI_RAID_REQUIREMENT_ROWS_LAYOUT);
  ASSERT_THAT(requests, SizeIs(opener == kRequested ? 2 : 1));
  const Params& last = requests.back().params;
  const Box label = panel + "_NeedStringLabel_2";
  // The variants fill different parameters: the clicked panel puts the label in UI_Name, the
  // requested one in Name1. The standard clicked layout sends neither the row's backing nor its
  // success. A default Box stands for a parameter that is absent.
  const bool names_row = pictured || opener == kRequested;
  EXPECT_EQ(last["UI_Name"], opener == kOlder ? label : Box());
  EXPECT_EQ(last["Name1"], opener == kRequested ? label : Box());
  EXPECT_EQ(last["Name3"], names_row ? Box(panel + "_NeedBG_2") : Box());
  EXPECT_EQ(last["Bool_Success"], names_row ? Box(true) : Box());
  if (opener == kRequested) {
    EXPECT_EQ(requests.front().params["Bool_Success"], false);
    // An unmet row has no backing in this panel, so nothing is named for one.
    EXPECT_EQ(requests.front().params["Name2"], Box());
  }
  EXPECT_EQ(ClickEvent(kAssault), MOUSE_RAID_ASSAULT_REFUSED);
}

TEST_P(EachOlderStagePanel, CountsRowsWithNothingToCompareAsMet) {
  World(R"({"texts": {"Have": "{1}/{2}"}})");
  // Four talents that leave the panel nothing to compare. Each row must still show as met, and
  // together they must allow both the real assault and the dummy battle.
  Require(Concat(Talent("CY_XX_99"), ",", Talent("CY_LL"), ",", Talent("CY_LL_many"), ",",
                 Talent("Have")));
  const std::string panel = Show();
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(Look(Concat(panel, "_NeedStringLabel_", row)).text, "+talent");
    EXPECT_EQ(Look(Concat(panel, "_NeedBG_", row, "_sign")).picture, "kpxx-046");
  }
  EXPECT_EQ(ClickEvent(kAssault), MOUSE_RAID_ASSAULT);
  EXPECT_TRUE(global::BOOL_CAN_DUMMY.Bool());
}

TEST_P(EachOlderStagePanel, RecordsTheStageButtonOnlyOnAnAffordableAssault) {
  SetStage(R"("costs": [{"fund": 1}])");
  Show();
  EXPECT_EQ(ClickEvent(kAssault), MOUSE_NONE);
  EXPECT_FALSE(Look(kAssault).data.Has("SelecteUI"));
  // The panel was drawn while the stage could not be paid for, so it has to be opened again before
  // the button can pick up its event and the stage's name.
  World(R"({"funds": {"1": {"amount": 1}}})");
  Open(GetParam().opener);
  EXPECT_EQ(Look(kAssault).data["SelecteUI"], Stage(1));
}

}  // namespace
}  // namespace sortie::headless::raid
