#include <cstdlib>

#include "engine/core/log.h"
#include "fishing/state/fishing_game_data_object.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/review/review_manager.h"
#include "framework/savegame/encoding.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_data_object.h"
#include "gamedata/profile/player_profile_data_object.h"
#include "gamedata/settings/game_settings_manager.h"
#include "gamedata/time/time_manager.h"
#include "progression/badges/badge_manager.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/league/league_data_object.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/sessions/session_manager.h"

using namespace Pelorix;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// What is read is saved, and what is saved reads back as the same.
template <class T>
void ReadAs(const Value& record) {
  T read;
  try {
    read = FromValue<T>(record);
  } catch (const EngineError&) {
    // The record is refused, and the game starts it anew.
    return;
  }
  const std::string saved = ToJson(read);
  Require(ToJson(FromJson<T>(saved)) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetPrintedLevel(LogLevel::Fault);
  return 0;
}

// A save file, read as the game reads one: the Base64 of JSON, or plain JSON, after a byte-order mark if any;
// then one record of each kind that the game saves.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::string json = Encoding::TryDecodeBase64(text).value_or(std::string(text));
  Value record;
  try {
    record = Value::ParseJson(json);
  } catch (const DataError&) {
    return 0;
  }
  Require(Value::ParseJson(record.ToJson()).ToJson() == record.ToJson());
  if (!record.IsMap()) return 0;

  ReadAs<AppsFlyerDataObject>(record);
  ReadAs<BadgeDataObject>(record);
  ReadAs<CurrencyDataObject>(record);
  ReadAs<DailyLeagueDataObject>(record);
  ReadAs<DailyQuestsDataObject>(record);
  ReadAs<FishingGameDataObject>(record);
  ReadAs<GameSettingsDataObject>(record);
  ReadAs<InventoryDataObject>(record);
  ReadAs<LeagueDataObject>(record);
  ReadAs<PlayerProfileDataObject>(record);
  ReadAs<PrivacyDataObject>(record);
  ReadAs<PrivacyExtraDataObject>(record);
  ReadAs<ProgressionDataObject>(record);
  ReadAs<RemoteConfigDataObject>(record);
  ReadAs<ReviewDataObject>(record);
  ReadAs<SessionDataObject>(record);
  ReadAs<TimeManagerDataObject>(record);
  ReadAs<TimedChestDataObject>(record);
  ReadAs<TrophyRoadDataObject>(record);
  ReadAs<TutorialDataObject>(record);
  return 0;
}
