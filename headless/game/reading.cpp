/*
 * Turns the short forms that a world may use into the value types that rows share. The row readers
 * reach these overloads through Input::Read. Plain numbers and texts are accepted where a list or
 * object would say no more.
 */
#include "headless/game/reading.h"

namespace sortie::headless {
namespace {

constexpr std::pair<Text, ResourceKind> kKinds[] = {
    {"fund", kFundKind},
    {"craft", kCraftKind},
    {"quest", kQuestKind},
    {"counter", kCounterKind},
    {"card", kCardKind},
    {"cooldown", kCooldownKind},
    {"attachment", kAttachmentKind},
    {"faculty", kFacultyKind},
    {"permit", kPermitKind},
    {"card_exp", kCardExpKind},
    {"tone", kToneKind},
    {"tally", kTallyKind},
};

}  // namespace

void ReadFrom(Input input, ResourceStruct& entry) {
  const auto kind =
      std::ranges::find(kKinds, input.FirstKey(), &std::pair<Text, ResourceKind>::first);
  // The code below dereferences kind, so it relies on Fail not returning.
  if (kind == std::end(kKinds)) input.Fail("the first key must be a kind of resource");
  // Assigns the whole entry, so keys left out return to their defaults.
  entry = {.kind = kind->second,
           .subject = input.At(kind->first).Int(),
           .value = input.Get("value", 1.0),
           .top_limit = input.Get("limit", 0.0),
           .generation = input.Get<Id>("generation", kind->second == kCardKind ? 1 : 0)};
}

void ReadFrom(Input input, Steps& steps) {
  if (input.IsList()) return input.Read(steps.values);
  steps.values = {input.Number()};
}

void ReadFrom(Input input, Spans::Span& span) {
  // A bare id keeps the span's default bounds, from 1 without an upper end.
  if (input.IsNumber()) return input.Read(span.id);
  span.id = input.At("id").Int();
  input.Read("from", span.from);
  input.Read("until", span.until);
}

void ReadFrom(Input input, Spans& spans) { input.Read(spans.spans); }

void ReadFrom(Input input, Variants& variants) {
  if (input.IsString()) return input.Read(variants.common);
  for (const Input& member : input.Members()) {
    // The map is touched only for keys other than "*", so "*" adds no special entry.
    member.Read(member.Key() == "*" ? variants.common : variants.special[member.KeyId()]);
  }
}

}  // namespace sortie::headless
