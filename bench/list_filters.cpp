// The card book's and the bag's filters on 2,000 entries, all of which pass. Each has 16 ms.
#include <benchmark/benchmark.h>

#include "base/serial_params.h"
#include "base/text.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"
#include "kit/paged_lists.h"
#include "protocol/invoke_ids.h"

namespace sortie::headless {
namespace {

// The ids run from 10001 to 12000. Each serves as a fund, a card and a tag at once, which is how
// an item finds its card.
constexpr Id kFirstEntry = 10'001;
constexpr Id kEntries = 2000;

// The filter settings in the globals and the tables that the entries refer to belong together:
// changing a tag, level or cost here can make entries fail a filter, which the count in Filter
// then reports.
constexpr Text kTables = R"({
  "modules": ["invoke"],
  "globals": {"CARDBOOK_ENTER_TYPE": "Work", "FILTER_TANK_TYPE": ["Heavy"], "FILTER_NATION": ["North"],
              "FILTER_SHELL": [201], "FILTER_CAIYI": [31, 32], "FILTER_ANTI": [41],
              "FILTER_OTHER": ["junlv", "fangshou", "changeskin", "n4", "n13"],
              "FILTER_EQ_ATT_TYPE": [2, 1], "FILTER_EQ_SLOT_TYPE": [21], "FILTER_EQ_LEVEL": [22],
              "FILTER_SENIOR_TYPES": [1, 2]},
  "races": {"1": {"name": "Heavy"}},
  "nations": {"1": {"name": "North"}},
  "traits": {"11": {"tags": [31]}, "12": {"tags": [32]}},
  "trains": {"3": {"trends": [2]}, "4": {"demands": [{"craft": 40}]}},
  "crafts": {"40": {"level": 1, "tags": [41]}},
  "faculties": {"5": {"skills": [6]}},
  "skills": {"6": {"costs": [{"fund": 201}]}},
  "styles": {"7": {"tags": [120, 8], "items": [{"mode": "Skin"}]},
             "9": {"items": [{"mode": "TUPU_LV", "text": "N2"}]}}
})";

void Load(Text json) { LoadWorld(Input::FromText(json, "(benchmark)")); }

// Each is a card, and an item whose tag leads to that card. Their sort keys are well shuffled.
BoxList AddEntries() {
  BoxList ids;
  for (Id id = kFirstEntry; id < kFirstEntry + kEntries; ++id) {
    // The products scatter neighbouring ids. For 10001 the level is 310031 % 70 + 1 = 2 and trait
    // 11 is 38 + 1 = 39; for 10002 they are 33 and 4. Levels stay within 1 to 70 and trait 11
    // within 1 to 97, so many entries tie.
    Load(Concat(R"({"funds": {")", id, R"(": {"tags": [21, 22, )", id, R"(]}}, "cards": {")", id,
                R"(": {"race": 1, "nation": 1, "style": 9, "attributes": {"1": 5},
                       "talents": {"3": {"2": 5}}, "faculty_levels": {"3": 1},
                       "trains": {"3": [3], "4": [4], "5": [4], "6": [4]}, "tags": [8, )",
                id, R"(], "level": )", id * 31 % 70 + 1, R"(, "traits": {"11": )",
                id * 7919 % 97 + 1, R"(, "12": )", id % 5 + 1, "}}}}"));
    ids.push_back(id);
  }
  return ids;
}

// The shape in which a filter expects its input: the card book's lists are cut into pages, the
// bag's are packed as one.
enum ListForm { kCardPages, kBag };

// Builds the whole world outside the loop, so that only the calls of the filter are timed.
void Filter(benchmark::State& state, InvokeId filter, ListForm form) {
  Host host;
  // The tables go in before the entries that refer to them, and both before the modules start.
  Load(kTables);
  const BoxList entries = AddEntries();
  host.Start();
  Service<Timeline>().recording = false;

  const Box input = form == kBag ? PackBagList(entries) : CutIntoPages(entries, 250, 2);
  Box result;
  // Each call gets the same untouched input, since the answer goes to a separate box.
  for (auto _ : state) result = Ask(filter, input);
  // Dropped entries would make the filter look faster than it is. Only the number is compared, not
  // the order, and only for the last answer.
  if (std::ssize(JoinPages(result.List())) != kEntries) state.SkipWithError("entries were dropped");
}

// Initializing this constant registers the benchmarks during static initialization, so the file
// needs no main of its own to list them. Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kRegistered = [] {
  constexpr std::tuple<const char*, InvokeId, ListForm> kFilters[] = {
      {"FilterCards/tank_type", INVOKE_FILTER_CARDS_BY_TANK_TYPE, kCardPages},
      {"FilterCards/nation", INVOKE_FILTER_CARDS_BY_NATION, kCardPages},
      {"FilterCards/shell", INVOKE_FILTER_CARDS_BY_SHELL, kCardPages},
      {"FilterCards/talent", INVOKE_FILTER_CARDS_BY_TALENT, kCardPages},
      {"FilterCards/anti", INVOKE_FILTER_CARDS_BY_ANTI, kCardPages},
      {"FilterCards/other", INVOKE_FILTER_CARDS_BY_OTHER, kCardPages},
      {"FilterBag/attribute_type", INVOKE_FILTER_BAG_BY_ATTRIBUTE_TYPE, kBag},
      {"FilterBag/slot_type", INVOKE_FILTER_BAG_BY_SLOT_TYPE, kBag},
      {"FilterBag/level", INVOKE_FILTER_BAG_BY_LEVEL, kBag},
      {"FilterBag/senior_type", INVOKE_FILTER_BAG_BY_SENIOR_TYPE, kBag},
  };
  for (const auto& [name, filter, form] : kFilters) {
    // The arguments after the function are stored and passed to Filter behind the state on every
    // run.
    benchmark::RegisterBenchmark(name, Filter, filter, form)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace sortie::headless
