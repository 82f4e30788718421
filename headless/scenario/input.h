// Strict reading of JSON: every mistake is reported with its file and place, and so is every key
// that no reader asked for.
#pragma once

#include <optional>
#include <stdexcept>

#include "headless/params.h"
#include "host/geometry.h"

namespace sortie::headless {

struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct JsonValue;

// One value of a document. Asking it for a type that it does not have throws BadInput.
class Input {
 public:
  static Input FromFile(const std::string& path);
  static Input FromText(Text json, Text name);

  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  double Number() const;
  Id Int() const;
  bool Bool() const;
  const std::string& String() const;
  // Anything but an object; null is the empty box.
  Box AsBox() const;
  std::vector<Input> Items() const;

  std::vector<Input> Members() const;
  std::optional<Input> Find(Text key) const;
  Input At(Text key) const;
  // The key of an object's first member, which says what kind of thing the object is.
  const std::string& FirstKey() const;
  // The key under which this value stands in its object.
  const std::string& Key() const;
  Id KeyId() const;

  void Read(double& into) const { into = Number(); }
  void Read(Id& into) const { into = Int(); }
  void Read(int& into) const;
  void Read(bool& into) const { into = Bool(); }
  void Read(std::string& into) const { into = String(); }
  void Read(Box& into) const { into = AsBox(); }
  void Read(Point2D& into) const;
  void Read(Params& into) const;
  template <class T>
  void Read(std::vector<T>& into) const {
    into.clear();
    for (const Input& item : Items()) item.Read(into.emplace_back());
  }
  // A type of your own is read by a function `void ReadFrom(Input, T&)` beside it.
  template <class T>
  void Read(T& into) const {
    ReadFrom(*this, into);
  }

  // Leaves `into` as it is when the key is missing.
  template <class T>
  void Read(Text key, T& into) const {
    if (const auto member = Find(key)) member->Read(into);
  }
  template <class T>
  T Get(Text key, T fallback = {}) const {
    Read(key, fallback);
    return fallback;
  }

  // Throws for the first key, here or below, that nobody has asked for.
  void RejectUnknownKeys() const;
  [[noreturn]] void Fail(Text problem) const;
  // "scenarios/tour.json: steps[3].params".
  std::string Place() const;
  const std::string& File() const;

 private:
  struct Document;
  Input(std::shared_ptr<const Document> document, const JsonValue* value)
      : document_(std::move(document)), value_(value) {}

  std::shared_ptr<const Document> document_;
  const JsonValue* value_;
};

}  // namespace sortie::headless
