// The game's tables, each row together with the player's state in it. docs/world.md has their JSON.
#pragma once

#include <optional>

#include "headless/game/table.h"
#include "host/cards.h"
#include "host/formations.h"
#include "host/geometry.h"

namespace sortie::headless {

struct StyleRow : Row {
  struct Item {
    std::string mode, filter, picture, text;
    double ratio = 0;
    Point2D position;
    Style sub_style = 0;
    Tag sub_tag = 0;
    ResourceList demands;
  };
  std::vector<Item> items;
};

struct FundRow : Row {
  std::string name, description;
  Variants picture;
  Id type = 0;
  double bound = 0;
  double add_speed = 0;
  double diamond_price = 1;
  Id bound_property = 0;
  Id speed_property = 0;

  double amount = 0;
  double stored = 0;  // Waiting in the buildings.
  bool ever_obtained = false;
};

struct CraftRow : Row {
  std::string name, icon, description;
  Id max_level = 0;
  IdList upgrades;  // The rule from level 0, from level 1, and so on.
  Spans rules, stores, unlocks;
  Steps level_exp;
  std::map<Id, Steps> properties;

  Id level = 0;
  double exp = 0;
  Id trend = 0;
};

// A run of a rule. It keeps its product line until it is collected or cancelled.
struct ProduceRun {
  Id line = 1;
  Millis ends_at = 0;
  double count = 1;
  // Whether it stays on its line when its time is up; until the player says, the rule decides.
  std::optional<bool> held;
};

struct RuleRow : Row {
  ResourceList demands, costs, awards;
  double seconds = 0;
  IdList accelerators;
  IdList offered_by;  // Cooldown groups.
  std::string achievement, name, description, icon;
  Id scale_type = 0;

  bool fetched = false;
  std::vector<ProduceRun> runs;
};

struct AcceleratorRow : Row {
  Fund fund = 1000;
  double seconds_per_unit = 60;
  double longest = std::numeric_limits<double>::infinity();
};

struct CooldownRow : Row {
  double seconds = 0;

  Millis ends_at = 0;
};

struct CommodityRow : Row {
  double price = 0;
  ResourceList demands;
  IdList rules;
};

struct CampaignRow : Row {
  Seconds ends = 0;
};

struct ChapterRow : Row {
  std::string mode, name, title, background;
  IdList levels;
};

struct LevelRow : Row {
  Variants picture;
  Id field = 0;
  Id quest = 0;
  ResourceList demands, costs, awards;
  double tone = 0;  // Taken from each card.
  IdList prologue, epilogue;
  std::map<Id, IdList> decisions;  // By formation position.

  Id clears = 0;
  Id perfect_clears = 0;
  double score = 0;
  double stars = 0;
};

// A quest, a counter or a tally.
struct ProgressRow : Row {
  double progress = 0;
};

struct DramaRow : Row {
  struct Entry {
    std::string mode, text;
  };
  std::vector<Entry> entries;
};

struct DecisionRow : Row {
  ResourceList demands, costs;
};

// A card's name, race, rarity and model are those of its appearance.
struct CardRow : Row {
  std::string description;
  Id deploy_tag = 0;
  Id nation = 0;
  Id max_generation = 0;
  Steps appearances, max_level;  // By generation.
  Steps level_exp;
  double absorb_exp = 0;
  double absorb_share = 1;  // Of the experience that it has earned.
  double reward_exp = 0;
  double tone_price = 1;
  std::map<Id, Steps> attributes, traits;                    // By generation.
  std::map<Id, double> growth;                               // Of an attribute, with each level.
  std::map<FacultyCategory, std::map<Id, Faculty>> talents;  // By trend.
  std::map<FacultyCategory, Spans> trains;
  IdList evolution;  // The train from generation 1, from generation 2, and so on.

  bool owned = false;
  Id obtained = 0;
  Id generation = 1;
  Id level = 1;
  double exp = 0;
  double tone = 0;
  std::map<FacultyCategory, Id> faculty_levels, trends;
};

struct TrainRow : Row {
  IdList trends;
  ResourceList demands, costs, awards;
};

struct FormationRow : Row {
  std::vector<CapsuleDeployPair> slots;
};

struct AppearanceRow : Row {
  struct Look {
    std::string name;
    Model model = 0;
  };
  Look base;
  std::map<Faculty, Look> looks;
  Race race = 0;
  Id rarity = 0;
  Style style = 0;
};

struct ModelRow : Row {
  Style style = 0;
  std::string head;
  std::map<Tag, IdList> dialogue;
};

struct LineRow : Row {
  std::string text;
  Millis voice_time = 0;
};

// A race, a nation or a rarity.
struct EmblemRow : Row {
  std::string name;
  Variants picture;
  Style style = 0;
};

struct SkillRow : Row {
  std::string nickname, icon;
  Variants description;
  IdList competition_tags;
  ResourceList costs;
};

struct FacultyRow : Row {
  std::string name, description;
  Spans skills;
  IdList properties;
};

struct StatusRow : Row {
  Id type = 0;
  std::string name, icon;
  std::map<Id, Box> params;
};

struct FieldRow : Row {
  IdList styles, skills;
};

struct ChallengeRecordRow : Row {
  Id opponent = 0;
  Seconds time = 0;
  bool revenge = false;
  bool avenged = false;
  double score = 0;
  struct Slot {
    AbsorbedCapsule capsule;
    Id level = 1;
    std::map<FacultyCategory, Id> trends;
  };
  std::vector<Slot> line_up;
  ResourceList plunder;
};

struct Game {
  GameTable<StyleRow> styles;
  GameTable<FundRow> funds;
  GameTable<CraftRow> crafts;
  GameTable<RuleRow> rules;
  GameTable<AcceleratorRow> accelerators;
  GameTable<CooldownRow> cooldowns;
  GameTable<CommodityRow> commodities;
  GameTable<CampaignRow> campaigns;
  GameTable<ChapterRow> chapters;
  GameTable<LevelRow> levels;
  GameTable<ProgressRow> quests, counters;
  GameTable<DramaRow> dramas;
  GameTable<DecisionRow> decisions;
  GameTable<CardRow> cards;
  GameTable<TrainRow> trains;
  GameTable<Row> craft_trends, trends, traits;
  GameTable<FormationRow> formations;
  GameTable<AppearanceRow> appearances;
  GameTable<ModelRow> models;
  GameTable<LineRow> lines;
  GameTable<EmblemRow> races, nations, rarities;
  GameTable<SkillRow> skills;
  GameTable<FacultyRow> faculties;
  GameTable<StatusRow> statuses;
  GameTable<FieldRow> fields;
  GameTable<ChallengeRecordRow> challenge_records;

  Level current_level = 0;
  double current_score = 0;
};

// The running host's.
Game& TheGame();

// Whether the player meets a demand or can pay a cost. An entry about a card that names none, and
// one about a faculty, is judged against `card`.
bool IsMet(const ResourceStruct& entry, Card card = 0);
// What every demand, cost and award query answers.
ResourceList Select(const ResourceList& entries, ResourceKind kind, bool unmet_only, Card card = 0);

// Whole seconds, rounded up; negative once the moment has passed.
double SecondsUntil(Millis moment);
Millis SecondsFromNow(double seconds);

// Makes CURRENT_FORMATION_ARRAY follow the attack formation.
void PublishAttackFormation();
Box CapsuleDeployPairToEncryptdata(const CapsuleDeployPair& pair);

}  // namespace sortie::headless
