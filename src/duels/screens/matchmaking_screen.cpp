/*
 * Plays the search for an opponent, then opens the curtains and unloads its own scene. FirstFrame
 * prepares MatchData and shows the player's items; random opponents then cycle while the loading
 * picture turns. The search ends when Search runs out of time or when MatchFound is called, and
 * both set FoundMatch, so that one of them alone goes on to ShowOpponent and BeginMatch. InMatch
 * is false from the first frame until BeginMatch.
 */
#include "duels/screens/matchmaking_screen.h"

#include "duels/playsequence/match_data.h"
#include "duels/playsequence/scene_names.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {
namespace {

constexpr double kCycleStopSeconds = 0.01;
constexpr double kOpponentShownSeconds = 3.5;
constexpr double kDotSeconds = 0.3;
constexpr int kHighestCycledLevel = 6;
constexpr float kCurtainsOpenAt = -0.5f;

ItemIds AnyOf(const std::vector<ItemIds>& items) {
  // The upper bound is exclusive: three items give an index from 0 to 2. An empty list makes at()
  // throw.
  return items.at(Random::Range(0, static_cast<int>(items.size())));
}

}  // namespace

REGISTER_TYPE(MatchmakingScreen);

void MatchmakingScreen::Describe(Type<MatchmakingScreen>& type) {
  using Self = MatchmakingScreen;
  type.Field("_leftSideCurtains", &Self::_leftSideCurtains)
      .Field("_rightSideCurtains", &Self::_rightSideCurtains)
      .Field("_loadingImage", &Self::_loadingImage)
      .Field("_playerCharacterImage1", &Self::_playerCharacterImage1)
      .Optional("_playerCharacterImage2", &Self::_playerCharacterImage2)
      .Field("_opponentCharacterImage1", &Self::_opponentCharacterImage1)
      .Optional("_opponentCharacterImage2", &Self::_opponentCharacterImage2)
      .Field("_loadingImageRotateSpeed", &Self::_loadingImageRotateSpeed)
      .Field("_curtainOpeningSpeed", &Self::_curtainOpeningSpeed)
      .Field("_scaleSpeed", &Self::_scaleSpeed)
      .Field("_loadingImageScaleAnimation", &Self::_loadingImageScaleAnimation)
      .Field("_flagPlayer", &Self::_flagPlayer)
      .Field("_flagOpponent", &Self::_flagOpponent)
      .Field("_nameTextPlayer", &Self::_nameTextPlayer)
      .Field("_nameTextOpponent", &Self::_nameTextOpponent)
      .Field("_loadingText", &Self::_loadingText)
      .Field("_vsText", &Self::_vsText)
      .Field("_playerCharacter1NameText", &Self::_playerCharacter1NameText)
      .Optional("_playerCharacter2NameText", &Self::_playerCharacter2NameText)
      .Field("_opponentCharacter1NameText", &Self::_opponentCharacter1NameText)
      .Optional("_opponentCharacter2NameText", &Self::_opponentCharacter2NameText)
      .Field("_playerCharacter1UpgradeLevelText", &Self::_playerCharacter1UpgradeLevelText)
      .Optional("_playerCharacter2UpgradeLevelText", &Self::_playerCharacter2UpgradeLevelText)
      .Field("_opponentCharacter1UpgradeLevelText", &Self::_opponentCharacter1UpgradeLevelText)
      .Optional("_opponentCharacter2UpgradeLevelText", &Self::_opponentCharacter2UpgradeLevelText)
      .Field("_waitTimeBetweenEnemyCycles", &Self::_waitTimeBetweenEnemyCycles)
      .Field("_onFound", &Self::_onFound)
      .Action("MatchFound", &Self::MatchFound)
      .Action("Search", &Self::Search);
}

void MatchmakingScreen::ItemView::Show(ItemIds item, int itemLevel, bool blue) const {
  // The second character's fields are optional. The picture stands for all three, so a layout that
  // has it must have the name and the level text too.
  if (!picture) return;
  ShowIcon(picture, GameWrapper::Instance()->GetMatchmakingItemIcon(item, blue));
  name->SetText(GameWrapper::Instance()->GetItemName(item));
  level->SetText(fmt::format("lvl {}", itemLevel));
}

void MatchmakingScreen::Wake() {
  const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
  ShowIcon(_flagPlayer, GameWrapper::Instance()->GetFlagIconAsync(profile->GetPlayerNationality()));
  ShowIcon(_flagOpponent, GameWrapper::Instance()->GetFlagIconAsync(Nationalities::UNKNOWN));
  _nameTextPlayer->SetText(profile->GetPlayerName());
  // The dots and the unknown flag hold the opponent's place until ShowOpponent fills in the real
  // ones.
  _nameTextOpponent->SetText("...");
}

void MatchmakingScreen::FirstFrame() {
  InMatch = false;
  // Comes before GetOpponentName and the items below, which read the opponent's nationality and
  // the player's items from MatchData.
  MatchData::ConstructMatchData();
  MatchData::opponentName = GetOpponentName();
  ShowIcon(_loadingImage, GameWrapper::Instance()->GetMatchmakingLoadingIcon());
  const auto showOwn = [](const ItemView& view, ItemIds item) {
    view.Show(item, InventoryManager::Instance()->GetItemLevel(item), true);
  };
  showOwn({_playerCharacterImage1, _playerCharacter1NameText, _playerCharacter1UpgradeLevelText},
          MatchData::playerItem1);
  showOwn({_playerCharacterImage2, _playerCharacter2NameText, _playerCharacter2UpgradeLevelText},
          MatchData::playerItem2);

  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // When loading is already done, no further change to Done may come, so the search starts at once
  // instead of waiting for the event.
  if (loader->CurrentSceneLoadingState() == SceneLoadingState::Done) return StartSearch();
  Listen(loader->OnSceneLoadingStateChanged, &MatchmakingScreen::DoSearch);
}

std::string MatchmakingScreen::GetOpponentName() {
  // The range gives 0 or 1, so either kind of name has an even chance; the second depends on the
  // nationality.
  return Random::Range(0, 2) == 0
             ? GameWrapper::Instance()->GetRandomGenericName()
             : GameWrapper::Instance()->GetRandomFakeName(MatchData::opponentNationality);
}

void MatchmakingScreen::DoSearch(SceneLoadingState state) {
  if (state != SceneLoadingState::Done) return;
  // Listens for one arrival only; otherwise the next scene load to finish would start the search
  // again.
  SceneLoader::Instance()->OnSceneLoadingStateChanged.Unsubscribe(this, &MatchmakingScreen::DoSearch);
  StartSearch();
}

void MatchmakingScreen::StartSearch() {
  // MatchFound may have come while the scene was still loading, and the search must not start over
  // it.
  if (FoundMatch) return;
  StartSearchAnimations();
  CycleOpponentIconsUntilStopped();
}

Task<> MatchmakingScreen::Search(float searchDuration) {
  StartSearchAnimations();
  co_await CycleOpponentIcons(searchDuration);
  // IsDestroyed is tested first because the scene may have gone during the wait. If MatchFound set
  // the flag meanwhile, it shows the opponent itself, and this one stops.
  if (IsDestroyed() || std::exchange(FoundMatch, true)) co_return;
  ShowOpponent();
  BeginMatch();
}

Task<> MatchmakingScreen::MatchFound() {
  // Once this is set, CycleOpponentIcons ends at its next check, before it shows another pair, so
  // random items can't replace the real opponent.
  if (std::exchange(FoundMatch, true)) co_return;
  co_await RealSeconds(kCycleStopSeconds);
  if (IsDestroyed()) co_return;
  ShowOpponent();
  co_await RealSeconds(kOpponentShownSeconds);
  if (!IsDestroyed()) BeginMatch();
}

void MatchmakingScreen::StartSearchAnimations() {
  // StartSearch and Search both come here. The two routines start and stop together, so one of
  // them answers for both, and a second call doesn't double the turning.
  if (rotateLoadingImageRoutine.IsRunning()) return;
  rotateLoadingImageRoutine = Start(RotateLoadingImage());
  animateLoadingTextRoutine = Start(AnimateLoadingText());
}

Task<> MatchmakingScreen::CycleOpponentIcons(float duration) {
  const std::vector<ItemIds> items = GameWrapper::Instance()->GetValidItemIds(ItemTypes::MainItem);
  // Time is counted in planned waits, not measured: a duration of 2 with a wait of 0.5 gives four
  // pairs, the first of them at once.
  for (float spent = 0; spent < duration && !FoundMatch && !IsDestroyed();
       spent += _waitTimeBetweenEnemyCycles) {
    const ItemIds item1 = AnyOf(items);
    // The second item is drawn again until it differs, but only from three items up; with a single
    // one the loop could not end.
    ItemIds item2 = AnyOf(items);
    while (items.size() >= 3 && item2 == item1) item2 = AnyOf(items);
    // Both levels run from 1 to 6, as the range leaves out its upper bound.
    const int level1 = Random::Range(1, kHighestCycledLevel + 1);
    ShowOpponentItems(item1, level1, item2, Random::Range(1, kHighestCycledLevel + 1));
    co_await RealSeconds(_waitTimeBetweenEnemyCycles);
  }
}

void MatchmakingScreen::ShowOpponentItems(ItemIds item1, int level1, ItemIds item2, int level2) const {
  ItemView{_opponentCharacterImage1, _opponentCharacter1NameText, _opponentCharacter1UpgradeLevelText}.Show(
      item1, level1, false);
  ItemView{_opponentCharacterImage2, _opponentCharacter2NameText, _opponentCharacter2UpgradeLevelText}.Show(
      item2, level2, false);
}

void MatchmakingScreen::ShowOpponent() {
  rotateLoadingImageRoutine.Stop();
  // Must stop before the text is set below, or the next dot step would write "Searching" over it.
  animateLoadingTextRoutine.Stop();
  _loadingText->SetText("Found");
  ShowIcon(_flagOpponent, GameWrapper::Instance()->GetFlagIconAsync(MatchData::opponentNationality));
  _nameTextOpponent->SetText(MatchData::opponentName);
  ShowOpponentItems(MatchData::opponentItem1, MatchData::opponent1Level, MatchData::opponentItem2,
                    MatchData::opponent2Level);
  _onFound.Raise();
}

void MatchmakingScreen::BeginMatch() {
  InMatch = true;
  Start(OpenTheCurtains());
  Start(ScaleLoadingImage());
}

Routine MatchmakingScreen::RotateLoadingImage() {
  // Has no end of its own: ShowOpponent stops it through the stored routine.
  while (true) {
    SceneObject& icon = _loadingImage->Owner();
    icon.SetLocalRotation(icon.LocalRotation() *
                          AngleAxis(_loadingImageRotateSpeed * GameTime::RealDelta(), kForward));
    co_await NextFrame();
  }
}

Routine MatchmakingScreen::AnimateLoadingText() {
  while (true) {
    // The repeated 3 holds the full row of dots for three steps. A round takes six steps of 0.3
    // seconds, 1.8 in all, with the three dots standing for 0.9.
    for (const int dots : {0, 1, 2, 3, 3, 3}) {
      _loadingText->SetText("Searching" + std::string(dots, '.'));
      co_await RealSeconds(kDotSeconds);
    }
  }
}

Routine MatchmakingScreen::ScaleLoadingImage() {
  // The curve alone ends this loop, so it has to fall below zero at some point.
  for (float time = 0;; time += _scaleSpeed * GameTime::RealDelta()) {
    const float scale = _loadingImageScaleAnimation.Evaluate(time);
    for (SceneObject* part : {&_loadingImage->Owner(), &_vsText->Owner(), &_loadingText->Owner()}) {
      // Held at zero, because the value that ends the loop is negative and would turn the parts
      // inside out.
      part->SetLocalScale(Vec3(std::max(scale, 0.0f)));
    }
    if (scale < 0) break;
    co_await NextFrame();
  }
  _loadingImage->Owner().SetActive(false);
}

Routine MatchmakingScreen::OpenTheCurtains() {
  // Each test also moves the curtains one step, until the first left one begins half a screen's
  // width left of the edge.
  while (PartCurtains(_leftSideCurtains, _rightSideCurtains, _curtainOpeningSpeed * GameTime::RealDelta()) >
         kCurtainsOpenAt) {
    co_await NextFrame();
  }
  // Runs on SceneLoader because the unload takes this component, and the routines it started, with
  // it.
  SceneLoader::Instance()->Start(SceneLoader::UnloadScene(kMatchMakingScene));
}

}  // namespace Pelorix
