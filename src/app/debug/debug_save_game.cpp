/*
 * One click goes through the save keys of five managers and asks the SaveGameManager to save them
 * one after another.
 */
#include "app/debug/debug_save_game.h"

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/settings/game_settings_manager.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugSaveGame);

void DebugSaveGame::Describe(Type<DebugSaveGame>& type) { type.Action("OnClick", &DebugSaveGame::OnClick); }

void DebugSaveGame::OnClick() const {
  // Only keys in this list are saved by the button, so another manager's record needs its key
  // added here.
  for (const char* key :
       {CurrencyManager::TESSEL_SAVE_FILE_NAME, PlayerProfileManager::TESSEL_SAVE_FILE_NAME,
        GameSettingsManager::TESSEL_SAVE_FILE_NAME, ProgressionManager::TESSEL_SAVE_FILE_NAME,
        DailyQuestManager::TESSEL_SAVE_FILE_NAME}) {
    SaveGameManager::Instance()->SaveGame(key);
  }
}

}  // namespace Pelorix
