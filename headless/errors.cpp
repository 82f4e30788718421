/*
 * Reads the error text from the facts of the event being handled.
 */
#include "host/errors.h"

#include "headless/event.h"

namespace sortie::host {

std::string GetLastErrorString() { return headless::CurrentEvent().facts["error"].String(); }

}  // namespace sortie::host
