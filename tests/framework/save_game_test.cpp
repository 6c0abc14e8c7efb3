#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "engine/platform/files.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/savegame/encoding.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "framework/savegame/static_write.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/time/time_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/sessions/session_manager.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr const char* kKey = PrivacyManager::TESSEL_SAVE_FILE_NAME;
// The records that a start saves before it comes to the wallet.
const std::vector<std::string> kSavedBeforeTheWallet = {"TesselSessionDataObject",
                                                        TimeManager::TESSEL_SAVE_FILE_NAME};
constexpr const char* kDefaults =
    R"({"PseudoAnonymousAnalyticsId":"anon","TOSAgreed":false,"ConsentAsked":false,"ConsentGiven":false})";

Ref<PrivacyManager> StartPrivacy(const Playtest::Options& options) {
  Playtest::Prepare(options);
  Spawn("[{name: Saves, SaveGameManager: {}}, {name: Privacy, PrivacyManager: {}}]");
  return PrivacyManager::Instance();
}

// Starts the game quietly. A start that waits, or reads gigabytes, fails the test after a minute instead of
// holding it up for ever.
void StartWatched(const Playtest::Options& options) {
  alarm(60);
  Log::SetPrintedLevel(LogLevel::Fault);
  Playtest::Launch(options);
  Playtest::Run("start; wait 2");
}

TEST(SaveFiles, HoldTheBase64OfCompactJsonAndNothingElse) {
  const auto options = NewInstall();
  StartPrivacy(options);
  SaveGameManager::Instance()->SaveGame("NobodysKey");

  EXPECT_THAT(Files::ListTree(options.dataDirectory),
              testing::ElementsAre(SaveGameManager::kLock, kKey, "TesselPrivacyExtraDataObject"));
  EXPECT_EQ(Files::Read(options.dataDirectory + "/TesselPrivacyExtraDataObject"),
            "eyJDb3VudHJ5Q29kZSI6Im5vbmUiLCJDb3VudHJ5Q29kZUNsZWFuIjoibm9uZSJ9");
  EXPECT_EQ(ReadSave(options, kKey), kDefaults);
  EXPECT_EQ(Encoding::Base64Encode("Å\xFF!"), "w4X/IQ==");
  EXPECT_EQ(Encoding::TryDecodeBase64("w4X/IQ=="), "Å\xFF!");
}

TEST(SaveFiles, AFirstStartWritesEveryRecordAsTheBase64OfCompactJson) {
  constexpr std::string_view kBase64Digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  const auto options = NewInstall();
  Playtest::Launch(options);
  Playtest::Run("start; wait 2");

  int records = 0;
  for (const std::string& name : Files::ListTree(options.dataDirectory)) {
    EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".bad")) << name;
    if (!name.starts_with("Tessel")) continue;
    ++records;
    const std::string bytes = Files::Read(options.dataDirectory + "/" + name);
    EXPECT_EQ(bytes.find_first_not_of(kBase64Digits), std::string::npos) << name;
    const std::optional<std::string> json = Encoding::TryDecodeBase64(bytes);
    ASSERT_TRUE(json) << name;
    EXPECT_EQ(Encoding::Base64Encode(*json), bytes) << name;
    const Value record = Value::ParseJson(*json);
    EXPECT_TRUE(record.IsMap()) << name;
    EXPECT_EQ(record.ToJson(), *json) << name;
  }
  EXPECT_GE(records, 15);
}

TEST(SaveFiles, PlainJsonIsReadAndTheNextSaveWritesItAsBase64) {
  const auto options = NewInstall();
  Files::Write(options.dataDirectory + "/" + kKey, R"({ "TOSAgreed": true })");
  const auto privacy = StartPrivacy(options);
  EXPECT_TRUE(privacy->TOSAgreed());
  privacy->SetConsentGiven(true);
  EXPECT_EQ(
      Files::Read(options.dataDirectory + "/" + kKey),
      Encoding::Base64Encode(
          R"({"PseudoAnonymousAnalyticsId":"anon","TOSAgreed":true,"ConsentAsked":false,"ConsentGiven":true})"));
}

// `count` times `entry`, each followed by a comma.
std::string Repeated(const std::string& entry, int count) {
  std::string entries;
  for (int i = 0; i < count; ++i) entries += entry + ",";
  return entries;
}

// A list that the game keeps small is mended as it is read, however long a save makes it, so that every
// save of its record stays small: only what exists, each once, with the first of each in its place.
TEST(SaveFiles, ListsTheGameKeepsSmallAreMendedWhenRead) {
  constexpr int kMany = 5'000;
  std::string unknownSteps;
  for (int step = 1'000; step < 1'000 + kMany; ++step) unknownSteps += fmt::format(R"("{}":0,)", step);
  const struct {
    std::string key;
    std::string json;
    std::string kept;
  } cases[] = {
      {FishingGameManager::TESSEL_SAVE_FILE_NAME,
       R"({"OpenBridges":[999,-1,2147483647,3,)" + Repeated("1,3", kMany) + "2]}",
       R"("OpenBridges":[3,1,2])"},
      {FishingGameManager::TESSEL_SAVE_FILE_NAME,
       R"({"BridgePayments":[[9,5],[2,10],)" + Repeated("[2,99],[-4,1]", kMany) + "[1,25]]}",
       R"("BridgePayments":[{"Key":2,"Value":10},{"Key":1,"Value":25}])"},
      {CurrencyManager::TESSEL_SAVE_FILE_NAME,
       // Of the gems, the first that the wallet could show; no entry of no currency, or of one the game
       // lacks.
       R"({"currencies":[{"Key":-1,"Value":{"Key":5,"Value":null}},{"Key":1,"Value":{"Key":-3,"Value":null}},)"
       R"({"Key":1,"Value":{"Key":7,"Value":null}},)" +
           Repeated(R"({"Key":1,"Value":{"Key":8,"Value":null}},{"Key":100,"Value":{"Key":9,"Value":null}})",
                    kMany) +
           R"({"Key":0,"Value":{"Key":4,"Value":null}}]})",
       R"("currencies":[{"Key":1,"Value":{"Key":7,"Value":null}},{"Key":0,"Value":{"Key":4,"Value":null}},)"},
      // Days within a century of the install either way.
      {SessionManager::TESSEL_SAVE_FILE_NAME,
       R"({"TotalSessions":3,"DaysRetained":[0,5,-2,36526,-36526,)" + Repeated("5,2000000", kMany) +
           "36525]}",
       R"("DaysRetained":[0,5,-2,36525])"},
      {TrophyRoadManager::TESSEL_SAVE_FILE_NAME,
       R"({"ClaimedRewards":{"2":0,"-1":0,)" + unknownSteps + R"("1":0}})",
       R"("ClaimedRewards":{"2":0,"1":0})"},
      {InventoryManager::TESSEL_SAVE_FILE_NAME,
       R"({"newItems":["None","Item2",)" + Repeated(R"("Item1","Item2")", kMany) + "\"Item3\"]}",
       R"("newItems":[2,1,3])"},
      {ProgressionManager::TESSEL_SAVE_FILE_NAME,
       R"({"Progressions":[{"Key":"StagesUnlocked","Value":4},)" +
           Repeated(
               R"({"Key":"StagesUnlocked","Value":9},{"Key":"PlayerMaxXp","Value":2},{"Key":5000,"Value":3})",
               kMany) +
           R"({"Key":"ItemsUpgraded","Value":1}]})",
       R"("Progressions":[{"Key":3,"Value":4},{"Key":1,"Value":2},{"Key":9,"Value":1},)"},
  };
  for (const auto& [key, json, kept] : cases) {
    SCOPED_TRACE(kept);
    const auto options = AfterTutorial();
    WriteSave(options, key, json);
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 1");
      SaveGameManager::Instance()->SaveGame(key);
    });
    const std::string written = ReadSave(options, key);
    EXPECT_THAT(written, testing::HasSubstr(kept));
    EXPECT_LT(written.size(), 4u << 10);
  }
}

// What lies at `path` in a record: its members' names, and a map's keys, joined by dots.
const Value& At(const Value& record, const std::string& path) {
  const Value* value = &record;
  for (const std::string& name : Split(path, '.')) value = &value->At(name);
  return *value;
}

// A copy of `record` with `value` at `path`.
Value With(Value record, const std::string& path, Value value) {
  const auto dot = path.find('.');
  if (dot == std::string::npos) return std::move(record.Set(path, std::move(value)));
  const std::string member = path.substr(0, dot);
  return std::move(record.Set(member, With(At(record, member), path.substr(dot + 1), std::move(value))));
}

// A text or a list that the game keeps small, padded so that the file is just under the largest a start
// reads: it is mended as it is read, so that the next change of its record is saved, and stays small.
TEST(SaveFiles, ATextOrListPaddedToTheBoundIsMendedWhenReadAndTheNextChangeIsSaved) {
  const auto played = AfterTutorial();
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(played);
    Playtest::Run("start; wait 2");
  });
  const auto text = [](const std::string& padding) { return Value(padding); };
  const struct {
    std::string key;
    std::string path;
    std::function<Value(const std::string& padding)> padded;
    // What is read back, where the game does not make it anew.
    std::optional<std::string> kept;
  } cases[] = {
      {"TesselAppsFlyerDataObject", "SentPostbackEvents",
       [](const std::string& padding) {
         Value events = Value::List();
         for (const std::string& name :
              {std::string("Retained1"), std::string("Nonsense"), std::string("Retained1"), padding,
               std::string("11"), std::string("TutorialCompleted"), std::string("Retained1")})
           events.Add(name);
         return events;
       },
       R"(["Retained1","TutorialCompleted"])"},
      {"TesselSessionDataObject", "InstallVersion", text, std::nullopt},
      {"TesselSessionDataObject", "InstallVersionBundleCode", text, std::nullopt},
      {"TesselSessionDataObject", "CurrentVersion", text, std::nullopt},
      {"TesselSessionDataObject", "CurrentVersionBundleCode", text, std::nullopt},
      {"TesselSessionDataObject", "InstallDateUTC", text, std::nullopt},
      {TimeManager::TESSEL_SAVE_FILE_NAME, "TrophyBoostEndTime", text, std::nullopt},
      {TimeManager::TESSEL_SAVE_FILE_NAME, "ClockBoot", text, std::nullopt},
      {TimeManager::TESSEL_SAVE_FILE_NAME, "freePackClaimTimes.coinpack1", text, std::nullopt},
      {CurrencyManager::TESSEL_SAVE_FILE_NAME, "LastTimeEnergyGiven", text, std::nullopt},
      {"TesselReviewDataObject", "LastAskForReviewTime", text, std::nullopt},
      {"TesselRemoteConfigDataObject", "RemoteConfigGUID", text, std::nullopt},
      {kKey, "PseudoAnonymousAnalyticsId", text, std::nullopt},
      {PrivacyManager::TESSEL_SAVE_FILE_NAME_EXTRA, "CountryCode", text, std::nullopt},
      {"TesselMetaDailyQuestsDataObject", "DailyQuestStartTime", text, std::nullopt},
      {"TesselMetaBadgeDataObject", "navigationNotifications.Shop", text, std::nullopt},
      {"TesselMetaLeagueDataObject", "LeagueStartTime", text, std::nullopt},
      {"TesselMetaDailyLeagueDataObject", "LeagueLastCheckTime", text, std::nullopt},
  };
  // As the largest file that a tester could make of a record: its Base64 a few bytes under the bound.
  constexpr size_t kFileBytes = SaveGameManager::kLargestRecordBytes - 8;
  for (const auto& [key, path, padded, kept] : cases) {
    SCOPED_TRACE(key + " " + path);
    auto options = played;
    options.dataDirectory = Playtest::MakeTemporaryDirectory();
    std::filesystem::copy(played.dataDirectory, options.dataDirectory);
    const Value record = Value::ParseJson(ReadSave(options, key));
    // A start measures a record by an upper bound of its length, which may count some figures longer
    // than they are written.
    const Value unpadded = With(record, path, padded(""));
    const size_t length = unpadded.ToJson().size();
    const size_t room = kFileBytes / 4 * 3 - (unpadded.JsonLengthAtMost() - length) - 3;
    ASSERT_LT(length, room);
    const std::string json = With(record, path, padded(std::string(room - length, 'x'))).ToJson();
    WriteSave(options, key, Encoding::Base64Encode(json));
    ASSERT_LE(Files::Size(options.dataDirectory + "/" + key), kFileBytes);
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      Playtest::Launch(options);
      Playtest::Run("start; wait 6");
      InAFrame([&] { SaveGameManager::Instance()->SaveGame(key); });
      EXPECT_FALSE(Log::Contains("was not saved"));
      EXPECT_EQ(SaveGameManager::Instance()->Trouble(), SaveTrouble::None);
    });
    EXPECT_FALSE(Files::Exists(options.dataDirectory + "/" + key + ".bad"));
    const std::string written = ReadSave(options, key);
    EXPECT_LT(written.size(), 16u << 10);
    const Value read = Value::ParseJson(written);
    const Value& value = At(read, path);
    if (value.IsText()) EXPECT_LE(CharacterCount(value.AsText()), kLongestSavedText);
    if (kept) EXPECT_EQ(value.ToJson(), *kept);
  }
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

// A wallet of 678 coins and so many gems.
void WriteWallet(const Playtest::Options& options, int gems) {
  WriteSave(options, CurrencyManager::TESSEL_SAVE_FILE_NAME,
            fmt::format(R"({{"currencies":[{{"Key":0,"Value":{{"Key":678,"Value":null}}}},)"
                        R"({{"Key":1,"Value":{{"Key":{},"Value":null}}}}]}})",
                        gems));
}

// Every record's file, by its name.
std::map<std::string, std::string> Records(const Playtest::Options& options) {
  std::map<std::string, std::string> records;
  for (const std::string& name : Files::ListTree(options.dataDirectory)) {
    if (name.starts_with("Tessel")) records[name] = Files::Read(options.dataDirectory + "/" + name);
  }
  return records;
}

// The names of the files that are not as they were.
std::vector<std::string> ChangedSince(const std::map<std::string, std::string>& before,
                                      const Playtest::Options& options) {
  std::vector<std::string> changed;
  const auto after = Records(options);
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name) || before.at(name) != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name)) changed.push_back(name);
  }
  return changed;
}

TEST(SaveFiles, OneThatCannotBeReadForAWhileKeepsEveryRecordAsItWas) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const auto play = [](const Playtest::Options& options) {
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, 5, "debug", "debug");
    PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
  };
  // The disk fails at a step, or memory runs out while the file is read.
  const std::vector<std::function<void(int launch)>> failures = {
      [](int launch) { Files::Break(Files::Step::Stat, kWallet, launch == 0 ? EIO : EMFILE); },
      [](int launch) { Files::Break(Files::Step::Open, kWallet, launch == 0 ? EIO : EMFILE); },
      [](int launch) { Files::Break(Files::Step::Read, kWallet, launch == 0 ? EIO : EMFILE); },
      [](int) {
        Files::Watch([](Files::Step step, const std::string& path) {
          if (step == Files::Step::Read && path.ends_with(kWallet)) throw std::bad_alloc();
        });
      },
  };
  for (size_t failure = 0; failure < failures.size(); ++failure) {
    SCOPED_TRACE(failure);
    const auto options = AfterTutorial();
    WriteWallet(options, 58);
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 2");
    });
    const auto before = Records(options);
    for (int launch = 0; launch < 2; ++launch) {
      InOwnProcess([&] {
        Log::SetPrintedLevel(LogLevel::Fault);
        failures[failure](launch);
        play(options);
      });
      // The session and the game's clock, which were taken up before the wallet was found unreadable, may be
      // saved.
      EXPECT_THAT(ChangedSince(before, options), testing::IsSubsetOf(kSavedBeforeTheWallet))
          << "launch " << launch;
    }
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 2");
      EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin), 678);
      EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 58);
      CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, 5, "debug", "debug");
    });
    EXPECT_THAT(ChangedSince(before, options), testing::Contains(kWallet)) << "a sound launch saves again";
  }
}

TEST(SaveFiles, SomethingElseInTheirPlaceIsNeitherWaitedForNorFollowedAndIsSetAside) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  // The wallet's own name is a link to itself.
  std::vector<std::string> things = {"a pipe", "a directory", "/dev/zero", "/dev/urandom", outside, kWallet};
  // A file that reads like a pipe; only its owner may open it.
  if (access("/proc/kmsg", R_OK) == 0) things.push_back("/proc/kmsg");
  for (const std::string& thing : things) {
    SCOPED_TRACE(thing);
    const auto options = AfterTutorial();
    const std::string path = options.dataDirectory + "/" + kWallet;
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 2");
    });
    Files::Remove(path);
    if (thing == "a pipe") {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (thing == "a directory") {
      ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
      Files::Write(path + "/Kept", "inside");
    } else {
      ASSERT_EQ(symlink(thing.c_str(), path.c_str()), 0);
    }
    struct stat planted{};
    ASSERT_EQ(lstat(path.c_str(), &planted), 0);
    for (const int launch : {0, 1}) {
      InOwnProcess([&] {
        StartWatched(options);
        if (launch == 0) {
          EXPECT_TRUE(Log::Contains("is no file of the game's and is set aside"));
          CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
          PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
        } else {
          EXPECT_FALSE(Log::Contains("Nothing is saved"));
          EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 21);
          EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), 7);
        }
      });
    }
    struct stat setAside{};
    ASSERT_EQ(lstat((path + ".bad").c_str(), &setAside), 0);
    EXPECT_EQ(setAside.st_mode & S_IFMT, planted.st_mode & S_IFMT);
    EXPECT_FALSE(Files::Exists(path + ".2.bad"));
    if (thing == "a directory") EXPECT_EQ(Files::Read(path + ".bad/Kept"), "inside");
    EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
  }
}

TEST(SaveFiles, WhatLiesAtTheGamesOwnTemporaryAndJournalNamesIsClearedAndSavingGoesOn) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const std::string journal = SaveGameManager::kJournal;
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  // Each plants these, relative to the data directory: a name that ends in "/" is a directory, "name->target"
  // a link, "name~levels" a tree that deep with a link to the outside directory in its last level,
  // "name=text" a file with that text, and "-name" takes away what the game saved there.
  const std::vector<std::vector<std::string>> plantings = {
      {journal + "/", journal + "/x/"},
      {journal + "->" + outside},
      {journal + "->" + journal},
      {std::string(kWallet) + ".tmp/"},
      {std::string(PlayerProfileManager::TESSEL_SAVE_FILE_NAME) + ".tmp/",
       std::string(PlayerProfileManager::TESSEL_SAVE_FILE_NAME) + ".tmp/x"},
      {journal + ".tmp/", journal + ".tmp/x/", journal + ".tmp/x/out->" + outside},
      {journal + "=" + kWallet + "\nend\n", std::string(kWallet) + ".tmp/", std::string(kWallet) + ".tmp/x"},
      {std::string(kWallet) + ".tmp->" + outside},
      {std::string("-") + SaveGameManager::kLock,
       std::string(SaveGameManager::kLock) + "->" + outside + "/Kept"},
      {std::string("-") + SaveGameManager::kLock, std::string(SaveGameManager::kLock) + "/",
       std::string(SaveGameManager::kLock) + "/x"},
      {journal + "~3000"},
      {std::string(kWallet) + ".tmp~3000"},
      {journal + "=" + kWallet + "\nend\n", std::string(kWallet) + ".tmp~3000"},
      // A change to finish whose record's own name holds a directory.
      {std::string("-") + kWallet, std::string(kWallet) + "/", std::string(kWallet) + "/x",
       journal + "=" + kWallet + "\nend\n", std::string(kWallet) + ".tmp=planted"},
  };
  for (const std::vector<std::string>& planting : plantings) {
    SCOPED_TRACE(Join(planting, " "));
    const auto options = AfterTutorial();
    const std::string& directory = options.dataDirectory;
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 2");
    });
    for (const std::string& plant : planting) {
      const std::string path = directory + "/" + plant;
      if (plant.starts_with('-')) {
        Files::Remove(directory + "/" + plant.substr(1));
      } else if (plant.ends_with('/')) {
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
      } else if (const size_t arrow = plant.find("->"); arrow != std::string::npos) {
        ASSERT_EQ(
            symlink(plant.substr(arrow + 2).c_str(), (directory + "/" + plant.substr(0, arrow)).c_str()), 0);
      } else if (const size_t tilde = plant.find('~'); tilde != std::string::npos) {
        PlantDeepTree(directory + "/" + plant.substr(0, tilde), std::stoi(plant.substr(tilde + 1)), outside);
      } else if (const size_t equals = plant.find('='); equals != std::string::npos) {
        Files::Write(directory + "/" + plant.substr(0, equals), plant.substr(equals + 1));
      } else {
        Files::Write(path, "planted");
      }
    }
    for (const int launch : {0, 1}) {
      InOwnProcess([&] {
        Log::SetPrintedLevel(LogLevel::Fault);
        Playtest::Launch(options);
        Playtest::Run("start; wait 2");
        EXPECT_FALSE(Log::Contains("Nothing is saved")) << "launch " << launch;
        EXPECT_FALSE(Log::Contains("was not saved")) << "launch " << launch;
        if (launch == 0) {
          // One change that saves two records, and one that saves one.
          InAFrame([] {
            CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
            PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
          });
          CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, 3, "debug", "debug");
          EXPECT_FALSE(Log::Contains("was not saved"));
        } else {
          EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 21);
          EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), 7);
        }
      });
    }
    for (const std::string& name : Files::ListTree(directory)) {
      EXPECT_FALSE(name.ends_with(".tmp") || name.starts_with(journal)) << name;
    }
    EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
  }
}

TEST(SaveFiles, AppendsNeverGoIntoAFileOfAnotherName) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const auto options = AfterTutorial();
  const std::string& directory = options.dataDirectory;
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 58, std::nullopt, "debug", "debug");
  });
  const std::string outside = Playtest::MakeTemporaryDirectory() + "/Outside";
  Files::Write(outside, "outside");
  const std::string wallet = Files::Read(directory + "/" + kWallet);
  // Hard links, which leave the file's type as it is.
  for (const auto& [name, target] :
       std::vector<std::pair<std::string, std::string>>{{"analytics-studio.jsonl", directory + "/" + kWallet},
                                                        {"analytics-firebase.jsonl", outside},
                                                        {"attribution.jsonl", outside},
                                                        {"Async.txt", outside}}) {
    Files::Remove(directory + "/" + name);
    ASSERT_EQ(link(target.c_str(), (directory + "/" + name).c_str()), 0) << name;
  }
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; bot play 1; wait 2");
    StaticWrite::ReportBrokenAsync("RewardSprite");
    EXPECT_TRUE(Log::Contains("was no file of the game's own, and is made anew"));
  });
  EXPECT_EQ(Files::Read(outside), "outside");
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 1");
    EXPECT_FALSE(Log::Contains("cannot be used"));
    // The bot's play earns some.
    EXPECT_GE(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 58);
  });
  EXPECT_FALSE(Files::Exists(directory + "/" + kWallet + ".bad"));
}

TEST(SaveFiles, ADamagedCopyNeverReplacesAnEarlierOne) {
  const auto options = NewInstall();
  const std::string path = options.dataDirectory + "/" + kKey;
  Files::Write(path + ".bad", "the first damage");
  for (const std::string bad : {"the second damage", "the third damage"}) {
    WriteSave(options, kKey, bad);
    InOwnProcess([&] { StartPrivacy(options)->SetConsentGiven(true); });
  }
  EXPECT_EQ(Files::Read(path + ".bad"), "the first damage");
  EXPECT_EQ(Files::Read(path + ".2.bad"), "the second damage");
  EXPECT_EQ(Files::Read(path + ".3.bad"), "the third damage");

  // A damaged file that cannot be set aside stays, and so does everything else.
  WriteSave(options, kKey, "the fourth damage");
  const auto before = Records(options);
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Files::Break(Files::Step::Rename, kKey);
    const auto privacy = StartPrivacy(options);
    privacy->SetConsentGiven(false);
    privacy->SetTOSAgreed(true);
    EXPECT_TRUE(Log::Contains("stays as it is, and nothing is saved"));
  });
  EXPECT_THAT(ChangedSince(before, options), testing::IsEmpty());
  EXPECT_FALSE(Files::Exists(path + ".4.bad"));
}

TEST(SaveFiles, WhenEveryPlaceForADamagedCopyIsTakenTheLatestDamageTakesTheLastAndSavingGoesOn) {
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  // What holds the last place.
  for (const std::string last : {"a copy", "a tree", "a link to a directory", "a link to a file"}) {
    SCOPED_TRACE(last);
    const auto options = NewInstall();
    const std::string path = options.dataDirectory + "/" + kKey;
    const auto copy = [&](int place) {
      return place == 1 ? path + ".bad" : fmt::format("{}.{}.bad", path, place);
    };
    for (int place = 1; place < 100; ++place) Files::Write(copy(place), fmt::format("damage {}", place));
    if (last == "a copy") {
      Files::Write(copy(100), "damage 100");
    } else if (last == "a tree") {
      PlantDeepTree(copy(100), 3000, outside);
    } else {
      ASSERT_EQ(
          symlink((last == "a link to a file" ? outside + "/Kept" : outside).c_str(), copy(100).c_str()), 0);
    }
    for (const std::string damage : {"the latest damage", "a later damage"}) {
      WriteSave(options, kKey, damage);
      InOwnProcess([&] {
        Log::SetPrintedLevel(LogLevel::Fault);
        StartPrivacy(options)->SetConsentGiven(damage == "a later damage");
        EXPECT_FALSE(Log::Contains("stays as it is"));
      });
      EXPECT_EQ(Files::Read(copy(100)), damage);
      EXPECT_EQ(ReadSave(options, kKey), damage == "a later damage"
                                             ? R"({"PseudoAnonymousAnalyticsId":"anon","TOSAgreed":false,)"
                                               R"("ConsentAsked":false,"ConsentGiven":true})"
                                             : kDefaults);
    }
    for (int place = 1; place < 100; ++place)
      EXPECT_EQ(Files::Read(copy(place)), fmt::format("damage {}", place));
    EXPECT_FALSE(Files::Exists(copy(101)));
    EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
  }
}

// A journal that the disk will not let go of: the change that it names is saved and said to be, and the next
// ones wait for it without writing at every frame, until the disk lets it go.
TEST(SaveFiles, AJournalThatCannotBeTakenAwayHoldsTheNextChangesBackAndIsTriedOnceASecond) {
  const auto options = AfterTutorial();
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    // Only the journal itself, not the temporary that it is written through.
    bool broken = true;
    int tries = 0;
    Files::Watch([&](Files::Step step, const std::string& path) {
      if (step != Files::Step::Remove || !path.ends_with(std::string("/") + SaveGameManager::kJournal))
        return;
      ++tries;
      if (broken) throw EngineError("could not remove the journal: the disk failed");
    });
    InAFrame([] {
      CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
      PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
    });
    EXPECT_TRUE(Log::Contains("is saved, but its journal stays"));
    EXPECT_FALSE(Log::Contains("was not saved"));
    tries = 0;
    InAFrame(
        [] { CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, 3, "debug", "debug"); });
    Playtest::Wait(3);
    EXPECT_TRUE(Log::Contains("was not saved"));
    EXPECT_GE(tries, 2);
    EXPECT_LE(tries, 5);
    broken = false;
    Playtest::Wait(2);
    Files::Heal();
  });
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 1");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 21);
    EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), 7);
  });
  EXPECT_FALSE(Files::Exists(options.dataDirectory + "/" + SaveGameManager::kJournal));
}

TEST(SaveFiles, AWriteThatIsCutShortLeavesTheEarlierFile) {
  const auto options = NewInstall();
  Log::SetPrintedLevel(LogLevel::Fault);
  // A write past the limit fails, and does not end the game.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{10, usual.rlim_max};

  // Not even the first file fits: the game still gets its records, in memory.
  InOwnProcess([&] {
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const auto privacy = StartPrivacy(options);
    privacy->SetTOSAgreed(true);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(privacy->TOSAgreed());
    EXPECT_TRUE(Log::Contains("was not saved"));
    // The lock, which holds nothing.
    EXPECT_THAT(Files::ListTree(options.dataDirectory), testing::ElementsAre(SaveGameManager::kLock));
  });

  const auto privacy = StartPrivacy(options);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  privacy->SetTOSAgreed(true);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(Log::Contains("was not saved"));
  EXPECT_TRUE(privacy->TOSAgreed());
  EXPECT_EQ(ReadSave(options, kKey), kDefaults);
}

TEST(SaveFiles, AKillDuringAWriteLeavesTheOldFileOrTheNew) {
  const auto options = NewInstall();
  const std::string path = options.dataDirectory + "/" + kKey;
  for (int sitting = 0; sitting < 6; ++sitting) {
    const pid_t game = fork();
    if (game == 0) {
      const auto privacy = StartPrivacy(options);
      for (bool given = true;; given = !given) privacy->SetConsentGiven(given);
    }
    while (!Files::Exists(path)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + 13 * sitting));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_THAT(ReadSave(options, kKey),
                testing::AnyOf(kDefaults, R"({"PseudoAnonymousAnalyticsId":"anon","TOSAgreed":false,)"
                                          R"("ConsentAsked":false,"ConsentGiven":true})"));
    EXPECT_FALSE(Files::Exists(path + ".bad"));
  }
}

TEST(SaveFiles, OneFarLargerThanAnyRecordIsSetAsideUnread) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  constexpr off_t kTwoGiB = off_t{2} << 30;
  const auto options = AfterTutorial();
  const std::string path = options.dataDirectory + "/" + kWallet;
  WriteSave(options, kWallet, R"({"currencies":[{"Key":1,"Value":{"Key":58,"Value":null}}]})");
  // Holes, which cost no disk.
  ASSERT_EQ(truncate(path.c_str(), kTwoGiB), 0);
  for (const int launch : {0, 1}) {
    InOwnProcess([&] {
      StartWatched(options);
      const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
      if (launch == 0) {
        EXPECT_TRUE(Log::Contains("is far larger than any record and starts anew"));
        EXPECT_NE(wallet->GetCurrencyAmount(CurrencyIds::Gem), 58);
        wallet->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
      } else {
        EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyIds::Gem), 21);
      }
    });
  }
  EXPECT_EQ(Files::Size(path + ".bad"), static_cast<size_t>(kTwoGiB));
  EXPECT_FALSE(Files::Exists(path + ".2.bad"));
  EXPECT_LT(Files::Size(path), SaveGameManager::kLargestRecordBytes);
}

// Far more values than any record holds, within the bound on bytes: reading them would cost a gigabyte.
TEST(SaveFiles, OneHoldingFarMoreValuesThanAnyRecordIsSetAsideAndSavingGoesOn) {
  const auto options = NewInstall();
  const std::string json =
      R"({"TOSAgreed":true,"Unknown":[)" + Join(std::vector<std::string>(1'100'000, "0"), ",") + "]}";
  WriteSave(options, kKey, json);
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    const auto privacy = StartPrivacy(options);
    EXPECT_TRUE(Log::Contains("too many values"));
    EXPECT_FALSE(privacy->TOSAgreed());
    privacy->SetTOSAgreed(true);
  });
  EXPECT_EQ(Files::Read(options.dataDirectory + "/" + kKey + ".bad"), json);
  EXPECT_EQ(StartPrivacy(options)->TOSAgreed(), true);
}

// No change to such a record could be saved, at this start or any later one.
TEST(SaveFiles, OneThatWouldBeWrittenBackLargerThanAStartReadsIsSetAsideAndSavingGoesOn) {
  // The record's defaults fit.
  constexpr size_t kLargest = 200;
  struct Case {
    std::string why;
    std::string file;
  };
  for (const auto& [why, file] : std::vector<Case>{
           // Plain JSON, which leaves members out, within the bound; written back it is Base64 and whole.
           {"written back larger",
            fmt::format(R"({{"PseudoAnonymousAnalyticsId":"{}"}})", std::string(70, 'a'))},
           // Within the bound as it lies, but Base64 of a record that has grown past it.
           {"Base64 of plain JSON", Encoding::Base64Encode(fmt::format(
                                        R"({{"PseudoAnonymousAnalyticsId":"{}"}})", std::string(110, 'a')))},
       }) {
    SCOPED_TRACE(why);
    ASSERT_LE(file.size(), kLargest);
    const auto options = NewInstall();
    WriteSave(options, kKey, file);
    for (const int launch : {0, 1}) {
      InOwnProcess([&] {
        Log::SetPrintedLevel(LogLevel::Fault);
        SaveGameManager::SetLargestRecordBytes(kLargest);
        const auto privacy = StartPrivacy(options);
        EXPECT_EQ(Log::Contains("more than a start reads"), launch == 0);
        EXPECT_EQ(privacy->ConsentGiven(), launch == 1);
        privacy->SetConsentGiven(true);
        EXPECT_FALSE(Log::Contains("Nothing is saved"));
      });
    }
    EXPECT_EQ(Files::Read(options.dataDirectory + "/" + kKey + ".bad"), file);
  }
}

// A record that grew in play beyond what a start reads. The game's own stay far within the bound.
TEST(SaveFiles, ARecordLargerThanAStartReadsIsNeverWrittenNorIsTheRestOfItsChange) {
  constexpr size_t kLargest = 300;
  constexpr const char* kExtra = PrivacyManager::TESSEL_SAVE_FILE_NAME_EXTRA;
  const auto options = NewInstall();
  const std::string json = fmt::format(
      R"({{"PseudoAnonymousAnalyticsId":"{}","TOSAgreed":false,"ConsentAsked":false,"ConsentGiven":false}})",
      std::string(100, 'a'));
  ASSERT_LE(Encoding::Base64Encode(json).size(), kLargest);
  WriteSave(options, kKey, Encoding::Base64Encode(json));
  WriteSave(options, kExtra, Encoding::Base64Encode(R"({"CountryCode":"SE","CountryCodeClean":"none"})"));
  const auto before = Records(options);
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    SaveGameManager::SetLargestRecordBytes(kLargest);
    const auto privacy = StartPrivacy(options);
    // A change of both records, then one of the large one alone.
    InAFrame([&] {
      privacy->SetPseudoAnonymousAnalyticsId(std::string(150, 'a'));
      SaveGameManager::Instance()->GetSavefile<PrivacyExtraDataObject>(kExtra)->CountryCode = "NO";
      SaveGameManager::Instance()->SaveGame(kExtra);
    });
    EXPECT_TRUE(Log::Contains("was not saved"));
    // Every later change would hold it too.
    EXPECT_TRUE(Log::Contains("Nothing is saved until the next start"));
    privacy->SetTOSAgreed(true);
    EXPECT_TRUE(privacy->TOSAgreed());
  });
  // The files keep the last change that was saved, each record's own within the bound, and none is set aside.
  EXPECT_THAT(Files::ListTree(options.dataDirectory),
              testing::ElementsAre(SaveGameManager::kLock, kKey, kExtra));
  EXPECT_EQ(Records(options), before);
  // The next start reads them and saves again.
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    SaveGameManager::SetLargestRecordBytes(kLargest);
    const auto privacy = StartPrivacy(options);
    EXPECT_EQ(privacy->PseudoAnonymousAnalyticsId(), std::string(100, 'a'));
    EXPECT_EQ(privacy->ReportableCountryCode(), "none");
    EXPECT_EQ(SaveGameManager::Instance()->GetSavefile<PrivacyExtraDataObject>(kExtra)->CountryCode, "SE");
    EXPECT_FALSE(privacy->TOSAgreed());
    privacy->SetTOSAgreed(true);
    EXPECT_FALSE(Log::Contains("was not saved"));
    EXPECT_FALSE(Log::Contains("set aside"));
  });
  InOwnProcess([&] { EXPECT_TRUE(StartPrivacy(options)->TOSAgreed()); });
}

constexpr const char* kGrowingKey = "TesselGrowingDataObject";

// Doubles what its record holds in its start, as a mend or a catch-up may make a record grow with what it
// reads.
class GrowingManager : public GenericManager<GrowingManager> {
  Routine InitializeManager() override {
    co_await UntilInitialized<SaveGameManager>();
    const auto record = SaveGameManager::Instance()->InitializeSaveFile<PrivacyExtraDataObject>(kGrowingKey);
    record->CountryCode += record->CountryCode;
    SaveGameManager::Instance()->SaveGame(kGrowingKey);
    EndInitialization();
  }
};
REGISTER_TYPE(GrowingManager);

// Every start would make the same change to the same file, and meet the same refusal; so that file is set
// aside, and the next start begins the record anew and saves again.
TEST(SaveFiles, AStartWhoseOwnChangeIsLargerThanAStartReadsSetsTheFileAsideAndTheNextStartSavesAgain) {
  constexpr size_t kLargest = 200;
  const auto options = NewInstall();
  const std::string file = Encoding::Base64Encode(
      fmt::format(R"({{"CountryCode":"{}","CountryCodeClean":"none"}})", std::string(70, 'x')));
  ASSERT_LE(file.size(), kLargest);
  WriteSave(options, kGrowingKey, file);
  const auto start = [&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    SaveGameManager::SetLargestRecordBytes(kLargest);
    Playtest::Prepare(options);
    Spawn("[{name: Saves, SaveGameManager: {}}, {name: Growing, GrowingManager: {}}]");
    EXPECT_FALSE(ManagerBase::SomeAreInitializing());
    return SaveGameManager::Instance()->GetSavefile<PrivacyExtraDataObject>(kGrowingKey);
  };
  InOwnProcess([&] {
    start();
    EXPECT_TRUE(Log::Contains("was not saved"));
    EXPECT_EQ(SaveGameManager::Instance()->Trouble(), SaveTrouble::Stopped);
  });
  const std::string setAside = std::string(kGrowingKey) + ".bad";
  EXPECT_THAT(Files::ListTree(options.dataDirectory), testing::ElementsAre(SaveGameManager::kLock, setAside));
  EXPECT_EQ(Files::Read(options.dataDirectory + "/" + setAside), file);
  InOwnProcess([&] {
    const auto record = start();
    EXPECT_EQ(record->CountryCode, "nonenone");
    EXPECT_FALSE(Log::Contains("was not saved"));
    record->CountryCode = "SE";
    SaveGameManager::Instance()->SaveGame(kGrowingKey);
    EXPECT_EQ(SaveGameManager::Instance()->Trouble(), SaveTrouble::None);
  });
  InOwnProcess([&] {
    EXPECT_EQ(start()->CountryCode, "SESE");
    EXPECT_FALSE(Log::Contains("was not saved"));
  });
  EXPECT_THAT(Files::ListTree(options.dataDirectory),
              testing::ElementsAre(SaveGameManager::kLock, kGrowingKey, setAside));
  EXPECT_EQ(ReadSave(options, kGrowingKey), R"({"CountryCode":"SESE","CountryCodeClean":"none"})");
}

// Saving and reading hold a record to one bound by one measure: the largest record that a change may save,
// of plain or of non-ASCII text, is read back whole at the next start.
TEST(SaveFiles, WhateverTheGameWritesItsNextStartReadsBack) {
  constexpr size_t kLargest = 400;
  for (const std::string& letter : {std::string("a"), std::string("é"), std::string("\x7F")}) {
    SCOPED_TRACE(letter);
    const auto options = NewInstall();
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      SaveGameManager::SetLargestRecordBytes(kLargest);
      const auto privacy = StartPrivacy(options);
      privacy->SetTOSAgreed(true);
      // Longer and longer, until a change is refused. The file keeps the last one written.
      std::string written;
      for (std::string id = letter; !Log::Contains("was not saved"); id += letter) {
        SaveGameManager::Instance()->GetSavefile<PrivacyDataObject>(kKey)->PseudoAnonymousAnalyticsId = id;
        SaveGameManager::Instance()->SaveGame(kKey);
        if (!Log::Contains("was not saved")) written = Files::Read(options.dataDirectory + "/" + kKey);
      }
      EXPECT_GT(written.size(), kLargest - 8);
      EXPECT_LE(written.size(), kLargest);
      EXPECT_EQ(Files::Read(options.dataDirectory + "/" + kKey), written);
    });
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      SaveGameManager::SetLargestRecordBytes(kLargest);
      const auto privacy = StartPrivacy(options);
      EXPECT_FALSE(Log::Contains("starts anew"));
      EXPECT_TRUE(privacy->TOSAgreed());
      const std::string& id = privacy->PseudoAnonymousAnalyticsId();
      EXPECT_GT(id.size(), kLargest / 2);
      EXPECT_TRUE(id.starts_with(letter) && id.ends_with(letter));
    });
    EXPECT_FALSE(Files::Exists(options.dataDirectory + "/" + kKey + ".bad"));
  }
}

// Fails in the middle of its start, after it registered its record.
class BrokenManager : public GenericManager<BrokenManager> {
  Routine InitializeManager() override {
    co_await UntilInitialized<SaveGameManager>();
    SaveGameManager::Instance()->InitializeSaveFile<PrivacyExtraDataObject>("TesselBrokenDataObject");
    // Not for want of memory, which ends the run.
    throw EngineError("the start broke off");
  }
};
REGISTER_TYPE(BrokenManager);

TEST(SaveFiles, AManagerThatFailsInItsStartHoldsNothingUpAndNothingIsSaved) {
  const auto options = NewInstall();
  WriteSave(options, kKey, R"({"TOSAgreed":true})");
  const std::string before = ReadSave(options, kKey);
  Log::SetPrintedLevel(LogLevel::Fault);
  Playtest::Prepare(options);
  Spawn("[{name: Saves, SaveGameManager: {}}, {name: Broken, BrokenManager: {}}]");
  Playtest::Step(2);
  EXPECT_TRUE(BrokenManager::IsInitialized());
  EXPECT_TRUE(Log::Contains("BrokenManager could not initialise"));
  const auto privacy = StartPrivacy(options);
  privacy->SetConsentGiven(true);
  EXPECT_TRUE(privacy->ConsentGiven());
  EXPECT_EQ(ReadSave(options, kKey), before);
}

TEST(SaveFiles, AJournalThatMakesNoSenseIsTakenAwayAndMovesNothing) {
  const auto options = NewInstall();
  const std::string& directory = options.dataDirectory;
  const std::string outside = Playtest::MakeTemporaryDirectory() + "/Outside";
  for (const std::string& journal :
       {std::string("TesselPrivacyDataObject\n"), std::string("../Outside\nend\n"), std::string("\nend\n"),
        std::string(1 << 20, 'x'), std::string("/etc/passwd\nend\n"),
        std::string(SaveGameManager::kLock) + "\nend\n"}) {
    WriteSave(options, kKey, R"({"TOSAgreed":true})");
    Files::Write(directory + "/" + kKey + ".tmp", "half of a change");
    Files::Write(outside + ".tmp", "outside");
    Files::Write(directory + "/" + SaveGameManager::kJournal, journal);
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      EXPECT_TRUE(StartPrivacy(options)->TOSAgreed());
      EXPECT_TRUE(Log::Contains("makes no sense"));
    });
    EXPECT_FALSE(Files::Exists(directory + "/" + SaveGameManager::kJournal));
    EXPECT_FALSE(Files::Exists(outside));
  }
}

TEST(SaveFiles, NothingIsWrittenThroughALinkOrIntoAFileThatIsThere) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  constexpr const char* kReview = "TesselReviewDataObject";
  const auto options = AfterTutorial();
  const std::string& directory = options.dataDirectory;
  const std::string outside = Playtest::MakeTemporaryDirectory() + "/Outside";
  Files::Write(outside, "outside");
  WriteSave(options, kReview, "damaged");
  WriteWallet(options, 58);
  for (const std::string& name :
       {std::string(kWallet) + ".tmp", std::string(PlayerProfileManager::TESSEL_SAVE_FILE_NAME) + ".tmp",
        std::string(SaveGameManager::kJournal) + ".tmp", std::string(kReview) + ".bad",
        std::string("Async.txt"), std::string("analytics-studio.jsonl"),
        std::string("analytics-firebase.jsonl"), std::string("app-instance-id.tmp")})
    ASSERT_EQ(symlink(outside.c_str(), (directory + "/" + name).c_str()), 0) << name;
  ASSERT_EQ(mkfifo((directory + "/TesselMetaInventoryDataObject.tmp").c_str(), 0600), 0);

  InOwnProcess([&] {
    StartWatched(options);
    // One change that saves two records, and one that saves one.
    InAFrame([] {
      CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, 5, "debug", "debug");
      PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
    });
    CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, 3, "debug", "debug");
    StaticWrite::ReportBrokenAsync("RewardSprite");
    Playtest::Run("wait 2");
  });
  EXPECT_EQ(Files::Read(outside), "outside");
  EXPECT_EQ(Files::Read(directory + "/" + kReview + ".2.bad"), "damaged");
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 1");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 63);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin), 681);
    EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), 7);
  });
  EXPECT_EQ(Files::Read(outside), "outside");
}

// Left by another user, say the game run once as root: the lock is taken all the same. One that the player
// may not even read might be held by that user's copy, and so is left alone, and nothing is saved.
TEST(SaveFiles, ALockThatThePlayerCannotWriteIsTakenAllTheSame) {
  if (getuid() != 0) GTEST_SKIP() << "only root can leave a file that another user cannot open";
  constexpr uid_t kNobody = 65534;
  for (const mode_t mode : {0644, 0600}) {
    SCOPED_TRACE(mode);
    const auto options = NewInstall();
    const std::string lock = options.dataDirectory + "/" + SaveGameManager::kLock;
    Files::Write(lock, "");
    ASSERT_EQ(chmod(lock.c_str(), mode), 0);
    ASSERT_EQ(chown(options.dataDirectory.c_str(), kNobody, kNobody), 0);
    InOwnProcess([&] {
      ASSERT_EQ(setgid(kNobody), 0);
      ASSERT_EQ(setuid(kNobody), 0);
      Log::SetPrintedLevel(LogLevel::Fault);
      StartPrivacy(options)->SetTOSAgreed(true);
      EXPECT_EQ(Log::Contains("Nothing is saved"), mode == 0600);
    });
    InOwnProcess([&] { EXPECT_EQ(StartPrivacy(options)->TOSAgreed(), mode == 0644); });
  }
}

// Between the test and a copy of the game in a process of its own: a byte through one pipe says that the copy
// has come to where it waits, one through the other lets it go on.
class Meeting {
 public:
  Meeting() {
    EXPECT_EQ(pipe(_paused), 0);
    EXPECT_EQ(pipe(_goOn), 0);
  }
  ~Meeting() {
    for (const int end : {_paused[0], _paused[1], _goOn[0], _goOn[1]}) close(end);
  }
  Meeting(const Meeting&) = delete;
  Meeting& operator=(const Meeting&) = delete;

  // First thing in the copy, so that it hears the end of the test's process, should that fail first.
  void JoinedByTheCopy() {
    close(_paused[0]);
    close(_goOn[1]);
  }
  // In the copy: says that it has come there, and waits to be let go on.
  void Pause() {
    Tell(_paused[1]);
    Hear(_goOn[0]);
  }
  // In the copy: says that it has come there, and goes on.
  void Arrive() { Tell(_paused[1]); }
  void AwaitTheCopy() { Hear(_paused[0]); }
  void LetItGoOn() { Tell(_goOn[1]); }

 private:
  static void Tell(int pipe) {
    const char byte = 0;
    ASSERT_EQ(write(pipe, &byte, 1), 1);
  }
  static void Hear(int pipe) {
    char byte = 0;
    ASSERT_EQ(read(pipe, &byte, 1), 1);
  }

  int _paused[2];
  int _goOn[2];
};

TEST(SaveFiles, ASecondCopyOnTheSameDirectorySavesNothingAndLeavesTheFirstsChangeWhole) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const auto options = AfterTutorial();
  const std::string journal = options.dataDirectory + "/" + SaveGameManager::kJournal;
  WriteWallet(options, 58);
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
  });
  Meeting meeting;

  // The first copy stops in the middle of a change of two records, with its journal in place.
  const pid_t first = StartOwnProcess([&] {
    meeting.JoinedByTheCopy();
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    const std::string temporary = options.dataDirectory + "/" + kWallet + ".tmp";
    Files::Watch([&, stopped = false](Files::Step step, const std::string& path) mutable {
      if (stopped || step != Files::Step::Rename || path != temporary) return;
      stopped = true;
      meeting.Pause();
    });
    InAFrame([] {
      CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
      PlayerProfileManager::Instance()->ChangeTrophyAmount(7, "debug", "debug");
    });
    EXPECT_FALSE(Log::Contains("was not saved"));
  });
  meeting.AwaitTheCopy();
  ASSERT_TRUE(Files::Exists(journal));
  const std::string journalThen = Files::Read(journal);
  const auto then = Records(options);
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    EXPECT_TRUE(Log::Contains("another copy of the game is using"));
    InAFrame([] {
      CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, 3, "debug", "debug");
      PlayerProfileManager::Instance()->ChangeTrophyAmount(100, "debug", "debug");
    });
    CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Gem, 5, "debug", "debug");
    Playtest::Run("wait 6");
  });
  // Neither its temporaries nor its journal, nor any record.
  EXPECT_THAT(ChangedSince(then, options), testing::IsEmpty());
  ASSERT_TRUE(Files::Exists(journal));
  EXPECT_EQ(Files::Read(journal), journalThen);
  meeting.LetItGoOn();
  AwaitOwnProcess(first);

  // A copy that is killed lets the directory go.
  const pid_t killed = StartOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 1");
    meeting.Arrive();
    for (;;) pause();
  });
  meeting.AwaitTheCopy();
  kill(killed, SIGKILL);
  waitpid(killed, nullptr, 0);
  InOwnProcess([&] {
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    // The first copy's change, whole.
    EXPECT_FALSE(Log::Contains("Nothing is saved"));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 21);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin), 678);
    EXPECT_EQ(PlayerProfileManager::Instance()->GetTrophyCount(), 7);
    CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 33, std::nullopt, "debug", "debug");
  });
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 1");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), 33);
  });
  EXPECT_FALSE(Files::Exists(journal));
}

// Every file in the data directory, by its name.
std::map<std::string, std::string> EveryFile(const Playtest::Options& options) {
  std::map<std::string, std::string> files;
  for (const std::string& name : Files::ListTree(options.dataDirectory))
    files[name] = Files::Read(options.dataDirectory + "/" + name);
  return files;
}

// A second copy says so on the screen from its start, over a purchase too, and leaves the first copy's files
// alone: its records, its event journals, its notes and the id of its install.
TEST(SaveFiles, ASecondCopySaysOnTheScreenThatNothingIsKeptAndTouchesNoFileOfTheFirst) {
  const auto options = AfterTutorial();
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    StaticWrite::ReportBrokenAsync("RewardSprite");
  });
  // An id that a copy holding the directory would make anew.
  Files::Write(options.dataDirectory + "/app-instance-id", "short");
  const auto before = EveryFile(options);
  ASSERT_TRUE(before.contains("analytics-studio.jsonl") && before.contains("analytics-firebase.jsonl") &&
              before.contains("Async.txt"));
  InOwnProcess([&] {
    HoldTheDataDirectory(options);
    Log::SetPrintedLevel(LogLevel::Fault);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
    const auto notice = ShownSaveNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "The game is open in another window.\nNothing you do here will be kept.");
    Playtest::Run("tap ShopTab; wait 1.5; tap 25; wait 1.5");
    EXPECT_TRUE(UiInspector::ShowsText("It's yours!"));
    EXPECT_TRUE(ShownSaveNotice());
    StaticWrite::ReportBrokenAsync("Shop Currency Icon");
    Playtest::Run("wait 3");
  });
  EXPECT_EQ(EveryFile(options), before);
}

// Whatever keeps a change from the disk is said on the screen for as long as it lasts. A disk that takes the
// change again saves it whole, and the notice goes; a change that no start could read stops saving for the
// run, and the notice stays until the next start.
TEST(SaveFiles, AChangeThatIsNotSavedIsSaidOnTheScreenUntilItIs) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  constexpr const char* kBag = InventoryManager::TESSEL_SAVE_FILE_NAME;
  struct Case {
    std::string why;
    std::function<void()> fail;
    std::string notice;
    bool savedOnceMended;
  };
  const auto breakTheWallet = [](int error) {
    return [error] { Files::Break(Files::Step::Write, CurrencyManager::TESSEL_SAVE_FILE_NAME, error); };
  };
  for (const auto& [why, fail, notice, savedOnceMended] : std::vector<Case>{
           {"a full disk", breakTheWallet(ENOSPC), "The disk is full.", true},
           {"the player's share of the disk used up", breakTheWallet(EDQUOT), "The disk is full.", true},
           {"a folder that may not be written", breakTheWallet(EACCES), "The save folder cannot be written.",
            true},
           {"a record too large to read", [] { SaveGameManager::SetLargestRecordBytes(100); },
            "Saving is off until the next start.", false},
       }) {
    SCOPED_TRACE(why);
    const auto options = AfterTutorial();
    WriteWallet(options, 30);
    InOwnProcess([&] {
      Log::SetPrintedLevel(LogLevel::Fault);
      Playtest::Launch(options);
      Playtest::Run("start; wait 2; tap ShopTab; wait 1.5");
      EXPECT_FALSE(ShownSaveNotice());
      const auto before = Records(options);
      fail();
      Playtest::Run("tap 25; wait 1.5");
      EXPECT_TRUE(UiInspector::ShowsText("It's yours!"));
      const auto shown = ShownSaveNotice();
      ASSERT_TRUE(shown);
      EXPECT_TRUE(shown->text.starts_with(notice)) << shown->text;
      Playtest::Run(fmt::format("shot {}/save_notice_{}.png", PictureFolder(), ReplaceAll(why, " ", "_")));
      // No record of the change is written.
      EXPECT_THAT(ChangedSince(before, options), testing::IsEmpty());
      Playtest::Run("wait 3");
      EXPECT_TRUE(ShownSaveNotice());
      Files::Heal();
      SaveGameManager::SetLargestRecordBytes(SaveGameManager::kLargestRecordBytes);
      Playtest::Run("wait 2");
      EXPECT_EQ(ShownSaveNotice().has_value(), !savedOnceMended);
      if (savedOnceMended) {
        EXPECT_THAT(ChangedSince(before, options), testing::IsSupersetOf({kWallet, kBag}));
      } else {
        // Nor any later one, and the files keep the last change that was saved: the next start reads them.
        EXPECT_THAT(ChangedSince(before, options), testing::IsEmpty());
      }
    });
    InOwnProcess([&] {
      Playtest::Launch(options);
      Playtest::Run("start; wait 1");
      EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), savedOnceMended ? 5 : 30);
      EXPECT_FALSE(ShownSaveNotice());
    });
  }
}

// Its lock's file taken away or replaced while a copy runs, another can start and take the directory, and may
// have finished with it by the time the first saves again. The first then saves nothing more, whether or not
// another came.
TEST(SaveFiles, ACopyWhoseLockIsTakenAwaySavesNothingMoreAndLeavesTheDirectoryToOneThatStartedSince) {
  constexpr const char* kWallet = CurrencyManager::TESSEL_SAVE_FILE_NAME;
  const auto options = AfterTutorial();
  const std::string lock = options.dataDirectory + "/" + SaveGameManager::kLock;
  struct Case {
    std::string what;
    std::function<void()> takeAway;
  };
  for (const auto& [what, takeAway] :
       std::vector<Case>{{"removed", [&] { ASSERT_EQ(unlink(lock.c_str()), 0); }},
                         {"replaced", [&] {
                            Files::Write(lock + ".new", "");
                            ASSERT_EQ(rename((lock + ".new").c_str(), lock.c_str()), 0);
                          }}}) {
    for (const bool second : {true, false}) {
      SCOPED_TRACE(what + (second ? ", a second copy" : ", no second copy"));
      WriteSave(options, kWallet, R"({"currencies":[{"Key":1,"Value":{"Key":58,"Value":null}}]})");
      Meeting meeting;
      const pid_t first = StartOwnProcess([&] {
        meeting.JoinedByTheCopy();
        Log::SetPrintedLevel(LogLevel::Fault);
        Playtest::Launch(options);
        Playtest::Run("start; wait 1");
        meeting.Pause();
        CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 21, std::nullopt, "debug", "debug");
        EXPECT_TRUE(Log::Contains("another copy of the game may have used it"));
      });
      meeting.AwaitTheCopy();
      takeAway();
      if (second) {
        InOwnProcess([&] {
          Log::SetPrintedLevel(LogLevel::Fault);
          Playtest::Launch(options);
          Playtest::Run("start; wait 1");
          EXPECT_FALSE(Log::Contains("another copy of the game is using"));
          CurrencyManager::Instance()->SetCurrency(CurrencyIds::Gem, 33, std::nullopt, "debug", "debug");
        });
      }
      meeting.LetItGoOn();
      AwaitOwnProcess(first);
      InOwnProcess([&] {
        Playtest::Launch(options);
        Playtest::Run("start; wait 1");
        EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem), second ? 33 : 58);
      });
    }
  }
}

TEST(AsyncNotes, HoldEachLineOnceWhateverHappensToTheFile) {
  const auto options = NewInstall();
  const std::string path = options.dataDirectory + "/Async.txt";
  const auto visit = [&](const std::vector<std::string>& whats, int times) {
    InOwnProcess([&] {
      Playtest::Prepare(options);
      for (int time = 0; time < times; ++time) {
        for (const std::string& what : whats) StaticWrite::ReportBrokenAsync(what);
      }
    });
  };
  visit({"Entry Nationality Icon", "RewardSprite"}, 50);
  visit({"RewardSprite", "Entry Nationality Icon"}, 50);
  EXPECT_EQ(Files::Read(path), "Broken Async - Entry Nationality Icon\nBroken Async - RewardSprite\n");

  InOwnProcess([&] {
    Playtest::Prepare(options);
    for (const Files::Step step :
         {Files::Step::Stat, Files::Step::Read, Files::Step::Open, Files::Step::Write}) {
      Files::Break(step, "Async.txt", ENOSPC);
      StaticWrite::ReportBrokenAsync("Shop Currency Icon");
      Files::Heal();
    }
    EXPECT_TRUE(Log::Contains("A line for Async.txt was lost"));
    StaticWrite::ReportBrokenAsync("Shop Currency Icon");
  });
  EXPECT_EQ(Files::Read(path),
            "Broken Async - Entry Nationality Icon\nBroken Async - RewardSprite\nBroken Async - Shop "
            "Currency Icon\n");

  // One that has grown large already is left as it is.
  const std::string large(200'000, 'x');
  Files::Write(path, large);
  visit({"IAP IAP Icon"}, 3);
  EXPECT_EQ(Files::Read(path), large);
}

}  // namespace
}  // namespace Pelorix
