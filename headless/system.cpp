/*
 * Answers questions about the device, the application and the player from one System record. The
 * scenario's "system" section writes that record and nothing here changes it afterwards. The
 * getters hand out copies, so a caller may keep a result. The role name also serves as the title
 * of loudspeaker lines.
 */
#include "headless/system.h"

#include "headless/game/reading.h"
#include "headless/host.h"
#include "host/system.h"

namespace sortie::host {

using namespace headless;

namespace {

const WorldSection kSystem("system", [](Input input) {
  System& system = Service<System>();
  input.Read("language", system.language);
  input.Read("language_codes", system.language_codes);
  input.Read("version", system.version);
  input.Read("bulletin", system.bulletin);
  input.Read("account", system.account);
  input.Read("role", system.role);
});

}  // namespace

Id GetSystemLanguageId() { return Service<System>().language; }
std::string GetLanguageCode(Id language) {
  return Lookup(Service<System>().language_codes, language);
}
std::string GetSystemVersionCode() { return Service<System>().version; }
std::string GetSystemBulletin() { return Service<System>().bulletin; }
std::string GetCurrentAccountID() { return Service<System>().account; }
std::string GetRoleName() { return Service<System>().role; }

}  // namespace sortie::host
