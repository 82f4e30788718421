// The sortie command: plays a scenario on the headless host, or lists the modules.
#include <CLI/CLI.hpp>
#include <iostream>

#include "headless/dispatcher.h"
#include "headless/scenario/report.h"
#include "headless/scenario/scenario.h"
#include "headless/timeline.h"
#include "modules.h"

namespace sortie::headless {
namespace {

// Shells and scripts see these numbers. A run that played but missed an expectation gives 1, as
// does one broken off by an unforeseen exception; a bad command line or scenario gives 2.
enum ExitStatus { kOk = 0, kRunFailed = 1, kBadInput = 2 };

struct PlayOptions {
  std::string file;
  bool outline = false;
  bool nodes = false;
  bool json = false;
  bool tree = false;

  // Several flags may be given together and the most detailed one wins: --outline with --nodes
  // prints the nodes, and --json overrides both.
  Detail ChosenDetail() const {
    if (json) return Detail::kJson;
    if (nodes) return Detail::kNodes;
    return outline ? Detail::kOutline : Detail::kMessages;
  }
};

ExitStatus Play(const PlayOptions& options) {
  Host host;
  PlayScenario(host, Input::FromFile(options.file));
  PrintTimeline(std::cout, options.ChosenDetail());
  if (options.tree) PrintTree(std::cout, options.json);

  const auto& failures = Service<Timeline>().Failures();
  for (const Entry& failure : failures) {
    // Not every failure comes from a module's handler, so the prefix is left out when there is
    // none to name.
    if (!failure.module.empty()) std::cerr << failure.module << ' ' << failure.trigger << ": ";
    std::cerr << Describe(failure) << '\n';
  }
  PrintSummary(std::cout, options.json);
  return failures.empty() ? kOk : kRunFailed;
}

ExitStatus ListModules() {
  Host host;
  // A module has to be started before its registrations can be listed, and no scenario does it
  // here.
  for (const Module* module : AllModules()) Service<Dispatcher>().Start(*module);
  PrintModules(std::cout);
  return kOk;
}

int Main(int argc, char** argv) {
  CLI::App app("Runs the behaviour layer on a headless host.", "sortie");
  app.require_subcommand(1);
  // CLI11 keeps references to these fields and fills them in during parse, so the options must
  // outlive the parsing.
  PlayOptions options;
  CLI::App* play = app.add_subcommand("play", "Play a scenario and print its timeline");
  play->add_option("file", options.file, "The scenario, a JSON file")->required();
  play->add_flag("--outline", options.outline, "Print only the scenario's notes");
  play->add_flag("--nodes", options.nodes, "Add every node operation and log line");
  play->add_flag("--json", options.json, "Print everything, one JSON object a line");
  play->add_flag("--tree", options.tree, "Print the scene at the end");
  app.add_subcommand("modules", "List the modules and what they register");

  try {
    app.parse(argc, argv);
    return play->parsed() ? Play(options) : ListModules();
  } catch (const CLI::Success& help) {
    // CLI::Success, which --help throws, derives from ParseError and so has to be caught first.
    // The exit call prints the help and returns 0.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "sortie: " << error.what() << " (see --help)\n";
  } catch (const BadInput& error) {
    std::cerr << "sortie: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "sortie: the run broke off: " << error.what() << '\n';
    return kRunFailed;
  }
  return kBadInput;
}

}  // namespace
}  // namespace sortie::headless

int main(int argc, char** argv) { return sortie::headless::Main(argc, argv); }
