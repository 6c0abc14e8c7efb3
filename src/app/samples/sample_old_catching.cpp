#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/engine.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "framework/tutorial/tutorial_manager.h"
#include "modules/oldcatching/catching_ui_old.h"

namespace Pelorix {

// Joins the older catching game to what only listens to the present one: the fish's HP meter, and the rod of
// a player who has not finished the tutorial, which is locked and ignores the end key.
class SampleOldCatching : public Component {
 public:
  static void Describe(Type<SampleOldCatching>& type) { type.Field("_start", &SampleOldCatching::_start); }

 private:
  // The saved place is one in the real world.
  void Wake() override {
    Listen(PlayerCharacter::OnPlayerInitialized,
           [this] { PlayerCharacter::CharacterController()->SetAgentPosition(_start); });
  }

  void FirstFrame() override {
    using FishingGame::CatchingUIOld;
    Listen(CatchingUIOld::OnFishHPChange,
           [](float hp, float start) { CatchingUI::OnFishHPChange.Raise(hp, start); });
    if (TutorialManager::Instance()->IsTutorialCompleted()) return;
    Listen(CatchingUIOld::OnCatchInfoClosed, [] { CatchingUI::OnCatchInfoClosed.Raise(); });
    FishingGameTutorialListener::OnTutorialFishingEnabled.Raise(true);
  }

  Vec3 _start{0};
};

REGISTER_TYPE(SampleOldCatching);

}  // namespace Pelorix
