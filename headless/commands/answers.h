// How commands are answered: with events, whose facts say what they are about.
#pragma once

#include "headless/event.h"
#include "headless/timeline.h"

namespace sortie::headless {

void Report(Selector event, const Params& facts = {});
// `error` is what GetLastErrorString answers.
void ReportFailure(Selector event, Text error);
// One occurrence for the registrations on any of the tags. Tag 0 stands for every occurrence.
void ReportOutcome(EventKind kind, const IdList& tags, bool succeeded, const Params& facts = {});
// A message from one of the host's own screens.
void Announce(Selector message, const Params& params = {});

inline Box Fact(Text name) { return CurrentEvent().facts[name]; }

}  // namespace sortie::headless
