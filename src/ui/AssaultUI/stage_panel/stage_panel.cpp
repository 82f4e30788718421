// Choosing a stage, and the panel's head and rewards.
#include "ui/AssaultUI/stage_panel/stage_panel.h"

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/reward_strip.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr Tag kPicturedStage = 95;
constexpr Tag kStageAwardRules = 96;

struct Band {
  Text suffix;
  Text picture;
  Text title;
  double title_y;
  Text colour;
  Text outline;
};
constexpr Band kBlueBand{"_BlueBotton", "kjtx-024", "AssaultText010", 58000, "SC_005", "SC_101"};
constexpr Band kGreenBand{"_GreenBotton", "kjtx-025", "AssaultText011", 75000, "SC_007", "SC_123"};

Node DrawBand(const Node& root, const Band& band, double y) {
  const Node node = Sprite(0, root + band.suffix, root, band.picture).Pos(0, y).Anchor(0, 0);
  Label(0, node + "_TitleWord", node, GetClientShow(band.title) + "：", 16)
      .Pos(15000, band.title_y)
      .Anchor(0, 0)
      .Z(51)
      .Colour(band.colour)
      .Outline(2000, band.outline);
  return node;
}

// The name is built from the parent's, so the two strips of a standard panel do not clash: one
// hangs on the blue band and the other on the green one.
Node StripHolder(const Node& parent, double y) {
  return Holder(0, Concat(parent, kStripSuffix, "_Tuxi"), parent).Pos(10000, y);
}

Node StripHolderOnBand(const Node& band, double y) {
  const Node holder = StripHolder(band, y).Anchor(50, 0);
  SetUIWideHeight(0, holder, kX, PictureWidth(kStripFrame));
  return holder.Scale(45);
}

Node StripHolderOnPanel(const Node& root) {
  return StripHolder(root, 270000)
      .Size(PictureWidth(kStripFrame), PictureHeight(kStripFrame))
      .Scale(55);
}

void Highlight(const Node& stage_button) {
  constexpr Text kHighlight = "TuXi_CurrentStage_Choose";
  constexpr Text kPicture = "kjtx-006";
  const double centre = PictureWidth(kStagePlate) / 2;
  // The highlight has one name for all stages, so removing it first takes it off the stage chosen
  // before.
  Node(kHighlight).Remove();
  Sprite(0, kHighlight, stage_button, kPicture)
      .Pos(centre, centre)
      .Size(PictureWidth(kPicture) + 6000, PictureHeight(kPicture) + 6000);
}

void DrawTerrainIcon(const StagePanel& panel) {
  const Style terrain = FieldStyle(GetChapterLevelFieldType(panel.stage));
  Sprite(0, panel.root + "_FeildBottom", panel.root, FirstItem(terrain, "TERRAIN_ICON").Picture())
      .Pos(175000, panel.Pictured() ? 340000 : 457000)
      .Anchor(0, 0)
      .Scale(25);
}

void DrawChapterPicture(const StagePanel& panel) {
  Sprite(0, panel.root + "_pic", panel.root, GetChapterBackground(GetLevelToChapter(panel.stage)))
      .Pos(PictureWidth(kStagePanelPicture) / 2, PictureHeight(kStagePanelPicture) - 118000)
      .Anchor(50, 0)
      .Scale(68);
}

void DrawStandardTop(const StagePanel& panel) {
  Sprite(0, panel.root, kControlLayer, kStagePanelPicture).Pos(0, 3000).Anchor(0, 0);
  DrawStageTitle(panel);
  DrawTerrainIcon(panel);
  // The stage rewards hang on this band, so it has to exist before DrawStageRewards is called.
  const Node band = DrawBlueBand(panel, 366000);
  DrawMessengerTime(panel);
  DrawStageRewards(panel, band);
}

void DrawPicturedTop(const StagePanel& panel) {
  Sprite(0, panel.root, kControlLayer, kPicturedPanelPicture).Pos(0, 23000).Anchor(0, 0);
  // This layout has no band, so the strip hangs directly on the panel, which must therefore be
  // drawn first.
  DrawStageRewards(panel, panel.root);
  DrawStageTitle(panel);
  DrawTerrainIcon(panel);
  DrawChapterPicture(panel);
  DrawMessengerTime(panel);
}

void DrawRuleRewards(const StagePanel& panel) {
  const Node holder = StripHolderOnBand(DrawBand(panel.root, kGreenBand, 162000), 32000);
  // Of several matching rules only the last one's awards are shown. The stage is read from the
  // CURRENT_PASSID global and not from the panel, so the global must already hold this stage, as
  // it must for DrawStageRewards.
  const ProduceRule rule = Last(RulesOfStage(global::CURRENT_PASSID.Int(), kStageAwardRules));
  DrawRewardStrip(
      holder, AwardsOfRule(rule),
      {.advanced_picture = panel.options.advanced_picture_of_rule, .tiles = panel.options.tiles});
}

}  // namespace

void DrawStageTitle(const StagePanel& panel) {
  const std::string chapter = GetChapterName(GetLevelToChapter(panel.stage));
  Label(0, panel.root + "_Title", panel.root, Concat("[", chapter, "]"), 20)
      .Pos(15000, panel.Pictured() ? 345000 : 457000)
      .Anchor(0, 0)
      .Z(51)
      .Colour("SC_061");
}

Node DrawBlueBand(const StagePanel& panel, double y) { return DrawBand(panel.root, kBlueBand, y); }

void DrawMessengerTime(const StagePanel& panel) {
  if (!panel.messenger.Waiting()) return;
  const Node& root = panel.root;
  const double y = panel.Pictured() ? 328000 : 418000;
  Sprite(0, root + "_TimeClockIcon", root, kClock)
      .Pos(panel.Pictured() ? 15000 : 120000, y)
      .Anchor(0, 50)
      .Scale(60);
  const std::string left = Ask(INVOKE_DURATION_TEXT_SHORT, panel.messenger.cooldown).String();
  Label(0, root + "_TimeWord2", root, GetClientShow("MessengerTuxi001", {left}), 18)
      .Pos(panel.Pictured() ? 45000 : 175000, y)
      .Anchor(0, 50);
}

// The two layouts differ in more than place: the pictured strip leaves hidden funds out of its
// width and draws the messenger's clock under the frame, while the standard strip counts those
// funds and puts the clock on top.
void DrawStageRewards(const StagePanel& panel, const Node& parent) {
  DrawRewardStrip(panel.Pictured() ? StripHolderOnPanel(parent) : StripHolderOnBand(parent, 17000),
                  AwardsOfLevel(global::CURRENT_PASSID.Int()),
                  {.shows_material = true,
                   .counts_hidden_funds = !panel.Pictured(),
                   .messenger = panel.messenger,
                   .clock_under_frame = panel.Pictured(),
                   .tiles = panel.options.tiles});
}

// Makes a stage the current one and gathers what the panel needs to draw it; nothing of the panel
// itself is drawn here. The button must keep the stage number, and it is the button's name,
// encrypted, that is stored under the continue key.
StagePanel SelectStage(const Node& stage_button) {
  SetStorageKeyValue(ContinueKey(), EncryptDataToHexString(stage_button.name()));
  const Level stage = stage_button.Kept(data::StageNumber).Int();
  Highlight(stage_button);
  // This comes before the calls that work on the current stage without being given one, such as
  // AnnounceCurrentStage, and before the reward strips, which read the stage from a global.
  SetCurrentStage(stage);
  // SendFormationRequest reads the field from the clicked button, so the formation button has to
  // be updated with each choice of a stage.
  Node(kFormationButton).Keep(data::Field, GetChapterLevelFieldType(stage));
  ForgetEnemies();
  AnnounceCurrentStage(/*dummy_battle=*/false);

  Messenger messenger{.cooldown = stage_button.Kept(data::Time).Number()};
  // A stage button without this value leaves the fund empty, and DrawTiles then draws no messenger
  // tile. The clock on the panel depends on the cooldown alone.
  if (stage_button.Keeps(data::huobi)) messenger.fund = stage_button.Kept(data::huobi).Int();
  return {
      .root = Node(kStagePanel),
      .stage = stage,
      .stage_button = stage_button.name(),
      .layout = Contains(StageTags(stage), kPicturedStage) ? Layout::kPictured : Layout::kStandard,
      .air = IsAirStage(stage),
      .mirrored = global::IS_ARABIC_BOOL.Bool(),
      .messenger = messenger};
}

void BuildStagePanel(const StagePanel& panel) {
  // The new panel uses the same root name, so the old one with its children has to go before
  // anything is drawn.
  panel.root.Remove();
  if (panel.Pictured()) {
    DrawPicturedTop(panel);
  } else {
    DrawStandardTop(panel);
  }
  FinishStagePanel(panel);
}

// Draws the part below the head and then sets the buttons by its outcome. Both verdicts are stored
// before they are combined, so an unmet demand does not stop the requirement rows from being
// drawn. On a standard panel only the commander level can close the dummy battle; on a pictured
// one the level, the points and each requirement must be met.
void FinishStagePanel(const StagePanel& panel) {
  const bool demands_allow_dummy = DrawDemandRows(panel);
  if (!panel.Pictured()) DrawRuleRewards(panel);
  const bool rows_allow_dummy = DrawRequirementRows(panel);
  // The assault button makes its own checks and does not use the two verdicts, so the assault can
  // be refused while the dummy battle is open.
  ArmAssault(panel);
  OfferDummyBattle(panel, demands_allow_dummy && rows_allow_dummy);
}

void ShowStagePanel() { BuildStagePanel(SelectStage(ClickedNode())); }

}  // namespace sortie::assault_ui
