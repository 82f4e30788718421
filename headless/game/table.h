// The shapes that the game's tables are made of.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/lists.h"

namespace sortie::headless {

struct Row {
  Id id = 0;
  IdList tags;
};

// Rows by id, in the order in which they were added. References to them stay valid.
template <std::derived_from<Row> T>
class GameTable {
 public:
  bool Has(Id id) const { return positions_.contains(id); }

  // A row of defaults for an unknown id.
  const T& operator[](Id id) const {
    static const T kBlank{};
    const auto found = positions_.find(id);
    return found == positions_.end() ? kBlank : rows_[found->second];
  }

  // Adds the row when it is missing. Change its tags before the next query, not after.
  T& Edit(Id id) {
    indexed_ = false;
    const auto [found, added] = positions_.try_emplace(id, rows_.size());
    if (added) rows_.emplace_back().id = id;
    return rows_[found->second];
  }

  // An id for a row that the world gives inline, far above those that it numbers itself.
  Id SpareId() const { return 900'000'000 + std::ssize(rows_); }

  const std::deque<T>& Rows() const { return rows_; }

  template <class Test>
  IdList Where(Test test) const {
    IdList ids;
    for (const T& row : rows_) {
      if (std::invoke(test, row)) ids.push_back(row.id);
    }
    return ids;
  }

  IdList All() const {
    return Where([](const T&) { return true; });
  }

  IdList WithTag(Tag tag) const {
    if (!std::exchange(indexed_, true)) {
      by_tag_.clear();
      for (const T& row : rows_) {
        for (const Tag carried : row.tags) by_tag_[carried].push_back(row.id);
      }
    }
    const auto found = by_tag_.find(tag);
    return found == by_tag_.end() ? IdList{} : found->second;
  }

  IdList TagsOf(Id id, const IdList& filter) const {
    IdList tags = (*this)[id].tags;
    if (!filter.empty()) std::erase_if(tags, [&filter](Tag tag) { return !Contains(filter, tag); });
    return tags;
  }

 private:
  std::deque<T> rows_;
  std::unordered_map<Id, std::size_t> positions_;
  mutable std::unordered_map<Tag, IdList> by_tag_;
  mutable bool indexed_ = false;
};

// The value under a key, or `fallback`.
template <class T>
T Lookup(const std::map<Id, T>& values, Id key, T fallback = {}) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// A value for each level or generation, from 1. The last one holds on, and step 0 has none.
struct Steps {
  std::vector<double> values;

  double At(Id step) const { return getValue(values, std::min(step, GetArraySize(values))); }
};

// Ids that each belong to a span of levels or generations.
struct Spans {
  struct Span {
    Id id = 0;
    Id from = 1;
    Id until = std::numeric_limits<Id>::max();
  };
  std::vector<Span> spans;

  IdList Between(Id first, Id last) const {
    IdList ids;
    for (const Span& span : spans) {
      if (span.from <= last && first <= span.until) ids.push_back(span.id);
    }
    return ids;
  }
  IdList At(Id step) const { return Between(step, step); }
  IdList All() const { return Between(0, std::numeric_limits<Id>::max()); }
};

// A picture or text by variant, or one for all variants.
struct Variants {
  std::string common;
  std::map<Id, std::string> special;

  std::string At(Id variant) const { return Lookup(special, variant, common); }
};

}  // namespace sortie::headless
