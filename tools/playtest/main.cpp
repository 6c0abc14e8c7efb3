/*
 * Sets up a run from the command line, launches the game and feeds it commands. A script file is
 * read whole and run in one go, while lines from the standard input run one by one as they arrive,
 * all in the same game. The first command to fail ends the run with status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <new>

#include "engine/core/memory.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
  using namespace Pelorix;

  Playtest::Options options;
  std::string script;
  bool verbose = false;
  CLI::App app("Plays the game from a script, on a simulated clock and without a window.", "playtest");
  app.add_option("--data-dir", options.dataDirectory, "Where the saves are kept")->type_name("DIR");
  app.add_option("--seed", options.seed, "The random seed")->type_name("N");
  app.add_option("--size", options.size, "The screen's size")->type_name("WxH");
  app.add_option("--utc", options.utc, "The time at the start")->type_name("ISO-TIME");
  app.add_option("--boot", options.boot, "The device's boot, the same for launches between which it ran on")
      ->type_name("ID");
  app.add_option("--uptime", options.uptime, "The seconds since the device's boot")->type_name("SECONDS");
  app.add_flag("--debug", options.debug, "Behave like a debug build");
  app.add_flag("--verbose", verbose, "Print the whole log");
  app.add_option("--scene", options.scene, "Open this scene after start-up")->type_name("NAME");
  app.add_option("script", script, "A file of commands, or - for the standard input")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    // Comes before the launch, so that the log of the start-up is printed too.
    if (verbose) Log::SetPrintedLevel(LogLevel::Info);
    Playtest::Launch(options);
    if (script != "-") Playtest::Run(Files::Read(script));
    for (std::string line; script == "-" && std::getline(std::cin, line);) Playtest::Run(line);
    Application::Quit();
  } catch (const std::bad_alloc&) {
    EndForWantOfMemory();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 1;
  }
  // A run whose commands all passed still fails if the log holds faults.
  return Log::HasFaults() ? 1 : 0;
}
