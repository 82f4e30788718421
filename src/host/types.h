// The vocabulary that the layer and its host share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::host {

using Text = std::string_view;
using TextList = std::vector<std::string>;

// Milliseconds. As the first argument of a call: how long from now the call takes effect.
using Millis = double;
// Whole seconds since 1970-01-01 00:00:00 UTC, or a span of them.
using Seconds = std::int64_t;

using Id = std::int64_t;
using IdList = std::vector<Id>;

using Appearance = Id;
using Card = Id;
using Chapter = Id;
using Cooldown = Id;
using Craft = Id;
using Faculty = Id;
using Fund = Id;
using Level = Id;
using Model = Id;
using ProduceRule = Id;
using Race = Id;
using Skill = Id;
using Status = Id;
using Style = Id;
using Tag = Id;
using Unit = Id;

// One type a family, so that an id cannot go to the wrong sender. protocol/ names the values.
enum UiMessageId : Id;
enum FxMessageId : Id;
enum MouseEventId : Id;
enum EffectId : Id;
enum InvokeId : Id;
enum CityEventId : Id;
enum CardEventId : Id;
enum ScrambleEventId : Id;
enum LoginEventId : Id;
enum HintEventId : Id;

}  // namespace sortie::host

namespace sortie {
using namespace host;
}
