// The steps that look at what has happened.
#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "headless/boxes.h"
#include "headless/scenario/report.h"
#include "headless/scenario/scenario.h"
#include "headless/scene/scene.h"
#include "host/funds.h"
#include "host/params.h"

namespace sortie::headless {
namespace {

// What an entry must show besides its name. Params and trailing arguments may be left out.
struct Wanted {
  // The key for the arguments is a parameter because "expect" calls them "data" and "expect_call"
  // calls them "args". Without "at" the time stays an empty box, which means that any time will
  // do.
  explicit Wanted(const Input& step, Text args_key)
      : params(step.Get<Params>("params")),
        args(step.Get<BoxList>(args_key)),
        time(step.Find("at") ? Box(step.At("at").Number()) : Box()) {}

  bool Fits(const Entry& entry) const {
    const auto has = [&](const Params::Item& item) {
      return Resembles(item.second, entry.params[item.first]);
    };
    // The size is compared before std::equal, which reads as many elements from the entry as there
    // are wanted ones. Wanted [1] fits an entry with [1, 2], but [1, 2] does not fit one with [1].
    return std::ranges::all_of(params.Items(), has) && args.size() <= entry.args.size() &&
           std::equal(args.begin(), args.end(), entry.args.begin(), Resembles) &&
           (KindOf(time) == BoxKind::kEmpty ||
            Resembles(time, entry.time - Service<LatestNote>().time));
  }

  // Each part that is present brings its own leading space, so the text can follow a name
  // directly.
  std::string Describe() const {
    return Concat(args.empty() ? "" : " " + headless::Describe(Box(args)),
                  params.Items().empty() ? "" : " " + headless::Describe(params),
                  KindOf(time) == BoxKind::kEmpty ? "" : Concat(" at ", time.Number()));
  }

  Params params;
  BoxList args;
  Box time;
};

// Counts the entries since the latest note that have the right name and fit the step's other keys.
// The caller decides through is_named what the right name is.
template <class Named>
void ExpectEntries(const Input& name, const Input& step, Text args_key, Named is_named) {
  const Wanted wanted(step, args_key);
  const LatestNote note = Service<LatestNote>();
  const auto& entries = Service<Timeline>().Entries();
  Id fitting = 0;
  const Entry* near_miss = nullptr;
  // Skipping the first note.entries entries keeps anything before the latest note from satisfying
  // the step.
  for (const Entry& entry : entries | std::views::drop(note.entries)) {
    if (!is_named(entry)) continue;
    if (wanted.Fits(entry)) {
      ++fitting;
    } else {
      // Keeps the last entry that has the name but differs otherwise. It is reported only if
      // nothing fits, since it then tells more than "0 such".
      near_miss = &entry;
    }
  }

  const auto count = step.Find("count");
  // A given count must be met exactly, so "count": 0 demands that there is no such entry. Without
  // a count one fitting entry is enough.
  if (count ? fitting == count->Int() : fitting > 0) return;
  const std::string found = fitting == 0 && near_miss
                                ? Concat(Describe(*near_miss), " at ", near_miss->time - note.time)
                                : Concat(fitting, " such");
  FailExpectation(
      step, Concat(count ? Concat(count->Int(), " of ") : "", name.String(), wanted.Describe()),
      found);
}

const StepKind kExpectEvent("expect", [](Input name, Input step) {
  ExpectEntries(name, step, "data",
                [event = ReadSelector(name)](const Entry& entry) { return entry.event == event; });
});

const StepKind kExpectCall("expect_call", [](Input call, Input step) {
  const auto node = step.Get<std::string>("node");
  ExpectEntries(call, step, "args", [&](const Entry& entry) {
    // A missing "node" is an empty text, which every subject starts with, so it does not narrow
    // the search. Dropped calls do not count.
    return entry.call == call.String() && !entry.dropped && entry.subject.starts_with(node);
  });
});

const StepKind kExpectNode("expect_node", [](Input name, Input step) {
  const SceneNode* node = Service<Scene>().Find(name.String());
  const bool exists = step.Get("exists", true);
  if (exists != (node != nullptr)) {
    FailExpectation(step, Concat(exists ? "a node " : "no node ", name.String()),
                    node ? "one" : "none");
  }
  // The properties of a default node stand in when there is none, so that the keys of the step can
  // still be checked against the known names.
  const Params properties = PropertiesOf(node ? *node : SceneNode());
  // Members marks every key of the step as asked for, which hides them from RejectUnknownKeys.
  // That is why the last branch has to report unknown keys itself.
  for (const Input& property : step.Members()) {
    if (property.Key() == "data") {
      for (const Input& value : property.Members()) {
        if (node) ExpectBox(value, node->data[value.Key()]);
      }
    } else if (properties.Has(property.Key())) {
      if (node) ExpectBox(property, properties[property.Key()]);
    } else if (property.Key() != name.Key() && property.Key() != "exists") {
      property.Fail("unknown key");
    }
  }
});

const StepKind kExpectGlobals("expect_globals", [](Input globals, Input) {
  for (const Input& value : globals.Members()) ExpectBox(value, GetGlobelParam(value.Key()));
});

const StepKind kExpectFunds("expect_funds", [](Input funds, Input) {
  // Funds are keyed by number, so a key that is not a whole number throws here.
  for (const Input& amount : funds.Members()) ExpectBox(amount, getFundValue(amount.KeyId()));
});

const StepKind kExpectStorage("expect_storage", [](Input storage, Input) {
  for (const Input& value : storage.Members()) ExpectBox(value, GetStorageKeyValue(value.Key()));
});

}  // namespace
}  // namespace sortie::headless
