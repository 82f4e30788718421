// Answers that come from the build, the device and the role.
#include "base/text.h"
#include "host/formations.h"
#include "host/system.h"
#include "invoke/serving.h"
#include "kit/data_packages.h"
#include "kit/requests.h"

namespace sortie::invoke {
namespace {

constexpr Style kDefaultVoiceStyle = 8;
constexpr Id kExtraAttributeLanguages[] = {1, 4, 5};
constexpr Card kEventTestCards[] = {6042, 6791, 6512, 6021, 6365, 6802};

// Counts line-up entries found in the list, in whatever order they stand, and needs at least as
// many as the list is long, which is six.
bool FormationHoldsTestCards() {
  const auto held =
      std::ranges::count_if(GetCapsuleListInFormation(kAttackFormation, 1),
                            [](Card card) { return Contains(kEventTestCards, card); });
  return held >= std::ssize(kEventTestCards);
}

}  // namespace

// "12#VOICE#Hello" gives style 12, "Hello" and true. Text without the marker is passed on as the
// first piece, with the default style and false. If the part before the marker yields no number,
// the second piece is still the text, but the default style and false go with it.
void SplitVoiceText() {
  const TextList pieces = StringToken(Input().String(), "#VOICE#");
  const bool marked = pieces.size() > 1;
  const std::optional<double> style = marked ? StringToInt(First(pieces)) : std::nullopt;
  ReplyAll({{kPrimarySlot, style.value_or(kDefaultVoiceStyle)},
            {slot::kFirst, getValue(pieces, marked ? 2 : 1)},
            {slot::kSecond, style.has_value()}});
}

void ResourceCodeNeedsDownload() { Reply(CodeNeedsDownload(Input().String())); }

void MaskComparisonSigns() {
  // No byte of a multi-byte character can be one of the signs.
  std::string text = Input().String();
  // Each sign is replaced singly, so the length stays the same: "a>=b" becomes "a**b".
  std::ranges::replace_if(
      text, [](char sign) { return Contains(Text("=><"), sign); }, '*');
  Reply(text);
}

void ExtraAttributeMode() {
  Reply(PackageSwitch(kExtraAttributeSwitch) ||
        Contains(kExtraAttributeLanguages, GetSystemLanguageId()));
}

// The package switch alone is not enough: a formation that holds the test cards turns the answer
// to false.
void EventTestActive() { Reply(PackageSwitch("EVENT_TEST") && !FormationHoldsTestCards()); }

void RoleIsCommander() {
  Reply(Contains(StringToken(PackageValue("CMDR_NAME"), ","), GetRoleName()));
}

}  // namespace sortie::invoke
