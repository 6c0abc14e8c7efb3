#include <sys/resource.h>

#include <csignal>

#include "engine/platform/files.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/savegame/encoding.h"
#include "framework/savegame/save_game_manager.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr const char* kKey = PrivacyManager::TESSEL_SAVE_FILE_NAME;
constexpr const char* kDefaults =
    R"({"PseudoAnonymousAnalyticsId":"anon","TOSAgreed":false,"ConsentAsked":false,"ConsentGiven":false})";

Ref<PrivacyManager> StartPrivacy(const Playtest::Options& options) {
  Playtest::Prepare(options);
  Spawn("[{name: Saves, SaveGameManager: {}}, {name: Privacy, PrivacyManager: {}}]");
  return PrivacyManager::Instance();
}

TEST(SaveFiles, HoldTheBase64OfCompactJsonAndNothingElse) {
  const auto options = NewInstall();
  StartPrivacy(options);
  SaveGameManager::Instance()->SaveGame("NobodysKey");

  EXPECT_THAT(Files::ListTree(options.dataDirectory),
              testing::ElementsAre(kKey, "TesselPrivacyExtraDataObject"));
  EXPECT_EQ(Files::Read(options.dataDirectory + "/TesselPrivacyExtraDataObject"),
            "eyJDb3VudHJ5Q29kZSI6Im5vbmUiLCJDb3VudHJ5Q29kZUNsZWFuIjoibm9uZSJ9");
  EXPECT_EQ(ReadSave(options, kKey), kDefaults);
  EXPECT_EQ(Encoding::Base64Encode("Å\xFF!"), "w4X/IQ==");
  EXPECT_EQ(Encoding::TryDecodeBase64("w4X/IQ=="), "Å\xFF!");
}

TEST(SaveFiles, ABadOneCostsOnlyItsOwnRecordAndIsKept) {
  const std::string cut = Encoding::Base64Encode(kDefaults).substr(0, 40);
  for (const std::string& bad :
       {cut, std::string(), std::string("\x01\xFF garbage"), std::string("null"), std::string("[]"),
        std::string(R"({"ConsentGiven":true,"TOSAgreed":"yes"})")}) {
    const auto options = NewInstall();
    WriteSave(options, kKey, bad);
    WriteSave(options, "TesselPrivacyExtraDataObject", R"({"CountryCode":"SE"})");
    InOwnProcess([&] {
      const auto privacy = StartPrivacy(options);
      EXPECT_EQ(ReadSave(options, kKey), kDefaults);
      EXPECT_EQ(Files::Read(options.dataDirectory + "/" + kKey + ".bad"), bad);
      privacy->SetConsentGiven(true);
      EXPECT_EQ(privacy->ReportableCountryCode(), "SE");
    });
  }
}

TEST(SaveFiles, AWriteThatIsCutShortLeavesTheEarlierFile) {
  const auto options = NewInstall();
  const auto privacy = StartPrivacy(options);
  Log::SetPrintedLevel(LogLevel::Fault);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{10, usual.rlim_max};

  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  privacy->SetTOSAgreed(true);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(Log::Contains("was not saved"));
  EXPECT_TRUE(privacy->TOSAgreed());
  EXPECT_EQ(ReadSave(options, kKey), kDefaults);
}

}  // namespace
}  // namespace Pelorix
