// The stores through which modules and host share values.
#pragma once

#include "host/box.h"

namespace sortie::host {

// Writes to the calling module's outgoing set, which outlives the handler and is never emptied.
// Every send, effect play and booking takes a copy of the whole set.
void SetMessageParam(Text key, const Box& value);
// These two see only the params of the event being handled; a missing key is the empty box.
Box GetMessageParam(Text key);
bool HasMessageParam(Text key);
// Merges the params of the event being handled over the outgoing set.
void CloneAllMessageParam();

// One namespace for all modules and the host. Both writers create or overwrite the key.
void InitGlobelParam(Text key, const Box& value);
void SetGlobelParam(Text key, const Box& value);
// The empty box for a key that nobody wrote.
Box GetGlobelParam(Text key);

// Texts kept on the device; "" for a missing key.
std::string GetStorageKeyValue(Text key);
void SetStorageKeyValue(Text key, Text value);

// Small per-player records. A write reads back at once, but only a commit makes it last.
BoxList GetAssistantCustomData(Id group, Id key);
void SetAssistantCustomData(Id group, Id key, const BoxList& values);
void CommitAssistantCustomData(Id group);

}  // namespace sortie::host
