/*
 * Parses JSON into a tree of JsonValue nodes and hands out Input objects that point into it.
 * FromFile reads the text and passes it to FromText, where TreeBuilder receives the parser's
 * events and appends nodes below the document's holder. Every Input shares ownership of the
 * document, so its node pointer stays valid however long it is kept. Find and Members mark the
 * keys they hand out, and RejectUnknownKeys later reports the first unmarked one, so it has to run
 * after all reading is done. Problems with a value leave through Fail, which adds the file and the
 * path.
 */
#include "headless/scenario/input.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/text.h"
#include "headless/boxes.h"

namespace sortie::headless {

// One node of the tree. Scalars sit in plain, which stays empty for lists and objects. Children
// are held by pointer so that their addresses survive the growth of the vector, because parent,
// TreeBuilder and Input all point at nodes.
struct JsonValue {
  enum Kind { kPlain, kList, kObject };

  Kind kind = kPlain;
  Box plain;
  std::vector<std::unique_ptr<JsonValue>> children;
  const JsonValue* parent = nullptr;
  std::string key;
  std::size_t index = 0;
  // Mutable because reading through a const Input has to record that the key was used.
  mutable bool asked_for = false;
};

struct Input::Document {
  std::string name;
  // Stands above the top value, which is its only child. This lets the top value be added like any
  // other, and it is the one node without a parent.
  JsonValue holder;
};

namespace {

// The holder counts as one level, so 63 nested lists or objects are accepted and the 64th stops
// the parse.
constexpr int kDeepestNesting = 64;

// Builds the tree from the parser's events. The last element of open_ is the container being
// filled, and returning false from an event stops the parse.
class TreeBuilder : public nlohmann::json::json_sax_t {
 public:
  TreeBuilder(JsonValue& holder, Text json) : json_(json), open_{&holder} {}

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override { return Add(number); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_array(std::size_t) override { return Open(JsonValue::kList); }
  bool start_object(std::size_t) override { return Open(JsonValue::kObject); }
  bool end_array() override { return Close(); }
  bool end_object() override { return Close(); }
  bool key(string_t& key) override {
    // Kept until the next Add, which moves it into the new node and leaves it empty, so elements
    // of a list get no key.
    key_ = key;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& error) override {
    // The library's messages start with an identifier in brackets, which is cut off here.
    const Text what = error.what();
    problem = what.substr(what.find("] ") + 2);
    // A number out of range is reported without its place.
    if (problem.find(" at line ") == std::string::npos) problem += PlaceOf(position);
    return false;
  }

  // Stands when Open stops the parse, since parse_error is not called then. A syntax error
  // overwrites it.
  std::string problem = "nested too deeply";

 private:
  bool Add(const Box& plain) {
    auto& siblings = open_.back()->children;
    // The index is taken before the node is appended, so the first child gets 0.
    siblings.push_back(std::make_unique<JsonValue>(JsonValue{.plain = plain,
                                                             .parent = open_.back(),
                                                             .key = std::exchange(key_, {}),
                                                             .index = siblings.size()}));
    return true;
  }
  bool Open(JsonValue::Kind kind) {
    // The container is first added as an empty value to the one around it, and then becomes the
    // open one itself.
    Add({});
    open_.push_back(open_.back()->children.back().get());
    open_.back()->kind = kind;
    return open_.size() <= kDeepestNesting;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  // As the parser counts: the position is one past the last byte read.
  std::string PlaceOf(std::size_t position) const {
    const Text read = json_.substr(0, std::min(position, json_.size()));
    const std::size_t line_start = read.rfind('\n') + 1;
    return Concat(" at line ", std::ranges::count(read, '\n') + 1, ", column ",
                  read.size() - line_start);
  }

  Text json_;
  std::vector<JsonValue*> open_;
  std::string key_;
};

// Builds the path from the top down by recursion. The top value has an empty path, so its members
// start without a dot: "a", then "a[2]", then "a[2].b". It must not be called for the holder,
// which has no parent to look at.
std::string PathOf(const JsonValue& value) {
  if (!value.parent->parent) return "";
  const std::string above = PathOf(*value.parent);
  if (value.parent->kind == JsonValue::kList) return Concat(above, "[", value.index, "]");
  return above.empty() ? value.key : Concat(above, ".", value.key);
}

}  // namespace

Input Input::FromFile(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On some platforms a directory can be opened as a stream and fails only on reading, so it is
  // ruled out by name. The error code keeps the check itself from throwing.
  if (!file || std::filesystem::is_directory(path, error))
    throw BadInput(path + ": cannot read the file");
  std::ostringstream text;
  text << file.rdbuf();
  return FromText(text.str(), path);
}

Input Input::FromText(Text json, Text name) {
  auto document = std::make_shared<Document>();
  document->name = name;
  TreeBuilder builder(document->holder, json);
  if (!nlohmann::json::sax_parse(json, &builder))
    throw BadInput(Concat(name, ": ", builder.problem));
  // A successful parse has exactly one top value, so the holder has a first child.
  return {document, document->holder.children.front().get()};
}

bool Input::IsNumber() const { return KindOf(value_->plain) == BoxKind::kNumber; }
bool Input::IsString() const { return KindOf(value_->plain) == BoxKind::kText; }
bool Input::IsList() const { return value_->kind == JsonValue::kList; }
bool Input::IsObject() const { return value_->kind == JsonValue::kObject; }

double Input::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return value_->plain.Number();
}

Id Input::Int() const {
  const double number = Number();
  // Up to 2^53 a double holds every whole number exactly, and beyond that neighbouring numbers
  // fall together. The first comparison refuses fractions such as 1.5.
  if (number != std::trunc(number) || std::abs(number) > 0x1p53) Fail("expected a whole number");
  return ToId(number);
}

bool Input::Bool() const {
  if (KindOf(value_->plain) != BoxKind::kFlag) Fail("expected true or false");
  return value_->plain.Bool();
}

const std::string& Input::String() const {
  if (!IsString()) Fail("expected a text");
  return TextIn(value_->plain);
}

Box Input::AsBox() const {
  if (IsObject()) Fail("expected a number, flag, text or list");
  if (!IsList()) return value_->plain;
  BoxList list;
  // Reads each item with AsBox again, so nested lists work, and an object inside one fails with
  // its own place.
  Read(list);
  return list;
}

std::vector<Input> Input::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Input> items;
  for (const auto& child : value_->children) items.push_back({document_, child.get()});
  return items;
}

std::vector<Input> Input::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<Input> members;
  for (const auto& child : value_->children) {
    // Whoever walks through all members takes over the duty to refuse keys it does not know.
    child->asked_for = true;
    members.push_back({document_, child.get()});
  }
  return members;
}

std::optional<Input> Input::Find(Text key) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& child : value_->children) {
    // The first of two equal keys wins. The second stays unmarked, so RejectUnknownKeys reports it
    // unless Members was called as well.
    if (child->key != key) continue;
    child->asked_for = true;
    return Input(document_, child.get());
  }
  return std::nullopt;
}

Input Input::At(Text key) const {
  const auto member = Find(key);
  if (!member) Fail(Concat("missing key \"", key, "\""));
  return *member;
}

// Does not mark the key as asked for, so the caller still has to read it through Find, At or
// Members.
const std::string& Input::FirstKey() const {
  if (!IsObject() || value_->children.empty()) Fail("expected an object with a key");
  return value_->children.front()->key;
}

const std::string& Input::Key() const { return value_->key; }

Id Input::KeyId() const {
  const auto number = StringToInt(Key());
  // The key must survive the conversion to Id and back unchanged.
  if (!number || *number != static_cast<double>(ToId(*number)))
    Fail("the key must be a whole number");
  return ToId(*number);
}

void Input::Read(int& into) const {
  // The range is checked before the cast, which would otherwise change a number that does not fit.
  if (!std::in_range<int>(Int())) Fail("the number is too large");
  into = static_cast<int>(Int());
}

void Input::Read(Point2D& into) const {
  const auto items = Items();
  if (items.size() != 2) Fail("expected two numbers");
  into = {items[0].Number(), items[1].Number()};
}

void Input::Read(Params& into) const {
  // If a key is repeated, the last value wins but keeps the place of the first.
  for (const Input& member : Members()) into.Set(member.Key(), member.AsBox());
}

void Input::RejectUnknownKeys() const {
  for (const auto& child : value_->children) {
    // Elements of a list have no keys, so they are only passed through on the way to objects below
    // them. A key is judged before its contents, so an unknown object is reported itself and not
    // by its first member.
    if (IsObject() && !child->asked_for) Input(document_, child.get()).Fail("unknown key");
    if (!child->children.empty()) Input(document_, child.get()).RejectUnknownKeys();
  }
}

void Input::Fail(Text problem) const { throw BadInput(Concat(Place(), ": ", problem)); }

std::string Input::Place() const {
  const std::string path = PathOf(*value_);
  return path.empty() ? File() : Concat(File(), ": ", path);
}

const std::string& Input::File() const { return document_->name; }

}  // namespace sortie::headless
