/*
 * Decides which function the host gets for a name in a given module. Each function sits in a
 * section, and Carries says which sections the module's edition has. FindLibraryFunction tries the
 * edition's own definitions first, then the shared table, then the identity converters. Functions
 * whose C++ form does not suit the host are wrapped in by_name, and the tables list the wrapper in
 * their place.
 */
#include "base/library.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/characters.h"
#include "base/digits.h"
#include "base/engine_timers.h"
#include "base/evaluator.h"
#include "base/identity_converters.h"
#include "base/identity_number.h"
#include "base/json.h"
#include "base/names.h"
#include "base/numbers.h"
#include "base/optional_functions.h"
#include "base/text.h"
#include "base/url.h"

namespace sortie {

// An EngineTimer parameter, as in StartTimer, is read from a table with a handle field.
void ReadArgument(const Value& record, EngineTimer& timer) {
  timer.handle = ArgumentAs<Id>(ArgumentAs<Table>(record).Field("handle"));
}

namespace {

// The forms that differ from the handlers' own, because the host passes and expects tables.
namespace by_name {

// Builds a table with text keys: WindowSize(960, 540) becomes x = 960, y = 540.
Table Record(std::initializer_list<std::pair<Text, Value>> fields) {
  Table record;
  for (const auto& [key, value] : fields) record.Store(key, value);
  return record;
}

// The index may be any value. A whole number looks up that element; 2.5, a text or a missing index
// falls to the array's default element.
Value getValue(const EditorArray& array, const Value& index) {
  const auto* number = index.As<double>();
  const bool whole = number && *number == static_cast<double>(ToId(*number));
  // The sortie:: prefix is needed, because inside this namespace the bare name finds the wrapper
  // itself. The same holds for the other wrappers that share a name with what they call.
  return whole ? sortie::getValue(array, ToId(*number)) : array.Field(kDefaultElement);
}

Id GetArraySize(const EditorArray& array) { return sortie::GetArraySize(array); }

// The second field is called generate, not generation; the host sees the field names, so they must
// stay as they are.
Table get_absorbed_capsule(Card capsule, Id generation) {
  return Record({{"id", capsule}, {"generate", generation}});
}

Value json(Text text) {
  const std::optional<Value> value = sortie::json(text);
  // Here an unreadable text is an error, while json2table answers it with an empty table. The text
  // null passes, since it reads as a value that holds nothing.
  if (!value) throw CallError("the text is unreadable");
  return *value;
}

Values ExplainTime(Seconds time) {
  const auto [year, month, day, hour, minute, second] = sortie::ExplainTime(time);
  // The order is part of the result: these are bare values without field names, year first and
  // second last.
  return {year, month, day, hour, minute, second};
}

BoxList GetScramblePhaseChallengeConsume(const IdList& revenges, Id type, bool not_enough_only) {
  BoxList costs;
  for (const ResourceStruct& cost :
       sortie::GetScramblePhaseChallengeConsume(revenges, type, not_enough_only)) {
    // Each cost is converted to its boxed form, so the host gets a list of boxes and not of
    // structs.
    costs.push_back(ResourceDataToEncryptdata(cost));
  }
  return costs;
}

Table WindowSize(int width, int height) { return Record({{"x", width}, {"y", height}}); }

Table GetSupportedWindowSizeList() {
  // Filled by position, so the sizes carry no keys of their own; contrast PatchWindowSizeList.
  return Table(
      {WindowSize(960, 540), WindowSize(1280, 720), WindowSize(1600, 900), WindowSize(1920, 1080)});
}

Table PatchWindowSizeList() {
  Table sizes;
  // These keys are explicit and start at 0, whereas Element(1) is the first place of a table that
  // is filled by position.
  sizes.Store(0, WindowSize(100, 100));
  sizes.Store(1, WindowSize(200, 200));
  return sizes;
}

// Hands both limits to random as they come, unlike the two variants below.
double FlooredRandom(double first, double second) { return random(first, second); }

double TruncatedRandom(double first, double second) {
  // Cuts towards zero, so a limit of -1.5 becomes -1, where rounding down would make it -2.
  return random(std::trunc(first), std::trunc(second));
}

double UncutRandom(double first, double second) {
  const auto [low, high] = std::minmax(first, second);
  // Draws from 1 up to the span plus 1 and then shifts the result. For 7 and 3 it calls random(1,
  // 5) and adds 2, so a 1 becomes 3 and a 5 becomes 7. The limits may come in either order and
  // keep their fractions.
  return random(1, high - low + 1) + low - 1;
}

// Nothing is returned here or in the next two functions; the change is made through the table
// argument.
void setSerialParamTableItem(Table table, Id key, const Value& list) { table.Store(key, list); }
// Deleting means storing no value, which is the state that isSerialParamTableHasKey reports as
// absent.
void delSerialParamTableItem(Table table, Id key) { table.Store(key, {}); }
void setSerialParamTableItem_Single(Table table, Id key, const Value& value) {
  // Wraps the value in a table of one element, the shape that getSerialParamsTableItem_Single
  // unpacks with Element(1).
  table.Store(key, Table(Values(1, value)));
}
bool isSerialParamTableHasKey(const Table& table, Id key) {
  return !table.Element(key).IsNothing();
}
IdList getSerialParamTableAllKeys(const Table& table) { return table.Indexes(); }
Table getSerialParamsTableItem(const Table& table, Id key) {
  // Builds a new Table from the item's body and does not return the item itself.
  return Table(ArgumentAs<Table>(table.Element(key)).Body());
}
Value getSerialParamsTableItem_Single(const Table& table, Id key) {
  const Value first = ArgumentAs<Table>(table.Element(key)).Element(1);
  // An item without a first element reads as "", so the caller cannot tell it from a stored empty
  // text.
  return first.IsNothing() ? "" : first;
}

}  // namespace by_name

// The unit in which editions have or lack functions. A new section must be weighed in Carries:
// editions that list what they lack get it at once, while those that list what they have do not
// see it until it is added there.
enum Section {
  kBaseApi,
  kDigitText,
  kContentTest,
  kApplicationUrl,
  kVoiceAndDrama,
  kPurchaseInfo,
  kSdkMessage,
  kGreyAndAngles,
  kNames,
  kCaseBlind,
  kJson,
  kWindowSizes,
  kUrl,
  kIdentityNumber,
  kCalendar,
  kCharacters,
  kMath,
  kChallengeCost,
  kSerialParams,
  kStringApi,
  kPrefixedText,
  kEcaBase,
};

// One row of the shared table: a function, and the section that decides which editions can call
// it.
struct Member {
  Section section;
  Function function;
};

// The quoted text is the name that the host calls, and it can differ from the C++ name:
// evaluate_value answers to evaluate__value, and FlooredRandom to random. A function that has a
// by_name wrapper must be listed through it, or the host would get the form meant for the
// handlers.
constexpr Member kMembers[] = {
    {kBaseApi, Callable<by_name::getValue>("getValue")},
    {kBaseApi, Callable<StartTimer>("StartTimer")},
    {kBaseApi, Callable<TriggerRegisterTimerEvent>("TriggerRegisterTimerEvent")},
    {kBaseApi, Callable<TriggerRegisterPeriodsTimerEvent>("TriggerRegisterPeriodsTimerEvent")},
    {kDigitText, Callable<numberToStrList>("numberToStrList")},
    {kContentTest, Callable<isEncryptDataHasContent>("isEncryptDataHasContent")},
    {kApplicationUrl, Callable<GetUpdateApplicationUrl>("GetUpdateApplicationUrl")},
    {kVoiceAndDrama, Callable<GetScrambleEnemyPlayerID>("GetScrambleEnemyPlayerID")},
    {kVoiceAndDrama, Callable<RolePlayVoiceWithResPathDelay>("RolePlayVoiceWithResPathDelay")},
    {kVoiceAndDrama, Callable<PreloadVoiceWithDramaId>("PreloadVoiceWithDramaId")},
    {kVoiceAndDrama, Callable<UnloadVoiceWithDramaId>("UnloadVoiceWithDramaId")},
    {kVoiceAndDrama,
     Callable<GetDescriptionWithDialogueStyleId>("GetDescriptionWithDialogueStyleId")},
    {kVoiceAndDrama, Callable<GetDramaEntryAdditionalContent>("GetDramaEntryAdditionalContent")},
    {kPurchaseInfo,
     Callable<TriggerRegisterEvRequiredIAPInfoEvent>("TriggerRegisterEvRequiredIAPInfoEvent")},
    {kSdkMessage,
     Callable<TriggerRegisterEvOnSDKUIMessageEvent>("TriggerRegisterEvOnSDKUIMessageEvent")},
    {kGreyAndAngles, Callable<ResourceGrayCovert>("ResourceGrayCovert")},
    {kGreyAndAngles, Callable<AngleToRadian>("AngleToRadian")},
    {kGreyAndAngles, Callable<RadianToAngle>("RadianToAngle")},
    {kGreyAndAngles, Callable<MathSinRadian>("MathSinRadian")},
    {kGreyAndAngles, Callable<MathCosRadian>("MathCosRadian")},
    {kGreyAndAngles, Callable<MathTanRadian>("MathTanRadian")},
    {kGreyAndAngles, Callable<MathCotRadian>("MathCotRadian")},
    {kNames, Callable<get_nake_name>("get_nake_name")},
    {kNames, Callable<get_skill_level>("get_skill_level")},
    {kNames, Callable<by_name::get_absorbed_capsule>("get_absorbed_capsule")},
    {kNames, Callable<get_number_list>("get_number_list")},
    {kNames, Callable<get_player_first_name>("get_player_first_name")},
    {kCaseBlind, Callable<stringICompare>("stringICompare")},
    {kJson, Callable<by_name::json>("json")},
    {kJson, Callable<json2table>("json2table")},
    {kJson, Callable<get_json_keys>("get_json_keys")},
    {kJson, Callable<get_json_value>("get_json_value")},
    {kWindowSizes, Callable<by_name::GetSupportedWindowSizeList>("GetSupportedWindowSizeList")},
    {kUrl, Callable<urlEncode>("urlEncode")},
    {kUrl, Callable<urlDecode>("urlDecode")},
    {kIdentityNumber, Callable<isBirthDate>("isBirthDate")},
    {kIdentityNumber, Callable<checkSum>("checkSum")},
    {kIdentityNumber, Callable<isAllNumberOrWithXInEnd>("isAllNumberOrWithXInEnd")},
    {kIdentityNumber, Callable<verifyIDCard>("verifyIDCard")},
    {kCalendar, Callable<GetCurrentTime>("GetCurrentTime")},
    {kCalendar, Callable<by_name::ExplainTime>("ExplainTime")},
    {kCalendar, Callable<CreateTime>("CreateTime")},
    {kCalendar, Callable<DiffTime>("DiffTime")},
    {kCalendar, Callable<AddTime>("AddTime")},
    {kCalendar, Callable<CreateDiff>("CreateDiff")},
    {kCalendar, Callable<GetYear>("GetYear")},
    {kCalendar, Callable<GetMonth>("GetMonth")},
    {kCalendar, Callable<GetDay>("GetDay")},
    {kCalendar, Callable<GetHour>("GetHour")},
    {kCalendar, Callable<GetMin>("GetMin")},
    {kCalendar, Callable<GetSec>("GetSec")},
    {kCalendar, Callable<GetWDay>("GetWDay")},
    {kCharacters, Callable<stringToChars>("stringToChars")},
    {kCharacters, Callable<isCJKCode>("isCJKCode")},
    {kCharacters, Callable<FilterStringByCN>("FilterStringByCN")},
    {kMath, Callable<by_name::FlooredRandom>("random")},
    {kMath, Callable<percentOf>("percentOf")},
    {kChallengeCost,
     Callable<by_name::GetScramblePhaseChallengeConsume>("GetScramblePhaseChallengeConsume")},
    {kSerialParams, Callable<by_name::setSerialParamTableItem>("setSerialParamTableItem")},
    {kSerialParams, Callable<by_name::delSerialParamTableItem>("delSerialParamTableItem")},
    {kSerialParams,
     Callable<by_name::setSerialParamTableItem_Single>("setSerialParamTableItem_Single")},
    {kSerialParams, Callable<by_name::isSerialParamTableHasKey>("isSerialParamTableHasKey")},
    {kSerialParams, Callable<by_name::getSerialParamTableAllKeys>("getSerialParamTableAllKeys")},
    {kSerialParams, Callable<by_name::getSerialParamsTableItem>("getSerialParamsTableItem")},
    {kSerialParams,
     Callable<by_name::getSerialParamsTableItem_Single>("getSerialParamsTableItem_Single")},
    {kStringApi, Callable<IntToFormatString>("IntToFormatString")},
    {kStringApi, Callable<StringToken>("StringToken")},
    {kPrefixedText, Callable<GetClientShowPrefixPrior>("GetClientShowPrefixPrior")},
    {kEcaBase, Callable<IntToString>("IntToString")},
    {kEcaBase, Callable<by_name::GetArraySize>("GetArraySize")},
    {kEcaBase, Callable<StringAppend>("StringAppend")},
    {kEcaBase, Callable<StringToInt>("StringToInt")},
    {kEcaBase, Callable<GetEmptyArray>("GetEmptyArray")},
    {kEcaBase, Callable<th_table_dup>("th_table_dup")},
    {kEcaBase, Callable<ArrayAppend>("ArrayAppend")},
    {kEcaBase, Callable<evaluate_value>("evaluate__value")},
};

// Where an edition has a definition of its own.
constexpr std::pair<Edition, Function> kOwnForms[] = {
    {Edition::kPatch, Callable<by_name::PatchWindowSizeList>("GetSupportedWindowSizeList")},
    {Edition::kTrimmed, Callable<by_name::TruncatedRandom>("random")},
    {Edition::kMinimal, Callable<by_name::UncutRandom>("random")},
};

// Whether an edition has a section. The larger editions are described by what they lack, the
// smaller ones by what they have.
bool Carries(Edition edition, Section section) {
  // True when the section is one of those given; the fold expands to a chain of comparisons joined
  // by ||.
  const auto one_of = [section](auto... sections) { return ((section == sections) || ...); };
  // The four small editions are easier told by what they have.
  const bool essential = one_of(kBaseApi, kNames, kCalendar, kMath, kSerialParams, kStringApi,
                                kPrefixedText, kEcaBase);
  switch (edition) {
    case Edition::kComplete:
      return true;
    case Edition::kStandard:
      return !one_of(kCharacters);
    case Edition::kAccount:
      return !one_of(kSdkMessage, kGreyAndAngles, kChallengeCost);
    case Edition::kRequest:
      return !one_of(kSdkMessage, kGreyAndAngles, kCharacters);
    case Edition::kRelay:
      // Lacks what kRequest lacks and the challenge cost besides.
      return !one_of(kSdkMessage, kGreyAndAngles, kCharacters, kChallengeCost);
    // Window sizes are not excluded, but this edition's own GetSupportedWindowSizeList is found
    // before the shared one.
    case Edition::kPatch:
      return !one_of(kPurchaseInfo, kSdkMessage, kGreyAndAngles, kUrl, kIdentityNumber, kCharacters,
                     kChallengeCost);
    case Edition::kStatus:
      return essential ||
             one_of(kContentTest, kApplicationUrl, kGreyAndAngles, kCaseBlind, kChallengeCost);
    case Edition::kChallenge:
      return essential || one_of(kContentTest, kCaseBlind, kChallengeCost);
    case Edition::kNotice:
      return essential || one_of(kContentTest, kApplicationUrl, kCaseBlind);
    case Edition::kTrimmed:
      return essential;
    case Edition::kMinimal:
      // Does not build on the essential sections: names, calendar and mathematics are missing too.
      // Its random comes from kOwnForms alone, so without that row this edition would have none.
      return one_of(kBaseApi, kEcaBase);
  }
  // Reached only by a value that no case names. An edition added without a case of its own would
  // find nothing in the shared table.
  return false;
}

}  // namespace

std::optional<Function> FindLibraryFunction(const Module& module, Text name) {
  // These must come first: the shared table also has a random and a GetSupportedWindowSizeList,
  // and for kTrimmed and kPatch those would otherwise win.
  for (const auto& [edition, function] : kOwnForms) {
    if (edition == module.edition && function.name == name) return function;
  }
  // A name that is listed but not carried does not end the search; it goes on to the converters.
  for (const auto& [section, function] : kMembers) {
    if (function.name == name && Carries(module.edition, section)) return function;
  }
  // Converters go by the module's name and not by its edition.
  return FindIdentityConverter(module.name, name);
}

}  // namespace sortie
