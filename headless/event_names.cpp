/*
 * Turns selectors into text and parses such text back. Two constant tables serve both directions:
 * one pairs names with event kinds, the other names particular ids within a family. Describe
 * prefers an id's own name and otherwise prints the kind and its values; ParseSelector tries the
 * id names first and then that same form.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "headless/event.h"

namespace sortie::headless {
namespace {

struct NamedKind {
  Text name;
  EventKind kind;
};

// The short names of the message families come first, so they are the ones printed.
constexpr NamedKind kKinds[] = {{"UI", EventKind::kUICustomMessage},
                                {"FX", EventKind::kCompetitionEffectCustomMessage},
                                {"MOUSE", EventKind::kUIObjectMouseEvent},
                                {"EFFECT", EventKind::kCompetitionEffectPlaying},
                                {"INVOKE", EventKind::kOnRunInvokeModule},
                                {"CITY", EventKind::kCityCustomEventId},
                                {"CARD", EventKind::kCardCustomEventId},
                                {"SCRAMBLE", EventKind::kScrambleChallengeCustomEventId},
                                {"LOGIN", EventKind::kLoginCustomEventId},
                                {"HINT", EventKind::kHintCustomEventId},
                                {"SOCIAL", EventKind::kSocialCustomEventId},
                                {"TIMER", EventKind::kTimerMatureByEventId},
#define SORTIE_NAMED_KIND(name) {#name, EventKind::k##name},
                                SORTIE_EVENT_KINDS(SORTIE_NAMED_KIND)
#undef SORTIE_NAMED_KIND
};

// The family has to be spelled like the first name of its kind in kKinds, because Describe
// compares it with the name it would print.
struct NamedId {
  Text family;
  Text name;
  Id id;
};

constexpr NamedId kIds[] = {
#include "id_names.inc"
};

// Both the short and the full name of a kind are accepted, so "UI" and "UICustomMessage" give the
// same result.
std::optional<EventKind> KindNamed(Text name) {
  const auto* found = std::ranges::find(kKinds, name, &NamedKind::name);
  return found == std::end(kKinds) ? std::nullopt : std::optional(found->kind);
}

}  // namespace

std::string Describe(const Selector& selector) {
  const auto* kind = std::ranges::find(kKinds, selector.kind, &NamedKind::kind);
  if (kind == std::end(kKinds)) return "no event";
  for (const NamedId& named : kIds) {
    if (named.id == selector.values[0] && named.family == kind->name)
      return std::string(named.name);
  }
  // Trailing zeros are left out, but zeros before a later value stay: 8, 0, 0 prints as "8" and 0,
  // 5, 0 as "0 5". Parsing fills the missing places with zeros again.
  std::size_t shown = selector.values.size();
  while (shown > 0 && selector.values[shown - 1] == 0) --shown;
  std::string text(kind->name);
  for (std::size_t i = 0; i < shown; ++i) text += Concat(" ", selector.values[i]);
  return text;
}

std::optional<Selector> ParseSelector(Text text) {
  if (const auto* named = std::ranges::find(kIds, text, &NamedId::name); named != std::end(kIds)) {
    // The dereference relies on each family in the id table being a name in kKinds.
    return Selector{*KindNamed(named->family), {named->id}};
  }
  const TextList words = StringToken(text, " ");
  const auto kind = KindNamed(First(words));
  Selector selector{kind.value_or(EventKind::kNone)};
  if (!kind || words.size() > selector.values.size() + 1) return std::nullopt;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Flags may be written as words: "FundUpdate 8 true" gives the values 8, 1, 0.
    const auto number = StringToInt(words[i] == "true"    ? "1"
                                    : words[i] == "false" ? "0"
                                                          : words[i]);
    if (!number) return std::nullopt;
    selector.values[i - 1] = ToId(*number);
  }
  return selector;
}

}  // namespace sortie::headless
