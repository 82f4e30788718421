// The step that calls a module's function by name.
#include "base/lists.h"
#include "base/text.h"
#include "calls.h"
#include "headless/boxes.h"
#include "headless/dispatcher.h"
#include "headless/scenario/scenario.h"
#include "headless/shell/secrets.h"
#include "headless/timeline.h"

namespace sortie::headless {
namespace {

using Values = std::vector<Value>;

// Their argument is an identity number, or a part of one.
constexpr Text kSecretive[] = {"verifyIDCard", "isBirthDate", "checkSum",
                               "isAllNumberOrWithXInEnd"};

// Declared ahead because lists and tables contain values, and values can again be lists or tables.
Value ReadValue(const Input& input);

Values ReadValues(const Input& list) {
  Values values;
  for (const Input& item : list.Items()) values.push_back(ReadValue(item));
  return values;
}

Table ReadTable(const Input& object) {
  Table table;
  for (const Input& member : object.Members()) {
    // JSON keys are always text, so a key that reads as a number is stored under that number: "7"
    // becomes index 7, while "name" stays a text key. A key that StringToInt accepts but that is
    // not whole makes KeyId throw.
    if (StringToInt(member.Key())) {
      table.Store(member.KeyId(), ReadValue(member));
    } else {
      table.Store(member.Key(), ReadValue(member));
    }
  }
  return table;
}

Value ReadValue(const Input& input) {
  if (input.IsObject()) return ReadTable(input);
  if (input.IsList()) return Table(ReadValues(input));
  if (input.IsNumber()) return input.Number();
  if (input.IsString()) return input.String();
  // Only null and flags get this far. Null becomes a Value with nothing in it.
  return KindOf(input.AsBox()) == BoxKind::kEmpty ? Value() : input.Bool();
}

// A table that is more than a list becomes a list of [key, value] pairs.
Box Shown(const Value& value) {
  if (const auto* flag = value.As<bool>()) return *flag;
  if (const auto* number = value.As<double>()) return *number;
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* box = value.As<Box>()) return *box;
  const auto* table = value.As<Table>();
  if (!table) return {};

  // A plain list has no text keys and no index beyond its body. With three elements in the body
  // and four indexes the counts differ, and then every element is shown with its index, those of
  // the body too.
  const bool plain = table->AllFields().empty() && table->Indexes().size() == table->Body().size();
  BoxList entries;
  for (Id index : table->Indexes()) {
    const Box element = Shown(table->Element(index));
    entries.push_back(plain ? element : BoxList{index, element});
  }
  for (const auto& [key, field] : table->AllFields()) entries.push_back(BoxList{key, Shown(field)});
  return entries;
}

BoxList Shown(const Values& values) {
  BoxList boxes;
  for (const Value& value : values) boxes.push_back(Shown(value));
  return boxes;
}

// What the function registers belongs to its module, if that is loaded.
CallResult CallIn(Text module, Text function, const Values& arguments) {
  Dispatcher& dispatcher = Service<Dispatcher>();
  // Enter hands back what was entered before, and that is put back after the call, so that later
  // registrations are not counted as this module's.
  auto* outer = dispatcher.Enter(dispatcher.FindModule(module));
  CallResult result = CallByName(module, function, arguments);
  dispatcher.Enter(outer);
  return result;
}

// Calls the function, notes the call in the timeline and only then checks the outcome, so a call
// that fails its expectation is still on record.
const StepKind kCall("call", [](Input name, Input step) {
  const auto args = step.Find("args");
  const Values arguments = args ? ReadValues(*args) : Values();
  const CallResult result = CallIn(step.At("in").String(), name.String(), arguments);

  const Box answer = Shown(result.values);
  const std::string outcome =
      result.error.empty() ? Describe(answer) : Concat("an error (", result.error, ")");
  // Only the arguments are replaced for these functions. The answer is still shown.
  const Box shown = Contains(kSecretive, name.String()) ? Box(kHidden) : Shown(arguments);
  Service<Timeline>().Add(Entry::Now(
      Entry::kCommand, "call", Concat(name.String(), " ", Describe(shown), " gives ", outcome)));

  const auto expected = step.Find("result");
  // The expected values take the same way through Value and Shown as the answer, so both have one
  // form: {"a": 1} is [["a", 1]] on either side. "result" is a list with one item for each
  // returned value.
  const Box wanted = expected ? Box(Shown(ReadValues(*expected))) : answer;
  // With "error": true only the presence of an error counts, and "result" is not compared.
  if (step.Get("error", false)) {
    if (result.error.empty()) FailExpectation(step, "an error", outcome);
  } else if (!result.error.empty() || (expected && !Resembles(wanted, answer))) {
    FailExpectation(step, expected ? Describe(wanted) : "an answer", outcome);
  }
});

}  // namespace
}  // namespace sortie::headless
