// The units of the battle, as they stand before its record begins.
#pragma once

#include <map>

#include "headless/scenario/input.h"

namespace sortie::headless {

using Attributes = std::map<std::string, double, std::less<>>;

struct BattleUnit {
  Unit handle = 0;
  Id side = 0;
  double order = 0;
  bool master = false;
  Appearance appearance = 0;
  Model template_model = 0;
  double height = 0;
  Attributes attributes;
  Attributes maxima;
  IdList faculties;
  std::map<Faculty, Id> faculty_levels;

  // HP is full unless it is given.
  double Initial(Text attribute) const;
};

class Cast {
 public:
  const std::vector<BattleUnit>& Units() const { return units_; }
  // A unit of zeros for an unknown handle.
  const BattleUnit& operator[](Unit handle) const;
  void Read(const Input& units);

 private:
  BattleUnit& Edit(Unit handle);

  std::vector<BattleUnit> units_;
};

}  // namespace sortie::headless
