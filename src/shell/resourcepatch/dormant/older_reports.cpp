#include "base/text.h"
#include "host/texts.h"
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch::dormant {

// From before resource codes: every code is the name of one pack.
void ReportNamedPackStates() {
  SetCodeStates([](Text) { return TextList(); });
  SendMessageToUI(UI_EXTRA_PACK_STATES);
}

void LogPackQueue() {
  for (const std::string& pack : GetDataPackageQueueUpdateList())
    CommonLog(Concat("queued: ", pack));
  for (const std::string& pack : ForcedPacks()) CommonLog(Concat("forced: ", pack));
}

}  // namespace sortie::resourcepatch::dormant
