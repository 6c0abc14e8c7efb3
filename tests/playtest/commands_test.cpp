/*
 * Checks the script commands from the outside, by running lines and reading the failure message or
 * the printed help. The list of names in the failure message serves as the reference against which
 * the help is compared, line by line.
 */
#include "engine/core/format.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::HasSubstr;

// The names that a failed command offers, as it lists them.
std::vector<std::string> NamesOffered(const std::string& line) {
  // The failure is the expected way out; a line that runs adds a test failure and gives no names.
  // The pieces keep the blanks around the commas, so callers trim them.
  try {
    Playtest::Run(line);
  } catch (const PlaytestFailure& failure) {
    const std::string message = failure.what();
    const std::string lead = "there is no such command; there are ";
    EXPECT_THAT(message, HasSubstr(lead));
    return Split(message.substr(message.find(lead) + lead.size()), ',');
  }
  ADD_FAILURE() << line << " ran";
  return {};
}

TEST(PlaytestScripts, AnUnknownCommandListsTheCommands) {
  Playtest::Prepare({});
  // These come close to real commands: a longer word, a wrong second word, a missing one.
  for (const char* line : {"jump 3", "waiting 2", "until dawn", "bot"}) {
    std::vector<std::string> names = NamesOffered(line);
    for (std::string& name : names) name = std::string(Trim(name));
    // A count of exactly 1 also catches a name that is listed twice.
    for (const char* name : {"help", "wait", "tap", "until screen", "until text", "bot play", "bot tutorial"})
      EXPECT_EQ(std::ranges::count(names, name), 1) << line << ": " << name;
  }
}

// Each command that a script may name has a line of its own, with its arguments and what it does.
TEST(PlaytestScripts, HelpGivesEveryCommandItsUse) {
  Playtest::Prepare({});
  testing::internal::CaptureStdout();
  Playtest::Run("help");
  std::vector<std::string> lines = Split(testing::internal::GetCapturedStdout(), '\n');
  std::erase(lines, "");

  std::vector<std::string> names = NamesOffered("jump");
  // The loop uses one index for both lists, so it needs equal lengths, and the help must keep the
  // order of the failure message.
  ASSERT_EQ(lines.size(), names.size());
  for (size_t index = 0; index < names.size(); ++index) {
    const std::string name(Trim(names[index]));
    EXPECT_TRUE(lines[index].starts_with(name + " ")) << lines[index] << " is not of " << name;
    const std::string_view use = Trim(std::string_view(lines[index]).substr(name.size()));
    EXPECT_GT(Split(use, ' ').size(), 1u) << name << " says nothing of what it does";
  }
  // The two blanks mark where the arguments end and the description begins.
  for (const char* use : {"wait SECONDS  ", "until screen NAME  ", "bot play MINUTES [keyboard]  ", "help  "})
    EXPECT_THAT(Join(lines, "\n"), HasSubstr(use));
}

}  // namespace
}  // namespace Pelorix
