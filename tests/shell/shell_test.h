// The shell's modules, with the host's login screen keeping still unless a test wakes it.
#pragma once

#include "base/text.h"
#include "shell/common.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

class ShellTest : public HostTest {
 protected:
  explicit ShellTest(TextList modules)
      : HostTest(std::move(modules), R"({"login_screen": false,
      "system": {"language": 1, "language_codes": {"0": "zh", "1": "en"}}})") {}

  // The modules' interface messages and host commands so far, as "ConnectServerByKey(s1) 26 3".
  static std::string Trace() {
    std::string trace;
    for (const Entry& entry : Service<Timeline>().Entries()) {
      if (entry.module.empty()) continue;
      if (entry.event.kind == EventKind::kUICustomMessage)
        trace += Concat(" ", entry.event.values[0]);
      if (entry.kind == Entry::kCommand) trace += Concat(" ", entry.call, Arguments(entry.args));
    }
    return trace.empty() ? "" : trace.substr(1);
  }

  // Forgets the timeline, raises the event and gives the trace of what follows at once.
  template <class MessageId>
  static std::string After(MessageId id, const Params& params = {}) {
    ForgetTimeline();
    Send(id, params);
    return Trace();
  }
  static std::string After(Text event, const Params& facts = {}) {
    ForgetTimeline();
    Happen({.selector = ParseSelector(event).value(), .facts = facts});
    return Trace();
  }
  static std::string After(const char* event, const Params& facts = {}) {
    return After(Text(event), facts);
  }

  template <class MessageId>
  static Box Param(MessageId id, Text key) {
    return Only(Events(id)).params[key];
  }

 private:
  static std::string Arguments(const BoxList& args) {
    std::string text;
    for (const Box& arg : args) text += Concat(&arg == &args.front() ? "" : ",", Plain(arg));
    return Concat("(", text, ")");
  }
  static std::string Plain(const Box& box) {
    std::string text = testing::PrintToString(box);
    std::erase(text, '"');
    return text;
  }
};

}  // namespace sortie::headless
