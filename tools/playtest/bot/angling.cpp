#include "playtest/bot/angling.h"

#include <deque>

#include "duels/duel/duel_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

// The marker goes out and back in this time.
constexpr int kSweepFrames = 2 * Playtest::kFramesPerSecond;
constexpr float kClearOfLand = 1.5f;
constexpr float kOnTheSpot = 1;
// Above anything that stands on an island.
constexpr float kSkyHeight = 30;
constexpr double kAdmiringSeconds = 2;

// The space bar, or a finger on a button. It lets go when it goes out of scope.
class Thumb {
 public:
  Thumb(const Bot& bot, Vec2 button) : _keyboard(bot.UsesKeyboard()), _button(button) {}
  ~Thumb() { Hold(false); }

  // Plays one frame.
  void Hold(bool down) {
    if (down != std::exchange(_down, down)) {
      if (_keyboard)
        InputQueue::SetKey(Key::Space, down);
      else if (down)
        InputQueue::Press(0, _button);
      else
        InputQueue::Release(0);
    }
    Playtest::Step();
  }

 private:
  bool _keyboard;
  Vec2 _button;
  bool _down = false;
};

// A decent player's eye and nerves in one fight: late, a little off, and now and then elsewhere.
class Reflexes {
 public:
  explicit Reflexes(RandomSequence& whims)
      : _whims(whims), _lagFrames(whims.Range(kLeastLagFrames, kMostLagFrames + 1)) {}

  // Asked once a frame, with how far the middle of the zone is ahead of the bobber.
  bool WantsToReel(float gap) {
    _gaps.push_back(gap);
    if (Count(_gaps) < _lagFrames + 2) return _reeling;
    const float seen = _gaps.at(1);
    const float expected = seen + (seen - _gaps.front()) * float(_lagFrames) * kAnticipation;
    _gaps.pop_front();
    if (--_busyFrames > 0) return _reeling;

    const bool wanted = expected + _whims.Range(-kMisjudgement, kMisjudgement) > 0;
    if (wanted != std::exchange(_reeling, wanted)) _busyFrames = _whims.Range(kTapFrames, 2 * kTapFrames);
    if (_whims.Value() < kLapseChance) _busyFrames = _whims.Range(kLeastLapseFrames, kMostLapseFrames + 1);
    return _reeling;
  }

 private:
  static constexpr int kLeastLagFrames = 6;
  static constexpr int kMostLagFrames = 9;
  // The share of the movement during its lag that it allows for.
  static constexpr float kAnticipation = 0.6f;
  // Of a bar of 1000.
  static constexpr float kMisjudgement = 90;
  static constexpr int kTapFrames = 4;
  // At each decision, which makes a lapse about every seven seconds.
  static constexpr float kLapseChance = 0.0125f;
  static constexpr int kLeastLapseFrames = 9;
  static constexpr int kMostLapseFrames = 32;

  RandomSequence& _whims;
  int _lagFrames;
  std::deque<float> _gaps;
  int _busyFrames = 0;
  bool _reeling = false;
};

// Far from where one can walk, and with nothing between the sky and the sea: a stall, a roof or a rock is
// kept off the walkable ground too, and a lure that lands on it is a cast lost.
bool IsOpenWater(const Vec3& point) {
  if (Navigation::Sample(point, kClearOfLand)) return false;
  const LayerMask passedThrough = LayerMask::Of({"Lure", "Character", "UI"});
  const LayerMask solid{~passedThrough.bits};
  const std::optional<RayHit> below =
      Physics::Raycast({point + kUp * kSkyHeight, -kUp}, 2 * kSkyHeight, solid);
  return below && below->object->Tag() == "Water";
}

bool IsOnActiveSpot(const Vec3& point) {
  return std::ranges::any_of(Scenes::FindAll<ActiveSpot>(), [&](const Ref<ActiveSpot>& spot) {
    const Vec3 offset = spot->Owner().Position() - point;
    return glm::length(Vec2(offset.x, offset.z)) < kOnTheSpot;
  });
}

// Watches one sweep of the marker at most.
bool WatchMarker(const Ref<Rod>& rod, bool (*isGood)(const Vec3&)) {
  for (int frame = 0; frame < kSweepFrames && rod && rod->IsAiming(); ++frame) {
    if (isGood(rod->AimPosition())) return true;
    Playtest::Step();
  }
  return false;
}

bool GoOnFishing(Bot& bot) {
  if (ReelIn(bot) || AdmireCatch(bot)) return true;
  if (!PlayerCharacter::GetPlayerTransform() || !PlayerCharacter::isFishing) return false;
  Playtest::Wait(0.2);
  return true;
}

bool CastIfWorthIt(Bot& bot) {
  if (!CanCast()) return false;
  return (DuelManager::IsDuelActive() || !FishingGameManager::Instance()->IsFishBagFull()) && AimAndCast(bot);
}

const Habit kLandFish("land a fish", Habit::Priority::Busy, GoOnFishing);
const Habit kCast("cast", Habit::Priority::Pastime, CastIfWorthIt);

}  // namespace

bool CanCast() {
  const Ref<Rod> rod = Scenes::Find<Rod>();
  return rod && rod->IsAiming() && Bot::Find("CastButton");
}

bool AimAndCast(Bot& bot) {
  const Ref<Rod> rod = Scenes::Find<Rod>();
  const std::optional<Vec2> button = Bot::Find("CastButton");
  if (!button) return false;
  if (!WatchMarker(rod, IsOnActiveSpot)) {
    Playtest::Step(bot.Whims().Range(0, kSweepFrames));
    if (!WatchMarker(rod, IsOpenWater)) return false;
  }
  Thumb(bot, *button).Hold(true);
  return PlayerCharacter::isFishing;
}

bool ReelIn(Bot& bot, const std::function<void()>& eachFrame) {
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  const std::optional<Vec2> button = game && game->IsPlaying() ? Bot::Find("ReelButton") : std::nullopt;
  if (!button) return false;

  Thumb thumb(bot, *button);
  Reflexes reflexes(bot.Whims());
  const bool inDuel = DuelManager::IsDuelActive();
  while (game && game->IsPlaying()) {
    const Vec2 zone = game->TargetRange();
    thumb.Hold(reflexes.WantsToReel((zone.x + zone.y) / 2 - game->BobberPosition()));
    if (eachFrame) eachFrame();
  }
  // A fight that the duel's clock cut short is not a loss.
  if (!game || inDuel != DuelManager::IsDuelActive()) return true;
  if (!FishingManager::Instance()->GetCurrentFishScript()) bot.Achieved("fish lost");
  return true;
}

bool AdmireCatch(Bot& bot) {
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  if (!game || !game->IsShowingCatch()) return false;
  const bool isRecord = FishingManager::Instance()->GetCurrentFishScript()->IsRecordFish();
  Playtest::Wait(kAdmiringSeconds);
  // Meanwhile the world may have been left, and the catching game with it: the fish is in the bag all the
  // same.
  if (game && bot.UsesKeyboard()) Playtest::Run("key Escape down; key Escape up; wait 0.1");
  // The tutorial takes only the button.
  if (game && game->IsShowingCatch() && !Bot::Tap("OK")) return true;
  bot.Achieved("fish caught");
  if (isRecord) bot.Achieved("records");
  return true;
}

}  // namespace Pelorix
