#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/reflect/content_check.h"
#include "engine/reflect/string_table.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(ShippedContent, EveryFileLoadsAndIsComplete) {
  Playtest::Prepare({});
  Log::SetPrintedLevel(LogLevel::Fault);
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
}

TEST(ShippedContent, EveryTextKeyInTheCodeHasAText) {
  const std::string sources =
      std::filesystem::canonical(Application::ContentDirectory()).parent_path() / "src";
  for (const std::string& file : Files::ListTree(sources)) {
    const std::string code = Files::Read(sources + "/" + file);
    for (size_t at = code.find("\"loc_"); at != std::string::npos; at = code.find("\"loc_", at + 1)) {
      const std::string key = code.substr(at + 1, code.find('"', at + 1) - at - 1);
      EXPECT_TRUE(key == "loc_" || StringTable::Contains(key)) << "src/" << file << " names " << key;
    }
  }
}

TEST(ShippedContent, TheGameStarts) {
  Playtest::Launch({});
  Playtest::Run("start; wait 2");
}

}  // namespace
}  // namespace Pelorix
