// A test hook: logs the number behind the remembered server key.
#include "base/optional_functions.h"
#include "base/text.h"
#include "host/accounts.h"
#include "host/texts.h"
#include "shell/common.h"

namespace sortie::social {
namespace {

// Must equal the number that the sender of the custom event uses.
constexpr Id SOCIAL_LOG_SERVER_NUMBER = 12345;

// The stored key is decoded into a box, and its number is read only if the box has content.
// Otherwise the log says that there is no number, so a missing one cannot pass for a real value.
void LogServerNumber() {
  const Box number = SerialCodeToEncryptData(GetStorageKeyValue(kStoredServerKey), 3, "");
  CommonLog(isEncryptDataHasContent(number) ? Concat("server number: ", number.Int())
                                            : "no server number");
}

constexpr Registration kRegistrations[] = {
    {1, 1, On<TriggerRegisterEvSocialCustomEventIdEvent>(SOCIAL_LOG_SERVER_NUMBER),
     LogServerNumber},
};

}  // namespace

extern const Module kModule{
    .name = "social",
    .identity = "e7b475d1-a62c-46ab-a14d-dcb518675242",
    .edition = Edition::kTrimmed,
    .registrations = kRegistrations,
};

}  // namespace sortie::social
