/*
 * Builds one page per configured stage and keeps the pager on the player's stage. The pages are
 * made first, then the pager is placed and input is allowed or blocked, and finally the pictures
 * load one after another. The strip is switched on when that loop has finished.
 */
#include "menus/settings/stage_selector.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/scroll_passer.h"

namespace Pelorix {

REGISTER_TYPE(StageSelector);

void StageSelector::Describe(Type<StageSelector>& type) {
  type.Field("_snapPager", &StageSelector::_snapPager)
      .Field("_scrollRect", &StageSelector::_scrollRect)
      .Field("StageBase", &StageSelector::StageBase)
      .Field("_content", &StageSelector::_content)
      .Field("_passer", &StageSelector::_passer);
}

int StageSelector::GetSelectedStage() const {
  // The page number serves as the stage number because FirstFrame adds the pages in stage order,
  // from 0.
  if (Config<PlayerProfileScriptable>()->selectableStages) return _snapPager->CurrentPage();
  return PlayerProfileManager::Instance()->GetStage();
}

void StageSelector::FirstFrame() {
  const auto profile = Config<PlayerProfileScriptable>();
  for (size_t stage = 0; stage < profile->stages.size(); ++stage) {
    const Ref<SceneObject> picture = Instantiate(StageBase->Owner(), _content);
    picture->SetName(fmt::format("Stage {}", stage));
    // Makes the copy visible even if the original is inactive.
    picture->SetActive(true);
    stageImages.push_back(picture->Get<Image>());
  }
  // Needs the pages to exist, so it follows the loop.
  ShowPlayersStage();
  Listen(PlayerProfileManager::OnStageUpdated, &StageSelector::ShowPlayersStage);
  _snapPager->SetTakesInput(profile->selectableStages);
  _scrollRect->SetEnabled(profile->selectableStages);
  _passer->SetScrollRectEnabled(profile->selectableStages);
  LoadPictures();
}

Task<> StageSelector::LoadPictures() {
  for (int stage = 0; stage < std::ssize(stageImages); ++stage) {
    const Ref<Image> image = stageImages[stage];
    co_await ShowIcon(image, GameWrapper::Instance()->GetStageImageAsync(stage));
    // The picture may be destroyed during the wait. Loading then ends, and the strip is not
    // switched on.
    if (!image) co_return;
    image->Owner().GetInChildren<Text>(true)->SetText(GameWrapper::Instance()->GetStageName(stage));
  }
  _snapPager->Owner().SetActive(true);
}

void StageSelector::ShowPlayersStage() {
  _snapPager->SetStartingPage(PlayerProfileManager::Instance()->GetStage());
}

}  // namespace Pelorix
