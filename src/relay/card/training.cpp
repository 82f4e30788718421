/*
 * Starts card training and absorption and reports the results to the UI. Requests read the card
 * and the kind of training from message params; the host later names the finished kind, and
 * module.cpp picks the report. Talent, skill and star improvements share one report driven by a
 * small table, while other trainings are told apart by tags and fall back to the equipment report.
 * TelentControl carries the last talent request over to that later report.
 */
#include "host/card_commands.h"
#include "relay/card/handlers.h"
#include "relay/card/keys.h"
#include "relay/forward.h"

namespace sortie::card {
namespace {

constexpr Train kRerollTraining = 200;
constexpr Train kPerfectionTraining = 400;

// The improvements that the screens ask for, and hear about, by name.
struct Improvement {
  // The word a screen sends in Function_Type to ask for the improvement, and gets back when it is
  // done.
  Text function;
  TrainKind kind;
  // These words are spelled as in kFirstUses of production_commands.cpp, where FetchFirstUseRule
  // looks up param::Type.
  Text notice;
};
constexpr Improvement kTalent{"Telent_LvUp", kTalentLevelUp, "TELENTLVUP"};
constexpr Improvement kSkill{"Skill_LvUp", kSkillLevelUp, "SKILLLVUP"};
constexpr Improvement kStar{"Pet_Promote", kPromotion, "EVOLUTION"};

// The first of these tags that a train type carries picks its refresh.
constexpr std::pair<Tag, UiMessageId> kRefreshByTag[] = {
    {120, UI_TRAIN_TAG_120_DONE},        {1550, UI_TRAIN_TAG_1550_DONE},
    {84, UI_TRAIN_TAG_84_DONE},          {3004, UI_TRAIN_TAG_3004_DONE},
    {3002, UI_TRAIN_TAG_3002_DONE},      {3003, UI_TRAIN_TAG_3001_3003_DONE},
    {3001, UI_TRAIN_TAG_3001_3003_DONE},
};

void SendNotice(Text type) {
  param::Type.Set(type);
  SendMessageToUI(UI_CARD_IMPROVEMENT_NOTICE);
}

void Report(const Improvement& done, std::initializer_list<UiMessageId> refreshes) {
  // The host names the trained card, since the request's own params belong to an earlier message.
  param::Card_ID.Set(GetCapsuleFacutlyTrainUpdateCard());
  param::Function_Type.Set(done.function);
  SendMessageToUI(UI_CARD_TRAINING_DONE);
  for (const UiMessageId refresh : refreshes) SendMessageToUI(refresh);
  SendNotice(done.notice);
}

void ReportEquipment() {
  SendMessageToUI(UI_TRAIN_OTHER_DONE);
  SendMessageToUI(UI_TRAIN_OTHER_REFRESH);
  param::Type.Set("Equip");
  const bool whole_team = global::IN_TEAM_AUTOMATIC_EQUIPMENT.Bool();
  // A single card with an empty release list gets the single message, and a whole team with
  // equipment still listed gets the next one. The two remaining cases, a single card with a filled
  // list and a team with an empty one, go straight to the closing message.
  if (!whole_team && global::ITEM_RELEASE_ALLMEMBER_TRAIN_ARRAY.List().empty()) {
    SendMessageToUI(UI_EQUIP_TRAIN_SINGLE_DONE);
  } else if (whole_team && !global::All_Equip_Infor.List().empty()) {
    SendMessageToUI(UI_EQUIP_TRAIN_TEAM_NEXT);
  }
  SendMessageToUI(UI_EQUIP_TRAIN_DONE);
}

}  // namespace

void ImproveCard() {
  const std::string asked = param::Function_Type.String();
  // The three words differ, so at most one improvement starts; an unknown word starts none.
  for (const Improvement& improvement : {kTalent, kSkill, kStar}) {
    if (asked == improvement.function) {
      ProcessTrainCapsuleFacutlyType(param::Card_ID.Int(), improvement.kind);
    }
  }
}

void RerollTalents() {
  global::TelentControl.Set("Change");
  ProcessCapsuleTrain(param::Card_ID.Int(), kRerollTraining, global::ChangeTelent_Array.Ids());
}

void LevelUpTalent() {
  global::TelentControl.Set("LvUp");
  ProcessCapsuleTrain(param::Card_ID.Int(), param::ControlType.Int(), {});
}

void RaisePerfection() { ProcessCapsuleTrain(param::Card_ID.Int(), kPerfectionTraining, {}); }

// Reads CardID, whereas the other requests here read Card_ID, so a sender must fill the key that
// its command uses.
void TrainCard() { ProcessCapsuleTrain(param::CardID.Int(), param::CardTrain.Int(), {}); }

void ReportPromotion() { Report(kStar, {UI_CARD_STAR_UP_RESULT}); }
void ReportTalentLevelUp() {
  Report(kTalent, {UI_TALENT_LEVEL_UP_DONE, UI_TALENT_LEVEL_UP_REFRESH});
}
void ReportSkillLevelUp() { Report(kSkill, {UI_SKILL_LEVEL_UP_DONE}); }

void ReportOtherTraining() {
  const Train training = GetCurrentCapsuleTrain();
  param::CardTrain.Set(training);
  for (const auto& [tag, refresh] : kRefreshByTag) {
    // The table's order decides: a type that carries both 120 and 3001 sends only the refresh for
    // 120. A match also ends the report, so neither the equipment messages nor a talent notice
    // follow.
    if (!GetCapsuleTrainTags(training, {tag}).empty()) return SendMessageToUI(refresh);
  }
  ReportEquipment();

  // Nothing clears this, so every later training repeats the last talent notice.
  const std::string talent_request = global::TelentControl.String();
  if (talent_request == "Change") SendNotice("TELENTCHANGE");
  if (talent_request == "LvUp") SendNotice(kTalent.notice);
}

void AbsorbCards() {
  // The eaten card comes first and the card that absorbs it second; an empty array makes no call.
  for (const Card eaten : param::Eat_Array.Ids()) AbsorbeCapsule(eaten, param::Card_ID.Int());
}

void SettleAbsorbedCard() {
  // The event's params are taken before the card is processed and go out with the message
  // afterwards.
  const BoxList data = GetCardCustomEventParams();
  ProcessAbsorbedCapsule(EncryptdataToAbsorbedCapsule(param::EatedCard.Get()));
  CloneAllMessageParam();
  SendMessageToUI(UI_ABSORBED_CARD_PROCESSED, data);
}

void ReportAbsorption() {
  SendNotice("PETLVUP");
  SendMessageToUI(UI_CARD_ABSORB_DONE);
}

}  // namespace sortie::card
