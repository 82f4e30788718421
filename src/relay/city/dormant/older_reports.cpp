/*
 * Holds alternative reports on production status, completion, started work and mail attachments.
 * The status reports open with BeginStatusReport, and they differ in how they recognise a rule as
 * work: by fixed tags, or by tags requested from the host.
 */
#include "base/serial_params.h"
#include "host/production.h"
#include "protocol/game_ids.h"
#include "protocol/invoke_ids.h"
#include "relay/city/handlers.h"
#include "relay/city/production_reports.h"

namespace sortie::city::dormant {

void ReportStatusByWorkTags() {
  const ProduceRule rule = GetCurrentProduceRule();
  BeginStatusReport(rule);
  if (Carries(rule, {2200, 2201, 2202, 2203, 2204, 2205})) SendMessageToUI(UI_WORK_RULE_STARTED);
  EndStatusReport();
}

void ReportStatusByFormationTags() {
  const ProduceRule rule = GetCurrentProduceRule();
  BeginStatusReport(rule);
  const IdList work_tags = Request(INVOKE_WORK_FORMATION_TAGS).Primary().Ids();
  // Work counts as started only if both tag checks pass, the rule occupies no line and no work
  // result is pending under WORK_RESULT_PRODUCELINE.
  if (Carries(rule, {kGoodsAndWorkTag}) && Carries(rule, work_tags) &&
      GetProduceLineBeingOccupyByRule(rule).empty() && global::WORK_RESULT_PRODUCELINE.Int() == 0) {
    return SendMessageToUI(UI_WORK_RULE_STARTED);
  }
  EndStatusReport();
}

void ReportCompletion() {
  param::CurrentLine.Set(GetCurrentProduceRule());
  // Within a batch only this message goes out; otherwise the completion is announced first and the
  // wait box is hidden last.
  if (InBatch()) return SendMessageToUI(UI_PRODUCE_LINE_COMPLETED_IN_BATCH);
  AnnounceCompletion();
  SendMessageToUI(UI_PRODUCE_LINE_COMPLETED_IN_BATCH);
  SendMessageToUI(UI_HIDE_WAIT_BOX);
}

void ReportWorkStarted() {
  if (IsWorkRule(GetCurrentProduceRule())) SendMessageToUI(UI_WORK_RULE_STARTED);
}

void ReportMailAttachment() {
  const auto attachments = GetCurrentMailAttachment(kAttachmentKind);
  // Only the first attachment is looked at, and its scope instance must be 10.
  if (attachments.empty() || GetScopeInstanceFromResourceStruct(attachments.front()) != 10) return;
  param::Num.Set(GetValueFromResourceStruct(attachments.front()));
  SendMessageToUI(UI_ERROR_HINT_TEXT);
}

}  // namespace sortie::city::dormant
