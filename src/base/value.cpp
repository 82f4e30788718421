/*
 * Stores a table in two parts: a vector for the unbroken run from index 1, and a map for the other
 * indexes. Store moves elements between them so that the vector always holds the longest such run,
 * and reading, counting and comparing depend on that. Copies of a Table point to the same
 * contents, so a change through one shows in the others. DeepCopy and th_table_dup call each other
 * to separate nested tables as well.
 */
#include "base/value.h"

#include <algorithm>

#include "base/text.h"

namespace sortie {
namespace {

Table DeepCopy(const Table& source) {
  const auto copy_of = [](const Value& value) {
    // A plain copy of a nested table would still share its contents with the source. Other kinds
    // of value are copied as they are.
    return value.As<Table>() ? th_table_dup(value) : value;
  };
  Table copy;
  for (Id index : source.Indexes()) copy.Store(index, copy_of(source.Element(index)));
  for (const auto& [key, value] : source.AllFields()) copy.Store(key, copy_of(value));
  return copy;
}

}  // namespace

struct Table::Contents {
  std::vector<Value> body;
  std::map<Id, Value> scattered;  // Below index 1 or beyond the first gap.
  Fields fields;

  // Comparing part by part is enough, since equal entries are always split the same way, whatever
  // order they were stored in.
  bool operator==(const Contents&) const = default;
};

Table::Table() : contents_(std::make_shared<Contents>()) {}

Table::Table(const std::vector<Value>& elements) : Table() {
  Id index = 0;
  // The index also advances over an element without a value, which leaves a gap: of three elements
  // with the second missing, 1 is in the body and 3 is scattered.
  for (const Value& element : elements) Store(++index, element);
}

Value Table::Element(Id index) const {
  if (index >= 1 && index <= std::ssize(Body())) return Body()[index - 1];
  const auto found = contents_->scattered.find(index);
  return found == contents_->scattered.end() ? Value() : found->second;
}

Value Table::Field(Text key) const {
  const auto found = AllFields().find(key);
  return found == AllFields().end() ? Value() : found->second;
}

void Table::Store(Id index, Value value) {
  auto& [body, scattered, fields] = *contents_;
  const bool in_body = index >= 1 && index <= std::ssize(body);
  if (value.IsNothing()) {
    // Removing from the body breaks the run, so the elements from the end down to this index move
    // to the map first. Removing 3 of 5 leaves 1 and 2 in the body and 4 and 5 scattered.
    for (; in_body && std::ssize(body) >= index; body.pop_back()) {
      scattered[std::ssize(body)] = body.back();
    }
    scattered.erase(index);
  } else if (in_body) {
    body[index - 1] = std::move(value);
  } else {
    scattered[index] = std::move(value);
    // A new element may close a gap. With 1 and 2 in the body and 4 and 5 scattered, storing 3
    // draws in 3, 4 and 5, and the loop ends when 6 is not found.
    while (auto next = scattered.extract(std::ssize(body) + 1)) {
      body.push_back(std::move(next.mapped()));
    }
  }
}

void Table::Store(Text key, Value value) {
  if (value.IsNothing()) {
    contents_->fields.erase(std::string(key));
  } else {
    contents_->fields[std::string(key)] = std::move(value);
  }
}

const std::vector<Value>& Table::Body() const { return contents_->body; }

IdList Table::Indexes() const {
  IdList indexes;
  for (Id index = 1; index <= std::ssize(Body()); ++index) indexes.push_back(index);
  for (const auto& [index, value] : contents_->scattered) indexes.push_back(index);
  std::ranges::sort(indexes);
  return indexes;
}

const Table::Fields& Table::AllFields() const { return contents_->fields; }

bool Table::operator==(const Table& other) const { return *contents_ == *other.contents_; }

std::string Value::String() const {
  if (const auto* text = As<std::string>()) return *text;
  if (const auto* number = As<double>()) return IntToString(*number);
  return "";
}

bool Value::operator==(const Value& other) const { return held_ == other.held_; }

Value getValue(const EditorArray& array, Id index) {
  const Value element = array.Element(index);
  return element.IsNothing() ? array.Field(kDefaultElement) : element;
}

// Counts only up to the first gap; scattered elements and the default field are left out.
Id GetArraySize(const EditorArray& array) { return std::ssize(array.Body()); }

Value th_table_dup(const Value& source) {
  const auto* table = source.As<Table>();
  return table ? DeepCopy(*table) : Value();
}

EditorArray ArrayAppend(const EditorArray& array, Value value) {
  // The parameter shares its contents with the caller's array, so appending to a shallow copy
  // would change that array too.
  EditorArray copy = DeepCopy(array);
  copy.Store(GetArraySize(copy) + 1, std::move(value));
  return copy;
}

}  // namespace sortie
