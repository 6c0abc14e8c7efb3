/*
 * Slides a banner into view when a daily quest becomes claimable, holds it, and slides it away
 * again. CheckQuests finds the news and starts the announcement, while a claim or the opening
 * curtain of the match end screen cuts it short. Both go through the one _animation handle, so a
 * new movement replaces the running one.
 */
#include "menus/hub/banner_notification.h"

#include "duels/screens/match_end_screen.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/menu_handler.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kShownSeconds = 5;
constexpr float kDismissSeconds = 0.2f;

}  // namespace

REGISTER_TYPE(BannerNotification);

void BannerNotification::Describe(Type<BannerNotification>& type) {
  type.Field("_banner", &BannerNotification::_banner)
      .Field("_questImage", &BannerNotification::_questImage)
      .Field("_descriptionText", &BannerNotification::_descriptionText)
      .Field("_requiredMenu", &BannerNotification::_requiredMenu)
      .Action("ClaimButton", &BannerNotification::ClaimButton);
}

void BannerNotification::Enabling() {
  ListenWhileEnabled(MatchEndScreen::curtainOpenEvent, &BannerNotification::HideBanner);
}

void BannerNotification::ClaimButton() {
  HideBanner();
  MenuHandler::GoToMenu(MenuIds::DailyQuests);
}

void BannerNotification::HideBanner() {
  // The running routine must stop first, or two slides would set the banner's position against
  // each other.
  _animation.Stop();
  _animation = Start(Slide(false, kDismissSeconds));
}

Routine BannerNotification::CheckQuests() {
  co_await UntilInitialized<DailyQuestManager>();
  co_await Until(&MatchEndScreen::CanCheckQuests);
  const auto profile = PlayerProfileManager::Instance();
  // While the required menu is still locked by progress, nothing is announced. None means that no
  // menu is required.
  if (_requiredMenu != MenuIds::None && profile->IsMenuLockedByProgress(_requiredMenu)) co_return;
  // A set that the quests page has not yet begun is replaced by its first visit: none of it is there to
  // claim.
  if (!DailyQuestManager::Instance()->HasQuestToClaim()) co_return;

  // The set is built anew from today's quests, so ids that have left the list are forgotten.
  // Quests announced earlier are carried over even after they are claimed, which keeps them from
  // being announced twice.
  std::set<std::string> announced;
  for (const CurrentQuest& current : DailyQuestManager::Instance()->GetDailyQuests()) {
    const bool isOldNews = _shownQuests.contains(current.quest.Id);
    if (!isOldNews && current.GetStatus() != DailyQuestRewardStatus::Claimable) continue;
    announced.insert(current.quest.Id);
    if (isOldNews) continue;
    _animation.Stop();
    _animation = Start(Announce(current.quest));
  }
  _shownQuests = std::move(announced);
}

// The quest is taken by value because the routine runs on over many frames, after the loop that
// started it has ended.
Routine BannerNotification::Announce(DailyQuest quest) {
  _descriptionText->SetText(ReplaceAll(quest.Description, "{x}", ToText(quest.ProgressionCap)));
  ShowIcon(_questImage, GameWrapper::Instance()->GetDailyQuestIconAsync(quest.progressionId));
  co_await Slide(true, kSlideSeconds);
  co_await RealSeconds(kShownSeconds);
  co_await Slide(false, kSlideSeconds);
}

Routine BannerNotification::Slide(bool show, float seconds) {
  // Starting from the present position lets a slide that was cut short turn back without a jump.
  const Vec2 start = _banner->AnchoredPosition();
  // The first slide records the resting place, so the banner must be in its hidden position then.
  if (!originalPos) originalPos = start;
  // Shown means one banner height lower: with a resting y of 0 and a height of 120, it goes to
  // -120 and hides back at 0.
  const Vec2 goal = *originalPos - Vec2(0, show ? _banner->Size().y : 0);
  for (float elapsed = 0; elapsed < seconds; elapsed += GameTime::Delta()) {
    _banner->SetAnchoredPosition(glm::mix(start, goal, elapsed / seconds));
    co_await NextFrame();
  }
  // The loop ends before it draws the full distance, so the exact goal is set here.
  _banner->SetAnchoredPosition(goal);
}

}  // namespace Pelorix
