/*
 * Unpacks a boxed list into a plain vector by applying one Box reader to each item in order.
 */
#include "host/box.h"

namespace sortie::host {
namespace {

template <class T>
std::vector<T> ReadEach(const Box& list, T (Box::*read)() const) {
  std::vector<T> values;
  // An item of the wrong kind still adds its 0 or "", so positions match the boxed list.
  for (const Box& item : list.List()) values.push_back((item.*read)());
  return values;
}

}  // namespace

IdList EncryptData::Ids() const { return ReadEach(*this, &Box::Int); }
std::vector<double> EncryptData::Numbers() const { return ReadEach(*this, &Box::Number); }
TextList EncryptData::Strings() const { return ReadEach(*this, &Box::String); }

}  // namespace sortie::host
