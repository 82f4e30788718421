/*
 * Draws one building of the base map in its present state. DrawPlot first decides whether the
 * building is locked; a locked one gets a site picture with the demand it waits for and nothing
 * more. Otherwise a blank touch area, the picture, the name plate, the level and the upgrade bar
 * are drawn, and then what belongs to single buildings. Node names are built from the plot's
 * number, which lets the touch area keep the names of the sprite and the bubble as data. Harvest
 * bubbles are collected in the caller's lists, and a running upgrade is recorded in a global that
 * the map's refresh compares with.
 */
#include "ui/BuildingUI/base_screen/plot.h"

#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"

namespace sortie::building_ui {
namespace {

constexpr Text kNamePlate = "gjd-011";

Point2D Shifted(Point2D point, double x, double y) { return {point.x + x, point.y + y}; }

// German texts are set at twice the size and scaled to half.
bool SetInGerman(const Plot& plot) {
  return plot.vintage == Vintage::kCurrent && global::IS_GERMAN_BOOL.Bool();
}

// Only a building at level 0 can be locked. One that has been built stays open even if the demands
// of its next level are unmet, and one without any rule is not locked either.
bool IsLocked(Craft building) {
  if (GetCraftLv(building) != 0) return false;
  const IdList rules = LevelUpRules(building);
  return !rules.empty() && !DemandsMet(rules.front());
}

// The button shows a blank picture of a fixed size, so the area to tap does not depend on the
// building's picture. At 150 it lies above the structure at 60 and below the badges at 180. The
// data kept on it is what a click handler has to go by, including the sprite's name.
Node TouchArea(const Plot& plot, bool locked) {
  return Button(0, Concat(kBaseMap, "_StiuctureButton", plot.number), kBaseMap, kBlankPicture)
      .Pos(plot.place)
      .Size(135000, 135000)
      .Z(150)
      .Keep(data::StructureLock, locked)
      .Keep(data::Current_Craft, plot.building)
      .Keep(data::LevelUpButton, BuildingSprite(plot.number))
      .OnClick(MOUSE_SELECT_BUILDING);
}

Node Structure(const Plot& plot, Text picture, double scale) {
  return Sprite(0, BuildingSprite(plot.number), kBaseMap, picture)
      .Pos(plot.place)
      .Z(60)
      .Scale(scale);
}

// The plate takes only its name from the other node; its parent is the map. It therefore stands at
// map coordinates and is not shrunk with the sprite. A locked building names it after the button,
// an open one after the sprite.
Node NamePlate(const Plot& plot, const Node& named_after) {
  return Sprite(0, named_after + "_TextBottom", kBaseMap, kNamePlate)
      .Pos(Shifted(plot.place, 0, -56000));
}

// The label is returned so that the caller can colour it: an open building does so, while a locked
// one keeps the default.
Node NameText(const Plot& plot, const Node& plate) {
  const bool german = SetInGerman(plot);
  const Node name = Label(0, plate + "_Text", plate, GetCraftName(plot.building), german ? 32 : 16)
                        .Pos(Shifted(PictureCentre(kNamePlate), 0, 1000))
                        .Outline(2000);
  if (german) name.Scale(50);
  return name;
}

void DrawLockedBuilding(const Plot& plot) {
  constexpr Text kLockedSite = "gjd-013";
  const Node button = TouchArea(plot, true).Keep(data::Error_Hint, "");
  const Node site = Structure(plot, kLockedSite, 50);
  Sprite(0, site + "_LockIcon", site, "zj-029").Pos(PictureCentre(kLockedSite)).Scale(160);

  // A building can be locked by a demand that is not a craft level. There is no level to name
  // then, and both the text on the site and the kept sentence stay empty.
  const auto demand = FirstUnmetLevel(First(LevelUpRules(plot.building)));
  const std::string words =
      demand ? demand->craft + GetClientShow("BaseText002", {demand->level}) : "";
  const bool german = SetInGerman(plot);
  const double width = PictureWidth(kLockedSite);
  const Node text = Label(0, site + "_Text", site, words, german ? 32 : 16)
                        .Pos(width / 2, width - 2000)
                        .Colour("SC_083")
                        .Outline(2000);
  // The text hangs on the site, which is drawn at half scale. Size 16 must be doubled to look like
  // 16 again, whereas the German 32 comes out as 16 by the site's scale alone.
  if (!german) text.Scale(200);
  button.Keep(data::ERROR, demand ? demand->Sentence() : "");

  NameText(plot, NamePlate(plot, button));
}

void DrawUpgradeArrow(const Plot& plot, const Node& plate) {
  const IdList rules = LevelUpRules(plot.building);
  if (rules.empty()) return;
  const ProduceRule rule = rules.front();
  if (plot.vintage == Vintage::kOlder) CommonLog(IntToString(GetProduceLineCooldown(rule)));
  // Three things must hold: the demands are met, no upgrade by this rule is running, and the list
  // of unmet costs is empty.
  const bool ready = DemandsMet(rule) && GetProduceRuleLeftTime(rule) == 0 &&
                     GetProduceLineConsume(rule, kAnyKind, kUnmetOnly).empty();
  // An unbuilt building gets no arrow even when all is ready.
  if (!ready || GetCraftLv(plot.building) == 0) return;
  Sprite(0, plate + "_LevelUp", plate, "djbb-002")
      .Pos(PictureWidth(kNamePlate) - 10000, PictureHeight(kNamePlate) / 2 + 2000);
}

// Like the plate, the badge is named after the sprite but hangs on the map, so its offset is in
// map units and not in those of the scaled picture.
void DrawLevel(const Plot& plot, const Node& sprite) {
  const std::string badge = sprite + "_LevelBottom";
  BuildingLevelBadge(badge, badge + "_LevelText", kBaseMap, plot.building)
      .Pos(Shifted(plot.place, -48000, -28000))
      .Z(180);
}

void DrawCanBuildBadge(const Plot& plot, const Node& sprite) {
  constexpr Text kBadge = "gjd-015";
  const Node badge = Sprite(0, sprite + "_RedBottom", kBaseMap, kBadge)
                         .Pos(Shifted(plot.place, 37000, 17000))
                         .Z(180);
  Label(0, badge + "_Text", badge, GetClientShow("BaseText001"), 18)
      .Pos(Shifted(PictureCentre(kBadge), 0, 1000))
      .Colour("SC_137")
      .Outline(2000, "SC_123");
}

// The map has one countdown and watches one rule: of several running upgrades the last has them.
void DrawUpgradeBar(const Plot& plot) {
  const IdList rules = LevelUpRules(plot.building);
  const ProduceRule rule = First(rules);
  const double seconds_left = rules.empty() ? 0 : GetProduceRuleLeftTime(rule);
  // The bar is drawn for every open building and hidden when no time is left. Only the first rule
  // counts, and an empty list of rules is treated as no time left and no progress.
  const Node bar =
      TimeBar(Concat(kBaseMap, "_StructureProgressBar", plot.number), kBaseMap)
          .Pos(Shifted(plot.place, 0, 30000))
          .Z(180)
          .Scale(80)
          .Fill(rules.empty() ? 0 : PercentDone(GetProduceRuleTotalTime(rule), seconds_left))
          .Visible(seconds_left > 0);
  const Node label = Label(0, bar + "_TimeText", bar, "", 18)
                         .Pos(Shifted(PictureCentre(kTimeBarTrack), 0, -1000))
                         .Colour("SC_121")
                         .Outline(2000);
  // Leaving here keeps a building at rest from overwriting the watched rule, or from taking the
  // one map countdown away from a building that is being upgraded.
  if (seconds_left <= 0) return;
  global::CURRENT_STRUCTURE_PRODUCELINE.Set(rule);
  StartUpgradeCountdown(kMapCountdown, kMapCountdownTick, rule, label, bar);
}

void AnnounceWorkBuilding(const Node& sprite) {
  // The sprite's name is kept on the base layer before the message goes out, so it is in place for
  // whoever answers.
  Node(kBaseLayer).Keep(data::ServiceButton, sprite.name());
  SendMessageForUIDelay(0, UI_REFRESH_WORK_BUBBLES);
}

// The three parts are stacked by their Z values: bubble 180, box 190, mark 200. The update comes
// last, when all of them exist.
void DrawHarbourBadge(const Node& sprite) {
  const Point2D centre = PictureCentre(GetCraftIcon(kHarbour));
  Sprite(0, sprite + "_MoneyBase", sprite, kMapBubble)
      .Pos(Shifted(centre, 0, 118000))
      .Scale(140)
      .Z(180);
  Sprite(0, sprite + "_Box", sprite, "gk-012").Pos(Shifted(centre, 0, 118000)).Scale(80).Z(190);
  Sprite(0, sprite + "_New", sprite, "gk-013").Pos(Shifted(centre, 30000, 128000)).Z(200);
  UpdateHarbourBadge(sprite);
}

// Takes the place of the generator's harvest bubble, unless a development is under way.
void DrawProductionState(Craft generator, const Node& sprite, Tag developments, double height) {
  struct Look {
    Text picture, outline, words;
  };
  constexpr Look kIdle{"zjm-087", "SC_056", "DajianInfo012"};
  constexpr Look kFinished{"gjd-024", "SC_060", "DajianInfo010"};

  if (GetCraftLv(generator) <= 0) return;
  const IdList on_line = GetProduceProgressFromTag(developments, true);
  // Only the first development on the line is looked at. With time left on it nothing is drawn; at
  // 0 it shows the finished look, and an empty line shows the idle one.
  if (!on_line.empty() && GetProduceRuleLeftTime(on_line.front()) > 0) return;
  const Look& look = on_line.empty() ? kIdle : kFinished;
  // The name is the one DrawPlot keeps on the button as the call-out, so the button leads to this
  // bubble as it would to a harvest bubble.
  const Node bubble = Sprite(0, sprite + "_MoneyBase", sprite, look.picture)
                          .Pos(Shifted(PictureCentre(GetCraftIcon(generator)), 0, height))
                          .Scale(165)
                          .Z(180);
  Label(0, bubble + "_Text", bubble, GetClientShow(look.words), 18)
      .Pos(Shifted(PictureCentre(look.picture), 0, 1000))
      .Outline(2000, look.outline);
}

void DrawOwnOverlay(const Plot& plot, const Node& sprite) {
  if (plot.building == kWorkBuilding) AnnounceWorkBuilding(sprite);
  if (plot.building == kHarbour) DrawHarbourBadge(sprite);
  // The production states exist in the current vintage only; the work building and the harbour
  // above are served in both.
  if (plot.vintage == Vintage::kOlder) return;
  if (plot.building == kGenerator) DrawProductionState(kGenerator, sprite, 3301, 128000);
  if (plot.building == kAircraftGenerator)
    DrawProductionState(kAircraftGenerator, sprite, 3305, 85000);
}

}  // namespace

// The order matters in two places. The sprite has to exist before the parts named after it or hung
// on it, and the harvest bubble must come before the building's own overlay, whose bubble replaces
// it under the same name.
void DrawPlot(const Plot& plot, HarvestBubbles& bubbles) {
  if (IsLocked(plot.building)) return DrawLockedBuilding(plot);

  const Node button = TouchArea(plot, false)
                          .Keep(data::AutoControl, plot.refreshed)
                          .Keep(data::Marker, plot.marker)
                          .Keep(data::Call_Out, BuildingSprite(plot.number) + "_MoneyBase");
  const Node sprite = Structure(plot, GetCraftIcon(plot.building), RestingScale(plot.building));
  AddHarvestBubble(plot.building, button, sprite, bubbles);

  // The plate is raised above the touch area here; the one of a locked building keeps its default
  // depth.
  const Node plate = NamePlate(plot, sprite).Z(180);
  NameText(plot, plate).Colour("IC_003");
  DrawUpgradeArrow(plot, plate);
  DrawLevel(plot, sprite);
  if (CanBeBuilt(plot.building)) DrawCanBuildBadge(plot, sprite);
  DrawUpgradeBar(plot);
  DrawOwnOverlay(plot, sprite);
}

}  // namespace sortie::building_ui
