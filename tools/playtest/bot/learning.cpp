#include "playtest/bot/learning.h"

#include <fmt/format.h>

#include <ranges>

#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "fishing/player/player_character.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_ui_object_wrapper_scriptable.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/registry/game_wrapper.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr double kGlanceSeconds = 0.3;
constexpr double kStrideSeconds = 1;
// A fish that is landed is no progress in itself, and the longest stage takes a handful.
constexpr double kLongestStageSeconds = 300;

// The captain goes on by himself when he has said it.
bool IsCaptainSpeaking() {
  const auto* row = Config<TutorialUIObjectWrapperScriptable>()->TryToGetStep(CurrentTutorialStage());
  return row && row->OnMessageClosedChangeTutorialStep;
}

bool FollowPointer(Bot& bot) {
  const std::optional<UiElement> control = PointedAt();
  if (!control) return false;
  if (control->object->Name() == "CastButton") return CanCast() && AimAndCast(bot);
  Playtest::Tap(control->pixels.Center());
  return true;
}

bool FollowArrow(Bot& bot, const SceneObject& tutorial) {
  const Ref<UIFollower> arrow = tutorial.GetInChildren<UIFollower>();
  if (!arrow) return false;
  WalkTowards(bot, arrow->Target()->Position(), kStrideSeconds);
  return true;
}

// With a fish on or a clock running there is only waiting to do.
bool Fish(Bot& bot) {
  if (ReelIn(bot) || PlayerCharacter::isFishing || !CanWalk()) return false;
  return (CanCast() && AimAndCast(bot)) || WalkToShore(bot);
}

// It leaves only popups without a pointer to the other habits, which know nothing of what is allowed yet.
bool TakeLesson(Bot& bot) {
  const Ref<FishingGameTutorialListener> tutorial = Scenes::Find<FishingGameTutorialListener>();
  if (!tutorial || TutorialManager::Instance()->IsTutorialCompleted()) return false;
  if (!IsCaptainSpeaking() && !FollowPointer(bot)) {
    // An attempt to cast plays on, and the lesson may be over by then.
    if (!tutorial) return true;
    if (PopupManager::Instance()->GetActivePopup()) return false;
    if (!FollowArrow(bot, tutorial->Owner()) && !Fish(bot)) Bot::Tap("CloseRoad");
  }
  Playtest::Wait(kGlanceSeconds);
  return true;
}

void TutorialCommand(const CommandArguments& arguments) {
  Bot bot;
  PlayTutorial(bot, arguments.Count() > 0 ? TutorialStepIds(TruncateToInt(arguments.Number(0)))
                                          : TutorialStepIds::Step29);
  fmt::print("bot reached {} of the tutorial after {:.0f} s\n", EnumName(CurrentTutorialStage()),
             GameTime::PreciseReal());
}

const Habit kTakeLesson("take a lesson", Habit::Priority::Lesson, TakeLesson);
const PlaytestCommand kTutorial(
    "bot tutorial", "[STAGE]",
    "follows the tutorial's pointers, from wherever the game stands, to its end or to that stage",
    TutorialCommand);

}  // namespace

std::optional<UiElement> PointedAt() {
  const std::vector<UiElement> elements = UiInspector::Elements();
  for (const Ref<UiRect>& rect : Scenes::FindAll<UiRect>()) {
    if (rect->Owner().Name() != "Pointer" || !rect->Owner().IsActiveInHierarchy()) continue;
    const Vec2 tip = rect->ScreenRect().Center();
    for (UiElement element : elements | std::views::reverse) {
      if (element.kind != UiElement::Kind::Tap || element.covered || element.disabled) continue;
      if (!element.pixels.Contains(tip)) continue;
      element.pixels = {tip, tip};
      return element;
    }
  }
  return std::nullopt;
}

void PlayTutorial(Bot& bot, TutorialStepIds stage) {
  Playtest::Run("start");
  while (CurrentTutorialStage() < stage) {
    const TutorialStepIds present = CurrentTutorialStage();
    const double since = GameTime::PreciseReal();
    while (CurrentTutorialStage() == present) {
      if (GameTime::PreciseReal() - since > kLongestStageSeconds)
        bot.GiveUp(fmt::format("at {}", EnumName(present)));
      bot.TakeTurn();
    }
  }
}

}  // namespace Pelorix
