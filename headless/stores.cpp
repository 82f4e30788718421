/*
 * Holds the values that modules keep between events: globals, device storage and assistant data,
 * all in the Stores service. The scenario's sections fill them first, and modules then read and
 * write them through the host functions. Message params are not stored here: writes go to the
 * dispatcher's outgoing set, while reads come from the event being handled. Assistant data exists
 * twice, as a working copy that changes at once and as a committed copy that follows only on
 * CommitAssistantCustomData.
 */
#include "headless/stores.h"

#include "headless/boxes.h"
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/timeline.h"
#include "host/params.h"

namespace sortie::headless {
namespace {

const WorldSection kGlobals("globals", [](Input globals) {
  for (Input value : globals.Members()) {
    SetGlobelParam(value.Key(), value.AsBox());
    Service<Stores>().preset_globals.Set(value.Key(), value.AsBox());
  }
});

// InitGlobelParam overwrites whatever is there, so the presets are written a second time to
// replace what modules set while starting.
const AfterStart kRestorePresets([] {
  for (const auto& [key, value] : Service<Stores>().preset_globals.Items())
    SetGlobelParam(key, value);
});

const WorldSection kStorage("storage", [](Input storage) {
  for (Input value : storage.Members()) SetStorageKeyValue(value.Key(), value.String());
});

const WorldSection kAssistant("assistant", [](Input groups) {
  Stores& stores = Service<Stores>();
  for (Input group : groups.Members()) {
    for (Input values : group.Members())
      values.Read(stores.assistant[group.KeyId()][values.KeyId()]);
    // Data the scenario provides counts as committed from the beginning.
    stores.committed_assistant[group.KeyId()] = stores.assistant[group.KeyId()];
  }
});

// Only reports the value in the timeline; the callers store it all the same.
void CheckFinite(Text key, const Box& value) {
  if (!IsFinite(value)) Service<Timeline>().MarkNotFinite(key);
}

}  // namespace
}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

void SetMessageParam(Text key, const Box& value) {
  CheckFinite(key, value);
  Service<Dispatcher>().Outgoing().Set(key, value);
}

Box GetMessageParam(Text key) { return CurrentEvent().params[key]; }
bool HasMessageParam(Text key) { return CurrentEvent().params.Has(key); }
// Copies the received params into the outgoing set, which is the only way here that they travel on
// without being set one by one.
void CloneAllMessageParam() { Service<Dispatcher>().Outgoing().Merge(CurrentEvent().params); }

void InitGlobelParam(Text key, const Box& value) { SetGlobelParam(key, value); }

void SetGlobelParam(Text key, const Box& value) {
  CheckFinite(key, value);
  Service<Stores>().globals[std::string(key)] = value;
}

Box GetGlobelParam(Text key) { return ValueOr(Service<Stores>().globals, key); }

std::string GetStorageKeyValue(Text key) { return ValueOr(Service<Stores>().storage, key); }

void SetStorageKeyValue(Text key, Text value) {
  Service<Stores>().storage[std::string(key)] = value;
}

// A missing key gives an empty list; asking for an unknown group leaves an empty group behind.
BoxList GetAssistantCustomData(Id group, Id key) {
  return ValueOr(Service<Stores>().assistant[group], key);
}

void SetAssistantCustomData(Id group, Id key, const BoxList& values) {
  CheckFinite(__func__, values);
  Service<Stores>().assistant[group][key] = values;
}

void CommitAssistantCustomData(Id group) {
  Command(__func__, {group});
  Stores& stores = Service<Stores>();
  // Replaces the whole group, so changes to several of its keys are committed together.
  stores.committed_assistant[group] = stores.assistant[group];
}

}  // namespace sortie::host
