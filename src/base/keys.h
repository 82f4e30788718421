// Keys of the parameter stores that know how to read and write themselves.
#pragma once

#include "host/params.h"

namespace sortie {

template <Box (*kRead)(Text), void (*kWrite)(Text, const Box&)>
struct StoreKey {
  Text name;

  void Set(const Box& value) const { kWrite(name, value); }
  Box Get() const { return kRead(name); }

  double Number() const { return Get().Number(); }
  Id Int() const { return Get().Int(); }
  bool Bool() const { return Get().Bool(); }
  std::string String() const { return Get().String(); }
  BoxList List() const { return Get().List(); }
  IdList Ids() const { return Get().Ids(); }
  TextList Strings() const { return Get().Strings(); }

  constexpr operator Text() const { return name; }
};

struct GlobalKey : StoreKey<GetGlobelParam, SetGlobelParam> {
  constexpr explicit GlobalKey(Text key) : StoreKey{key} {}

  void Init(const Box& value) const { InitGlobelParam(name, value); }
  // Adds one element to the list that the key holds.
  void Append(const Box& element) const {
    BoxList list = List();
    list.push_back(element);
    Set(list);
  }
};

// Reads see the event being handled and writes go to the outgoing set, so a value that was just
// set does not read back.
struct MessageKey : StoreKey<GetMessageParam, SetMessageParam> {
  constexpr explicit MessageKey(Text key) : StoreKey{key} {}

  bool Has() const { return HasMessageParam(name); }
  // Hands the incoming value on to the next send.
  void Forward() const { Set(Get()); }
};

}  // namespace sortie
