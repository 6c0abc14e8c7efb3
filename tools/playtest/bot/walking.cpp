#include "playtest/bot/walking.h"

#include "duels/duel/duel_area_trigger.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/markets/fish_market.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

// Where a thumb goes down on the stick, which takes hold of any finger that no button or bubble takes: the
// first of these that is free.
constexpr Vec2 kThumbShareOfScreen[] = {{0.44f, 0.22f}, {0.25f, 0.22f}, {0.44f, 0.1f},
                                        {0.7f, 0.35f},  {0.25f, 0.45f}, {0.5f, 0.6f}};
constexpr float kFullPushShareOfWidth = 0.11f;
// Enough to turn, too little to walk.
constexpr float kTurningPush = 0.27f;
constexpr int kTurningFrames = 24;
// A key is held while its axis has more than this share of the heading, which makes eight directions.
constexpr float kKeyThreshold = 0.38f;
constexpr float kArrivedWithin = 0.35f;
constexpr float kCornerPassedWithin = 0.2f;

constexpr float kShoreSearchStep = 0.5f;
constexpr float kShoreSearchRange = 18;
constexpr float kCastRange = 10;
constexpr float kClearOfLand = 1.6f;
constexpr float kClearOfDuelArea = 5;
constexpr double kLongWalkSeconds = 120;

Vec3 Level(const Vec3& vector) { return {vector.x, 0, vector.z}; }

Vec3 PlayerPosition() { return PlayerCharacter::GetPlayerTransform()->Position(); }

NavAreaMask OpenAreas() { return PlayerCharacter::CharacterController()->Owner().Get<NavAgent>()->areaMask; }

// A place on the joystick where a finger would take hold of it: nothing lies over it there.
std::optional<Vec2> ThumbPlace() {
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.object->Name() != "Joystick") continue;
    for (const Vec2& share : kThumbShareOfScreen) {
      const Vec2 place = Screen::Size() * share;
      const Ref<SceneObject> hit = PointerInput::HitAt(place);
      if (element.pixels.Contains(place) && hit && hit->IsInside(*element.object)) return place;
    }
  }
  return std::nullopt;
}

// A thumb on the joystick, or fingers on the arrow keys. It lets go when it goes out of scope.
class Steering {
 public:
  explicit Steering(const Bot& bot)
      : _keyboard(bot.UsesKeyboard()),
        _centre(ThumbPlace().value_or(Screen::Size() * kThumbShareOfScreen[0])) {
    if (!_keyboard) Playtest::Press(_centre);
  }

  ~Steering() {
    if (_keyboard) HoldKeys(Vec2(0));
    if (!_keyboard) InputQueue::Release(0);
    Playtest::Step(kCoastingFrames);
  }

  // Plays one frame. `heading` is in the world, and at most 1 long.
  void Push(const Vec3& heading) {
    const Vec2 onScreen(-heading.x, -heading.z);
    if (_keyboard) HoldKeys(Normalized(onScreen));
    if (!_keyboard) InputQueue::Move(0, _centre + onScreen * kFullPushShareOfWidth * Screen::Size().x);
    Playtest::Step();
  }

 private:
  static constexpr int kCoastingFrames = 2;

  // Keys give eight directions. Tapping between the two nearest makes any other, and so gets round corners.
  void HoldKeys(const Vec2& heading) {
    const Vec2 wanted = heading == Vec2(0) ? heading : heading + _owed;
    const Vec2 axes = glm::sign(wanted) * glm::step(kKeyThreshold, glm::abs(Normalized(wanted)));
    _owed = wanted - Normalized(axes);
    const std::pair<Key, bool> keys[] = {
        {Key::Right, axes.x > 0}, {Key::Left, axes.x < 0}, {Key::Up, axes.y > 0}, {Key::Down, axes.y < 0}};
    for (const auto& [key, down] : keys) {
      if (Input::IsKeyHeld(key) != down) InputQueue::SetKey(key, down);
    }
  }

  bool _keyboard;
  Vec2 _centre;
  Vec2 _owed{0};
};

// Nothing once the player has arrived.
std::optional<Vec3> HeadingTo(const Vec3& goal) {
  const Vec3 here = PlayerPosition();
  const std::vector<Vec3> corners = Navigation::FindPath(here, goal, OpenAreas()).corners;
  if (corners.empty() || glm::length(Level(corners.back() - here)) < kArrivedWithin) return std::nullopt;
  const auto isAhead = [&](const Vec3& corner) {
    return glm::length(Level(corner - here)) > kCornerPassedWithin;
  };
  return Normalized(Level(*std::ranges::find_if(corners, isAhead) - here));
}

bool HasOpenWater(const Vec3& stand, const Vec3& direction) {
  for (float distance = 2 * kClearOfLand; distance < kCastRange; ++distance) {
    if (Navigation::Sample(stand + direction * distance, kClearOfLand)) return false;
  }
  return !Physics::Raycast({stand + kUp * 0.2f, direction}, kCastRange, LayerMask::Of({"Obstacle"}));
}

// Casting from it is for duels, and stepping off it loses them.
bool IsNearDuelArea(const Vec3& place) {
  const Ref<DuelAreaTrigger> area = Scenes::Find<DuelAreaTrigger>();
  return area && glm::distance(area->Owner().Position(), place) < kClearOfDuelArea;
}

// Also where the cast button is lit: there was no open water under the marker, or it would have cast.
bool LookForShore(Bot& bot) {
  if (!CanWalk()) return false;
  if (WalkToShore(bot)) return true;
  // None is in sight from some corners, such as a gate's.
  WalkTowards(bot, MarketPadOf(FishingGameManager::Instance()->GetPlayerIslandId()), 1);
  return true;
}

void WalkCommand(const CommandArguments& arguments) {
  Bot bot;
  const Vec3 goal(arguments.Number(0), 0, arguments.Number(1));
  if (!WalkTowards(bot, goal, kLongWalkSeconds)) throw PlaytestFailure("the player never got there");
}

const Habit kFindShore("find a shore", Habit::Priority::Idle, LookForShore);
const PlaytestCommand kWalk("walk", "X Z", "walks the player towards that point of the world", WalkCommand);

}  // namespace

Vec3 MarketPadOf(int islandId) {
  const Ref<FishMarket> market = FishMarket::OnIsland(islandId);
  if (!market) {
    throw PlaytestFailure(fmt::format(
        "island {0} has no market: no island's root has _fishingSpotId {0}, or its market is not under it",
        islandId));
  }
  return market->SalesPosition();
}

bool CanWalk() {
  if (!PlayerCharacter::GetPlayerTransform() ||
      !PlayerCharacter::CharacterController()->IsMovementEnabled()) {
    return false;
  }
  return ThumbPlace().has_value();
}

bool CanBeWalkedTo(const Vec3& place) {
  return !Navigation::FindPath(PlayerPosition(), place, OpenAreas()).partial;
}

bool WalkTowards(Bot& bot, const Vec3& goal, double seconds) {
  if (!CanWalk()) return false;
  if (!HeadingTo(goal)) return true;
  Steering steering(bot);
  for (int frame = 0; frame < seconds * Playtest::kFramesPerSecond; ++frame) {
    if (!PlayerCharacter::GetPlayerTransform()) return false;
    const std::optional<Vec3> heading = HeadingTo(goal);
    if (!heading) return true;
    steering.Push(*heading);
  }
  return false;
}

std::optional<Vec3> ShoreTowards(const Vec3& direction) {
  for (float distance = 0; distance < kShoreSearchRange; distance += kShoreSearchStep) {
    const auto stand =
        Navigation::Sample(PlayerPosition() + direction * distance, kShoreSearchStep, OpenAreas());
    if (!stand || !HasOpenWater(*stand, direction) || IsNearDuelArea(*stand)) continue;
    if (!CanBeWalkedTo(*stand)) return std::nullopt;
    return Navigation::Sample(*stand + direction * kShoreSearchStep, kClearOfLand, OpenAreas());
  }
  return std::nullopt;
}

void Face(Bot& bot, const Vec3& direction) {
  Steering steering(bot);
  for (int frame = 0; frame < kTurningFrames; ++frame) {
    const Ref<SceneObject> player = PlayerCharacter::GetPlayerTransform();
    if (!player || AngleBetween(player->Forward(), direction) < 1) return;
    steering.Push(direction * kTurningPush);
  }
}

bool WalkToShore(Bot& bot) {
  constexpr int kDirections = 8;  // Those that the keys can face.
  constexpr double kLongestSeconds = 6;
  constexpr float kMostWhim = 6;
  std::optional<Ray> best;
  float bestCost = kInfinity;
  for (int i = 0; i < kDirections; ++i) {
    const Vec3 direction = AngleAxis(360.0f * float(i) / kDirections, kUp) * kForward;
    const std::optional<Vec3> stand = ShoreTowards(direction);
    if (!stand) continue;
    // The whim keeps it from trying a place that does not work over and over.
    const float cost = glm::distance(*stand, PlayerPosition()) + bot.Whims().Range(0.0f, kMostWhim);
    if (cost >= bestCost) continue;
    bestCost = cost;
    best = Ray{*stand, direction};
  }
  if (best && WalkTowards(bot, best->origin, kLongestSeconds)) Face(bot, best->direction);
  return best.has_value();
}

}  // namespace Pelorix
