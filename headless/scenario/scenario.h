// A scenario is a world and the steps that are played in it.
#pragma once

#include "headless/event.h"
#include "headless/host.h"
#include "headless/scenario/input.h"

namespace sortie::headless {

// Declared at namespace scope: the step that is played when `key` is a step's first key. `value`
// is what stands under that key.
struct StepKind {
  StepKind(Text key, void (*play)(Input value, Input step));
};

// Throws BadInput for a mistake in the file. Whatever else goes wrong is among the timeline's
// failures afterwards.
void PlayScenario(Host& host, const Input& scenario);
void PlaySteps(const Input& steps);

// Lets time pass until only timers and endless actions are left.
void WaitUntilIdle();

// For steps: an event written as the timeline prints it.
Selector ReadSelector(const Input& name);
// For steps: fails the run, saying what was expected at this place and what was there.
void FailExpectation(const Input& place, Text expected, Text found);
// Numbers may differ by a rounding error.
void ExpectBox(const Input& expected, const Box& found);
bool Resembles(const Box& expected, const Box& found);

// Where the timeline stood at the latest note. Expectations look at what came after it.
struct LatestNote {
  std::size_t entries = 0;
  Millis time = 0;
};

}  // namespace sortie::headless
