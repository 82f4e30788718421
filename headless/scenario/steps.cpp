// The steps that make something happen.
#include "base/serial_params.h"
#include "base/text.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "headless/scenario/scenario.h"
#include "headless/scenario/world.h"
#include "headless/scene/player_input.h"
#include "headless/scene/scene.h"
#include "protocol/forms.h"

namespace sortie::headless {
namespace {

// The id of a message that has to be of one family.
Id ReadId(const Input& name, EventKind family, Text expected) {
  const Selector selector = ReadSelector(name);
  // Checked before values[0] is taken, so that an id of another family is not used as one of this
  // family.
  if (selector.kind != family) name.Fail(Concat("expected ", expected));
  return selector.values[0];
}

MouseEventId ReadMouseEvent(const Input& name) {
  return MouseEventId{ReadId(name, EventKind::kUIObjectMouseEvent, "a mouse event")};
}

InvokeId ReadInvokeId(const Input& id) {
  // A number is taken as the id itself; anything else has to be written as an event.
  return InvokeId{id.IsNumber() ? id.Int()
                                : ReadId(id, EventKind::kOnRunInvokeModule, "an invoke id")};
}

const StepKind kNote("note", [](Input words, Input) {
  Timeline& timeline = Service<Timeline>();
  timeline.Add(Entry::Now(Entry::kNote, {}, words.String()));
  // The size is taken after the note is added, so it is the index of the first entry that follows.
  // If the note is the eighth entry, expectations start at index 8.
  Service<LatestNote>() = {timeline.Entries().size(), Service<Clock>().Now()};
});

const StepKind kRaise("raise", [](Input name, Input step) {
  Raise({ReadSelector(name), step.Get<Params>("params"), step.Get<BoxList>("data"),
         step.Get<Params>("facts")});
});

// The phase is a template argument because StepKind takes a plain function pointer, which cannot
// carry a captured value.
template <TouchPhase kPhase>
void TouchNode(Input node, Input step) {
  if (!Touch(node.String(), kPhase, step.Get<Params>("params")))
    node.Fail("no node is called " + node.String());
}

const StepKind kClickStep("click", TouchNode<kClick>);
const StepKind kPressStep("press", TouchNode<kPress>);

const StepKind kTap("tap", [](Input target, Input) {
  // A list is a point on the screen. A name stands for the middle of that node, and only the point
  // is passed on, so this tap goes by position where "click" and "press" go by name.
  if (target.IsList()) {
    Point2D point;
    target.Read(point);
    return Tap(point);
  }
  const SceneNode* node = Service<Scene>().Find(target.String());
  if (!node) target.Fail("no node is called " + target.String());
  Tap(MiddleOf(*node));
});

const StepKind kType("type", [](Input text, Input step) {
  const Input box = step.At("into");
  if (!TypeInto(box.String(), text.String())) box.Fail("no input box is called " + box.String());
});

const StepKind kKey("key", [](Input key, Input) {
  if (key.String() != "back") key.Fail("the only key is \"back\"");
  Service<BackKey>().Press();
});

const StepKind kWait("wait", [](Input span, Input) {
  // Tested before the number check, which would reject the word. A wait of 0 is allowed.
  if (span.IsString() && span.String() == "idle") return WaitUntilIdle();
  if (!span.IsNumber() || span.Number() < 0) span.Fail("expected milliseconds or \"idle\"");
  Service<Clock>().RunFor(span.Number());
});

const StepKind kWaitFor("wait_for", [](Input name, Input) {
  const Selector wanted = ReadSelector(name);
  const auto& entries = Service<Timeline>().Entries();
  // The search begins at the latest note rather than at the present, so an event that came between
  // the note and this step counts as arrived. Before the first note it begins at entry 0.
  std::size_t next = Service<LatestNote>().entries;
  // Keeps its place in `next` between calls, so entries already passed over are not looked at
  // again. An index stays usable while the list of entries grows, which an iterator might not.
  const auto arrived = [&] {
    while (next < entries.size() && entries[next].event != wanted) ++next;
    return next < entries.size();
  };
  if (!Service<Clock>().RunUntil(arrived)) FailExpectation(name, name.String(), "none");
});

// Takes the same sections as a scenario's world, "include" among them, and applies them on top of
// the present state.
const StepKind kSet("set", [](Input changes, Input) { LoadWorld(changes); });

const StepKind kPlace("place", [](Input name, Input step) {
  const std::string parent = step.Get("parent", std::string(kRootLayer));
  SceneNode* node =
      Service<Scene>().Create(name.String(), parent, step.Find("text") ? "label" : "sprite");
  if (!node) step.Fail("cannot place the node under " + parent);
  step.Read("picture", node->picture);
  step.Read("text", node->text);
  step.Read("x", node->x);
  step.Read("y", node->y);
  step.Read("data", node->data);
  // The events are stored by touch phase, the same phases that the "click" and "press" steps send.
  if (const auto click = step.Find("on_click")) node->events[kClick] = ReadMouseEvent(*click);
  if (const auto press = step.Find("on_press")) node->events[kPress] = ReadMouseEvent(*press);
});

const StepKind kKeep("keep", [](Input values, Input step) {
  const Input name = step.At("on");
  SceneNode* node = Service<Scene>().Find(name.String());
  if (!node) name.Fail("no node is called " + name.String());
  // Set key by key, so that what the node holds under other names stays.
  for (const Input& value : values.Members()) node->data.Set(value.Key(), value.AsBox());
});

const StepKind kSwitch("switch", [](Input name, Input step) {
  const std::string& module = step.At("in").String();
  // One false result covers both a missing trigger and a missing registration, hence the wording
  // of the failure.
  if (!Service<Dispatcher>().Switch(module, name.String(), step.At("on").Bool())) {
    name.Fail("no such trigger or registration in " + module);
  }
});

void ShowAnswer(const SerialParamTable& answer) {
  Params slots;
  for (const auto& [key, boxes] : answer) {
    // A slot with exactly one box is shown bare, and any other count as a list. Slots holding [5]
    // and [5, 6] thus print as 5 and as a list of two, and an empty slot prints as an empty list.
    slots.Set(Concat(key), boxes->size() == 1 ? boxes->front() : Box(*boxes));
  }
  Service<Timeline>().Add(Entry::Now(Entry::kCommand, "invoke", "gives " + Describe(slots)));
}

// A slot holds one box; under "lists" and "answer_lists" it holds all the boxes of a list.
const StepKind kInvoke("invoke", [](Input id, Input step) {
  // A table that the step leaves out counts as empty, so "slots", "lists", "answer" and
  // "answer_lists" are all optional.
  const auto slots = [&](Text key) {
    const auto table = step.Find(key);
    return table ? table->Members() : std::vector<Input>();
  };
  SerialParamTable request;
  for (const Input& slot : slots("slots"))
    setSerialParamTableItem_Single(request, slot.KeyId(), slot.AsBox());
  for (const Input& slot : slots("lists")) {
    BoxList list;
    slot.Read(list);
    setSerialParamTableItem(request, slot.KeyId(), list);
  }

  const InvokeResult result = runInvokeModule(ReadInvokeId(id), request);
  if (!result.succeeded) FailExpectation(id, "an answer", "no live invoke module");
  // Shown before the comparisons, so that the whole answer is on the timeline ahead of what they
  // report.
  ShowAnswer(result.table);
  const Answer answer{result.table};
  // Only the slots named in the step are compared; further slots in the answer pass without
  // remark.
  for (const Input& slot : slots("answer")) ExpectBox(slot, answer[slot.KeyId()]);
  for (const Input& slot : slots("answer_lists")) ExpectBox(slot, answer.List(slot.KeyId()));
});

}  // namespace
}  // namespace sortie::headless
