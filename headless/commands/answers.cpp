/*
 * Turns the answers to commands into posted events. An outcome is a single event with several
 * selectors: tag 5 failing posts {0, false} and also {5, false}.
 */
#include "headless/commands/answers.h"

namespace sortie::headless {

void Report(Selector event, const Params& facts) { Post({.selector = event, .facts = facts}); }

void ReportFailure(Selector event, Text error) { Report(event, {{"error", error}}); }

void ReportOutcome(EventKind kind, const IdList& tags, bool succeeded, const Params& facts) {
  Event event{.selector = {kind, {0, succeeded}}, .facts = facts};
  for (const Tag tag : tags) event.also.push_back({kind, {tag, succeeded}});
  Post(std::move(event));
}

void Announce(Selector message, const Params& params) { Post({message, params}); }

}  // namespace sortie::headless
