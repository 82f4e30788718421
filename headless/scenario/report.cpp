/*
 * Writes the timeline, the scene tree, the loaded modules and a closing summary to a stream, for
 * people or as one JSON object per line. The functions read the Timeline, Scene, Dispatcher and
 * Clock services and change none of them. PrintTimeline chooses the form by Detail: an outline
 * counts work between notes, JSON gives each entry whole, and the text forms shorten the params
 * through ParamNews. PropertiesOf turns a node into named values for the tree, and the scenario
 * step that checks nodes uses the same names.
 */
#include "headless/scenario/report.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>

#include "base/module.h"
#include "base/text.h"
#include "headless/boxes.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scene/scene.h"

namespace sortie::headless {
namespace {

// Indexed by Entry::Kind, so the order has to follow that enum.
constexpr Text kKindNames[] = {"note",    "event", "handler",    "node",   "sound",
                               "command", "log",   "not finite", "failure"};

std::string Author(const Entry& entry) {
  if (entry.module.empty()) return "host";
  // Keeps what follows the last underscore, so "a_b_Start" becomes "Start". Without an underscore
  // rfind gives npos, which wraps to 0 and keeps the whole name.
  return Concat(entry.module, " ", entry.trigger.substr(entry.trigger.rfind('_') + 1));
}

void PrintLine(std::ostream& out, Millis time, Text author, Text what) {
  // A width holds for the next output only, while alignment and precision stay set on the stream,
  // so each line sets all it needs. A longer author is not cut and pushes the text to the right.
  out << std::right << std::fixed << std::setprecision(1) << std::setw(10) << time << "  "
      << std::left << std::setw(25) << author << what << '\n';
}

// Collects the fields in the order in which they are to appear and leaves out those that are
// empty, so a reader has to treat a missing key as empty or false.
void PrintJson(std::ostream& out, const Entry& entry) {
  Params fields{{"time", entry.time}, {"kind", kKindNames[entry.kind]}};
  if (!entry.module.empty()) fields.Merge({{"module", entry.module}, {"trigger", entry.trigger}});
  if (entry.kind == Entry::kEvent) fields.Set("event", Describe(entry.event));
  if (!entry.call.empty()) fields.Set("call", entry.call);
  if (!entry.subject.empty())
    fields.Set(entry.kind == Entry::kNode ? "node" : "text", entry.subject);
  if (!entry.args.empty()) fields.Set("args", entry.args);
  TextList actions;
  for (const UIAction& action : entry.actions) actions.push_back(Describe(action));
  if (!actions.empty()) fields.Set("actions", actions);
  if (entry.dropped) fields.Set("dropped", true);

  std::string line = Describe(fields);
  // A Params object cannot be a value inside another, as values are boxes, so its text is put in
  // just before the closing brace. The leading comma is right because time and kind are always
  // there.
  if (entry.kind == Entry::kEvent)
    line.insert(line.size() - 1, ", \"params\": " + Describe(entry.params));
  out << line << '\n';
}

// Outgoing params are never emptied, so a send shows only those that are new since the same
// module's send before it.
class ParamNews {
 public:
  // After a send of {a: 1, b: 2}, one of {a: 1, b: 3} is shown with b: 3 only. The entry is taken
  // by value, so the timeline keeps the full params.
  Entry Trim(Entry entry) {
    if (entry.module.empty() || entry.params.Items().empty()) return entry;
    // The full params are remembered before the entry is emptied and refilled. Remembering the
    // trimmed ones would make unchanged values look new at the next send.
    const Params before = std::exchange(latest_[entry.module], entry.params);
    const Params all = std::exchange(entry.params, {});
    for (const auto& [key, value] : all.Items()) {
      if (!before.Has(key) || before[key] != value) entry.params.Set(key, value);
    }
    return entry;
  }

 private:
  std::map<Text, Params> latest_;
};

void PrintOutline(std::ostream& out, const std::deque<Entry>& entries) {
  const auto is_note = [](const Entry& entry) { return entry.kind == Entry::kNote; };
  // Each round covers the stretch from one note up to the next, or to the end. Entries before the
  // first note belong to no stretch and are not counted.
  for (auto note = std::ranges::find_if(entries, is_note); note != entries.end();) {
    const auto next = std::find_if(note + 1, entries.end(), is_note);
    const auto count = [&](Entry::Kind kind) {
      return std::ranges::count(note, next, kind, &Entry::kind);
    };
    // Times are in milliseconds and shown in seconds, so 2500 is printed as 2.5.
    out << std::right << std::fixed << std::setprecision(1) << std::setw(7) << note->time / 1000
        << " s  " << std::left << std::setw(58) << note->subject << std::right << std::setw(5)
        << count(Entry::kHandler) << " handlers" << std::setw(7) << count(Entry::kNode)
        << " node operations\n";
    note = next;
  }
}

void PrintSubtree(std::ostream& out, const SceneNode& node, std::size_t depth, bool as_json) {
  const Params properties = PropertiesOf(*Service<Scene>().Find(node.name));
  if (as_json) {
    Params fields{{"node", node.name}};
    fields.Merge(properties);
    out << Describe(fields) << '\n';
  } else {
    // The text form shows only what differs from a default node. Parent and children are left out
    // because the indentation, two spaces for each level, already shows them.
    const Params usual = PropertiesOf(SceneNode());
    out << std::string(2 * depth, ' ') << node.name;
    for (const auto& [key, value] : properties.Items()) {
      if (key != "parent" && key != "children" && value != usual[key])
        out << ' ' << key << '=' << Describe(value);
    }
    if (!node.data.Items().empty()) out << ' ' << Describe(node.data);
    out << '\n';
  }
  for (const SceneNode* child : node.children) PrintSubtree(out, *child, depth + 1, as_json);
}

}  // namespace

void PrintTimeline(std::ostream& out, Detail detail) {
  const auto& entries = Service<Timeline>().Entries();
  if (detail == Detail::kOutline) return PrintOutline(out, entries);
  // One for the whole run, since each send is compared with the one printed before it for the same
  // module.
  ParamNews news;
  for (const Entry& entry : entries) {
    if (detail == Detail::kJson) {
      PrintJson(out, entry);
    } else if (entry.kind == Entry::kNote) {
      // A note is a heading without time or author.
      out << "\n== " << entry.subject << '\n';
    } else if (detail == Detail::kNodes ||
               (entry.kind != Entry::kNode && entry.kind != Entry::kLog)) {
      // Only entries that are printed reach Trim, so a skipped one never counts as already seen by
      // the reader.
      PrintLine(out, entry.time, Author(entry), Describe(news.Trim(entry)));
    }
  }
}

void PrintTree(std::ostream& out, bool as_json) {
  // Layers are the roots, so they start at depth 0 and each brings its whole subtree.
  for (const SceneNode* layer : Service<Scene>().Layers()) PrintSubtree(out, *layer, 0, as_json);
}

void PrintSummary(std::ostream& out, bool as_json) {
  const Timeline& timeline = Service<Timeline>();
  const Millis time = Service<Clock>().Now();
  const std::size_t failures = timeline.Failures().size();
  if (as_json) {
    // The kind "summary" sets this line apart from the entries, whose kinds come from kKindNames.
    out << Describe(Params{{"time", time},
                           {"kind", "summary"},
                           {"handlers", timeline.handlers},
                           {"operations", timeline.operations},
                           {"dropped", timeline.dropped},
                           {"failures", failures}})
        << '\n';
    return;
  }
  out << (failures == 0 ? "ok: " : Concat("FAILED (", failures, "): ")) << std::fixed
      << std::setprecision(1) << time / 1000 << " s, " << timeline.handlers << " handlers, "
      << timeline.operations << " host operations, " << timeline.dropped << " dropped\n";
}

void PrintModules(std::ostream& out) {
  // The counts have generic types so that the headings and the numbers go through the same widths
  // and stay in line.
  const auto row = [&out](Text name, Text identity, auto triggers, auto registrations,
                          auto triggers_off, auto registrations_off) {
    out << std::left << std::setw(21) << name << std::setw(36) << identity << std::right
        << std::setw(10) << triggers << std::setw(15) << registrations << std::setw(14)
        << triggers_off << std::setw(19) << registrations_off << '\n';
  };
  row("module", "identity", "triggers", "registrations", "triggers off", "registrations off");
  for (const auto& loaded : Service<Dispatcher>().Modules()) {
    // The last two columns count the triggers and registrations whose on flag is false. They are
    // included in the two totals before them.
    row(loaded.module->name, loaded.module->getUUID(), loaded.triggers.size(),
        loaded.bindings.size(),
        std::ranges::count(loaded.triggers, false, &Dispatcher::LoadedTrigger::on),
        std::ranges::count(loaded.bindings, false, &Dispatcher::Binding::on));
  }
}

// The order here is the order of output. A key added here is also accepted by "expect_node" and
// appears in the text tree wherever it differs from its value in a default node.
Params PropertiesOf(const SceneNode& node) {
  return {
      {"kind", node.kind},
      {"parent", node.parent ? node.parent->name : ""},
      {"children", node.children.size()},
      {"picture", node.picture},
      {"text", node.text},
      {"colour", node.colour},
      {"x", node.x},
      {"y", node.y},
      {"z", node.z},
      {"scale_x", node.scale_x},
      {"scale_y", node.scale_y},
      {"rotation", node.rotation},
      {"opacity", node.opacity},
      {"percent", node.percent},
      {"state", node.state},
      {"visible", node.visible},
      {"on_click", ValueOr(node.events, kClick, MouseEventId{-1})},
      {"on_press", ValueOr(node.events, kPress, MouseEventId{-1})},
  };
}

}  // namespace sortie::headless
