#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;
class Text;
class UiRect;
struct DailyQuest;

// Slides down from the top edge after a match that has completed a daily quest. A tap leads to the quests.
class BannerNotification final : public Component {
 public:
  static void Describe(Type<BannerNotification>& type);

  void ClaimButton();
  void HideBanner();

 private:
  void Enabling() override;
  void FirstFrame() override { Start(CheckQuests()); }

  Routine CheckQuests();
  Routine Announce(DailyQuest quest);
  Routine Slide(bool show, float seconds);

  // The ids of the current quests that this run has announced.
  static inline std::set<std::string> _shownQuests;

  // It rests just above the screen.
  Ref<UiRect> _banner;
  Ref<Image> _questImage;
  Ref<Text> _descriptionText;
  // While this menu is locked the banner stays silent.
  MenuIds _requiredMenu = MenuIds::None;

  std::optional<Vec2> originalPos;
  RoutineHandle _animation;
};

}  // namespace Pelorix
