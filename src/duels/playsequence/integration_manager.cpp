/*
 * Takes the player into the game and back out by coroutines that load and unload scenes, mostly
 * under a crossfade, and then tell listeners where play now is. Play is the guarded way in: it
 * checks, takes the price and hands on to ToGame, which picks the route. StartSwitch runs a route
 * on the scene loader, and Counted keeps _switchesRunning above zero meanwhile. Play and Play2P
 * refuse to start while that count is up; the other entry points do not look at it.
 */
#include "duels/playsequence/integration_manager.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/match_data.h"
#include "duels/playsequence/play_mode_switch.h"
#include "duels/playsequence/scene_names.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/chests/timed_chest_manager.h"

namespace Pelorix {
namespace {

using enum SceneLoadingState;

Shared<IntegrationConfigScriptable> Settings() { return Config<IntegrationConfigScriptable>(); }
bool IsOnePlayer() { return PlayModeSwitch::selectedPlayModeIs1P; }

// The openers described as Optional may be unset in a scene, and then nothing opens.
void OpenIfSet(const Ref<PopupOpener>& opener) {
  if (opener) opener->OpenPopup();
}

// The steps that the scene switches are made of.

void Report(SceneLoadingState state) { SceneLoader::Instance()->SetState(state); }
Routine Load(std::string scene) { return SceneLoader::LoadSceneAdditive(std::move(scene)); }
Routine Unload(std::string scene) { return SceneLoader::UnloadScene(std::move(scene)); }
// A player who has just finished the tutorial is still in its scene, which holds what the world has spawned.
// It goes last, or the fishers would play a frame without their lures.
Routine UnloadGameScenes() {
  co_await SceneLoader::UnloadScenes(Settings()->GameSceneNames);
  co_await Unload(kTutorialScene);
}

// The first scene is loaded alone so that it is already active when the rest arrive. The list is a
// copy that lives in the coroutine, so it stays the same across the waits. An empty list has to
// leave early, because front() needs an element.
Routine LoadAndActivateGameScenes() {
  const std::vector<std::string> scenes = Settings()->GameSceneNames;
  if (scenes.empty()) co_return;
  co_await Load(scenes.front());
  Scenes::SetActive(scenes.front());
  co_await SceneLoader::LoadScenesAdditive(scenes);
}

Routine Cover() {
  Report(TransitioningIn);
  co_await SceneLoader::Instance()->DoTransitionIn(TransitionType::Crossfade);
}

Routine Uncover() {
  Report(TransitioningOut);
  co_await SceneLoader::Instance()->DoTransitionOut(TransitionType::Crossfade);
  Report(Done);
}

// A game may want to lift the cover itself, when it is ready.
Routine UncoverGame() {
  // With the flag off, the state stays at TransitioningOut and Done is not reported from here;
  // with it on, Uncover goes on to report Done.
  Report(TransitioningOut);
  if (Settings()->MetaHandlesTransitionOut) co_await Uncover();
}

// Counts a switch for as long as it lasts, however it ends.
class SwitchCount {
 public:
  // The destructor gives the count back when the coroutine ends, whether by an early return or an
  // exception. Copying is forbidden because a copy would count down without having counted up. The
  // counter is held by reference and must outlive this object.
  explicit SwitchCount(int& count) : _count(++count) {}
  SwitchCount(const SwitchCount&) = delete;
  ~SwitchCount() { --_count; }

 private:
  int& _count;
};

}  // namespace

REGISTER_TYPE(IntegrationManager);

void IntegrationManager::Describe(Type<IntegrationManager>& type) {
  type.Field("_rewardPopupOpener", &IntegrationManager::_rewardPopupOpener)
      .Field("_energyPopupOpener", &IntegrationManager::_energyPopupOpener)
      .Field("_chestSlotsUsedOpener", &IntegrationManager::_chestSlotsUsedOpener)
      .Optional("_spinTheWheelOpener", &IntegrationManager::_spinTheWheelOpener)
      .Optional("_mysteryGiftOpener", &IntegrationManager::_mysteryGiftOpener)
      .Optional("_extraChestOpener", &IntegrationManager::_extraChestOpener)
      .Optional("_trophyBoostOpener", &IntegrationManager::_trophyBoostOpener)
      .Optional("_freeRewardsOpener", &IntegrationManager::_freeRewardsOpener);
}

Routine IntegrationManager::InitializeManager() {
  // Rewards are looked up through GameWrapper, so this manager is not ready before that one is.
  co_await UntilInitialized<GameWrapper>();
  EndInitialization();
}

// A free game skips the price but not the chest warning. At a cost of 5, a player with 4 energy
// gets the energy popup and false, while one with 5 is left with 0 and starts.
Task<bool> IntegrationManager::Play(bool free) {
  if (IsSwitching() || WarnOfFullChestSlots(free)) co_return false;
  const int cost = Settings()->EnergyCostForPlaying;
  if (cost <= 0 || free) {
    ToGame();
    co_return true;
  }
  if (!HasEnergyToPlay()) {
    _energyPopupOpener->OpenPopup();
    co_return false;
  }

  // The price is taken a frame before the switch starts. Without this count, IsSwitching would
  // still be false during that frame, and a second press could pay again.
  const SwitchCount paidFor(_switchesRunning);
  const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
  currencies->ChangeCurrencyAmount(CurrencyIds::Energy, -cost, "Play", IsOnePlayer() ? "P1" : "P2");
  currencies->DequeueAllVisuals();
  co_await NextFrame();
  ToGame();
  co_return true;
}

// Neither energy nor chest slots are checked here. ToGame chooses its route by PlayModeSwitch and
// not by its caller, so the mode must already be set to two players.
Task<bool> IntegrationManager::Play2P(bool) {
  if (IsSwitching()) co_return false;
  ToGame();
  co_return true;
}

bool IntegrationManager::HasEnergyToPlay() {
  const std::optional<int> energy = CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Energy);
  // An amount that is not known counts as too little; an amount equal to the cost is enough.
  return energy && *energy >= Settings()->EnergyCostForPlaying;
}

// Once in a run, a player who could win no chest is asked whether to play all the same.
bool IntegrationManager::WarnOfFullChestSlots(bool free) {
  const bool hasFreeSlot = TimedChestManager::Instance()->HasFreeChestSlot();
  // The exchange stands last so that the warning is used up only when it is really shown: a free
  // slot or a two-player game returns before reaching it. On a second call it yields true, so the
  // method returns false and play goes on.
  if (hasFreeSlot || !IsOnePlayer() || std::exchange(_chestWarningGiven, true)) return false;
  const Ref<Popup> warning = _chestSlotsUsedOpener->OpenPopup();
  // This goes through Play again, not straight to ToGame, so the energy check and the price still
  // apply. The flag is set by now, so the warning does not come back.
  warning->PositiveButtonAction = [warning, free] {
    warning->Destroy();
    Instance()->Play(free);
  };
  return true;
}

// Called directly, this takes no payment and does not ask whether a switch is already running.
void IntegrationManager::ToGame() {
  const bool useMatchMaking = IsOnePlayer() ? Settings()->UseMatchMaking : Settings()->UseMatchMakingForP2;
  useMatchMaking ? ToMatchMaking() : ToGameFromMenus();
}

void IntegrationManager::ToMatchMaking() { StartSwitch(ToMatchMakingFromMenus()); }
void IntegrationManager::ToGameFromMenus() { StartSwitch(FromMenusToGame()); }
void IntegrationManager::ToMatchMakingFromTutorial() { StartSwitch(GoToMatchMakingFromTutorial()); }
void IntegrationManager::ToGameFromTutorial() { StartSwitch(IntoGameFromTutorial()); }
void IntegrationManager::GameEnded() { StartSwitch(FromGameToMetaMenu()); }
void IntegrationManager::ReloadMenus() { StartSwitch(Reload()); }
// The routine is handed back instead of started, but it is wrapped like the others so that
// IsSwitching holds while it runs.
Routine IntegrationManager::LoadTutorial(bool fromSplash) { return Counted(IntoTutorial(fromSplash)); }

void IntegrationManager::ToMatchMakingFromGame() {
  // InGame() is false from here until AnnounceGame sets it again; OnInGameChanged is not raised
  // for this gap.
  _inGame = false;
  StartSwitch(IntoMatchmakingFromGame());
}

void IntegrationManager::ToMenus() {
  OnMatchEnd.Raise("Game", "2P");
  StartSwitch(FromGameToMetaMenuBasic());
}

void IntegrationManager::MatchEnded(bool, int, int) {
  OnMatchEnd.Raise("Game", IsOnePlayer() ? "1P" : "2P");
  StartSwitch(FromGameToMetaMenusWthMatchEnd());
  // Listeners hear false twice: here, as the match ends, and again from ArriveInMenus once the
  // cover is lifted. Their handlers must bear the repeat.
  AnnounceMenus();
}

void IntegrationManager::StartSwitch(Routine sceneSwitch) {
  SceneLoader::Instance()->Start(Counted(std::move(sceneSwitch)));
}

// The routine is taken by value so that this coroutine owns it for as long as it waits on it.
Routine IntegrationManager::Counted(Routine sceneSwitch) {
  const SwitchCount running(_switchesRunning);
  co_await sceneSwitch;
}

Routine IntegrationManager::FromMenusToGame() {
  co_await Cover();
  Report(LoadingAsync);
  co_await SceneLoader::LoadScenesAdditive(Settings()->GameSceneNames);
  Report(UnloadingOld);
  co_await Unload(kMainMenuScene);
  co_await ArriveInGame();
}

Routine IntegrationManager::ToMatchMakingFromMenus() {
  co_await Cover();
  Report(LoadingAsync);
  co_await LoadAndActivateGameScenes();
  co_await Load(kMatchMakingScene);
  Report(UnloadingOld);
  co_await Unload(kMainMenuScene);
  co_await ArriveInGame();
}

// The same scenes are loaded again, so the old ones must go first; otherwise two sets with the
// same names would be loaded at once. This route does not lower the cover itself.
Routine IntegrationManager::IntoMatchmakingFromGame() {
  OnMatchEnd.Raise("Game", "Practice");
  Report(UnloadingOld);
  co_await UnloadGameScenes();
  co_await LoadAndActivateGameScenes();
  co_await Load(kMatchMakingScene);
  co_await ArriveInGame();
}

// IntoTutorial made the tutorial scene the active one. The game scenes are loaded and the first of
// them activated before that scene is unloaded, so the active role has already passed on.
Routine IntegrationManager::LeaveTutorial(bool withMatchMaking) {
  _inGame = _inTutorial = false;
  co_await Cover();
  Report(UnloadingOld);
  co_await SceneLoader::UnloadScenes(Settings()->ExtraTutorialSceneNames);
  Report(LoadingAsync);
  co_await LoadAndActivateGameScenes();
  if (withMatchMaking) co_await Load(kMatchMakingScene);
  Report(UnloadingOld);
  co_await Unload(kTutorialScene);
  co_await ArriveInGame();
}

Routine IntegrationManager::IntoTutorial(bool fromSplash) {
  GameBootstrapper::SetScreen("Loading Tutorial");
  co_await Cover();
  Report(LoadingAsync);
  co_await Load(kTutorialScene);
  Scenes::SetActive(kTutorialScene);
  co_await SceneLoader::LoadScenesAdditive(Settings()->ExtraTutorialSceneNames);
  Report(UnloadingOld);
  // At start-up it is the splash that makes way; later it is the main menu.
  co_await Unload(fromSplash ? GameBootstrapper::Instance()->Splash() : kMainMenuScene);
  co_await UncoverGame();
  // Set before the announcement, so that a listener asking InTutorial() gets true. During the
  // tutorial InGame() is true as well.
  _inTutorial = true;
  AnnounceGame();
  GameBootstrapper::SetScreen("Tutorial");
}

Routine IntegrationManager::FromGameToMetaMenu() {
  co_await Cover();
  Report(LoadingAsync);
  co_await Load(kMainMenuScene);
  // A forfeited game gets no end screen. The flag is read only after the menu has loaded, so
  // MatchData must not be cleared before then.
  if (!MatchData::forfeit) co_await Load(kGameEndScene);
  Report(UnloadingOld);
  co_await UnloadGameScenes();
  co_await ArriveInMenus();
}

Routine IntegrationManager::FromGameToMetaMenuBasic() {
  co_await SwapGameForMenus();
  co_await ArriveInMenus();
}

Routine IntegrationManager::FromGameToMetaMenusWthMatchEnd() {
  co_await SwapGameForMenus();
  Report(LoadingAsync);
  // The end screen is loaded while the cover is still down, after the fishing world has gone.
  co_await Load(kMatchEndScene);
  co_await ArriveInMenus();
}

// Leaves the screen covered. The caller must go on to ArriveInMenus, which lifts the cover.
Routine IntegrationManager::SwapGameForMenus() {
  co_await Cover();
  Report(LoadingAsync);
  co_await Load(kMainMenuScene);
  Report(UnloadingOld);
  co_await UnloadGameScenes();
}

// The menu is replaced by a scene of the same name, so it is unloaded before it is loaded. The
// player stays in the menus, so no event is raised.
Routine IntegrationManager::Reload() {
  co_await Cover();
  Report(UnloadingOld);
  co_await Unload(kMainMenuScene);
  Report(LoadingAsync);
  co_await Load(kMainMenuScene);
  co_await Uncover();
}

Routine IntegrationManager::ArriveInGame() {
  co_await UncoverGame();
  AnnounceGame();
}

// The tutorial flag falls before the cover lifts, but InGame() may stay true until AnnounceMenus
// runs.
Routine IntegrationManager::ArriveInMenus() {
  _inTutorial = false;
  co_await Uncover();
  AnnounceMenus();
}

void IntegrationManager::AnnounceGame() {
  // The flag changes before the events, so a handler that asks InGame() agrees with what it is
  // told.
  _inGame = true;
  OnGameStart.Raise();
  OnInGameChanged.Raise(true);
}

void IntegrationManager::AnnounceMenus() {
  _inGame = false;
  OnInGameChanged.Raise(false);
}

Task<> IntegrationManager::OpenRewardPopup() {
  const auto reward = GameWrapper::Instance()->GetRewardConfig(MatchData::playerRewardGained);
  // With no reward configured, no popup opens and nothing is granted.
  if (!reward) co_return;
  const Ref<RewardPopup> popup = _rewardPopupOpener->OpenPopup()->Owner().Get<RewardPopup>();
  // Granting comes before showing, because the popup displays the packs that GiveRewards hands
  // back.
  const auto packs = InventoryManager::Instance()->GiveRewards(reward, "Game", "MatchReward");
  co_await popup->LoadRewards(reward, packs);
  MatchData::playerRewardGained = RewardIds::None;
}

void IntegrationManager::ShowSpinTheWheel() const { OpenIfSet(_spinTheWheelOpener); }
void IntegrationManager::ShowMysteryGift() const { OpenIfSet(_mysteryGiftOpener); }
void IntegrationManager::ShowExtraChest() const { OpenIfSet(_extraChestOpener); }
void IntegrationManager::ShowTrophyBoost() const { OpenIfSet(_trophyBoostOpener); }
void IntegrationManager::ShowFreeRewards() const { OpenIfSet(_freeRewardsOpener); }

}  // namespace Pelorix
