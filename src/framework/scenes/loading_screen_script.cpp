/*
 * Drives the loading screen from three sides: scene loading states change the tip, the splash asks
 * for the terms of service, and the buttons on the terms open their address or accept them. SetUp
 * waits for GameWrapper and PrivacyManager before it touches the icon, the tip or the loader's
 * event. The listeners in Enabling do not depend on that wait, so the terms can be asked for while
 * SetUp is still held up.
 */
#include "framework/scenes/loading_screen_script.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/bootstrap/splash.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/scenes/loading_screen_config_scriptable.h"
#include "framework/scenes/scene_loader.h"
#include "framework/widgets/link_notice.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/settings/game_settings_scriptable.h"

namespace Pelorix {

REGISTER_TYPE(LoadingScreenScript);

void LoadingScreenScript::Describe(Type<LoadingScreenScript>& type) {
  type.Field("_gameIcon", &LoadingScreenScript::_gameIcon)
      .Field("_tip", &LoadingScreenScript::_tip)
      .Field("_tosPopup", &LoadingScreenScript::_tosPopup)
      .Optional("_tosNotice", &LoadingScreenScript::_tosNotice)
      .Action("OnTOSUrlClicked", &LoadingScreenScript::OnTOSUrlClicked)
      .Action("OnTOSAgreeClicked", &LoadingScreenScript::OnTOSAgreeClicked);
}

void LoadingScreenScript::Enabling() {
  ListenWhileEnabled(Splash::OnTOSNotAgreed, &LoadingScreenScript::ShowTerms);
  ListenWhileEnabled(Application::OnUrlFailed, &LoadingScreenScript::ShowTermsUnopened);
}

Routine LoadingScreenScript::SetUp() {
  co_await UntilInitialized<GameWrapper, PrivacyManager>();
  // Once the terms are agreed to, the popup is destroyed, not just hidden. The other uses of
  // `_tosPopup` test it first because it may be gone by then.
  if (PrivacyManager::Instance()->TOSAgreed() && _tosPopup) _tosPopup->Destroy();
  ShowIcon(_gameIcon, GameWrapper::Instance()->GetScreenLoadingIcon());
  ShowNewTip();
  Listen(SceneLoader::Instance()->OnSceneLoadingStateChanged,
         &LoadingScreenScript::OnSceneLoadingStateChanged);
}

void LoadingScreenScript::OnSceneLoadingStateChanged(SceneLoadingState state) {
  // Done arms the flag and the exchange disarms it, so a second TransitioningIn before the next
  // Done keeps the tip. SetUp leaves the flag as it is, so the first switch already brings another
  // tip.
  if (state == SceneLoadingState::Done) showNewTip = true;
  if (state == SceneLoadingState::TransitioningIn && std::exchange(showNewTip, false)) ShowNewTip();
}

void LoadingScreenScript::ShowNewTip() {
  _tip->SetText(
      GameWrapper::Instance()->GetScriptableInstance<LoadingScreenConfigScriptable>()->GetRandomTip());
}

void LoadingScreenScript::ShowTerms() {
  if (_tosPopup) _tosPopup->SetActive(true);
}

void LoadingScreenScript::OnTOSUrlClicked() {
  const std::string& url = GameWrapper::Instance()->GetScriptableInstance<GameSettingsScriptable>()->TOSUrl;
  if (!Application::OpenUrl(url)) ShowTermsUnopened(url);
}

void LoadingScreenScript::ShowTermsUnopened(const std::string& url) {
  // The failure event hands over an address, and only one equal to TOSUrl brings up the notice.
  if (_tosNotice && url == GameWrapper::Instance()->GetScriptableInstance<GameSettingsScriptable>()->TOSUrl) {
    _tosNotice->ShowUnopened(url);
  }
}

void LoadingScreenScript::OnTOSAgreeClicked() {
  OnPlayerAgreedTOS.Raise();
  if (_tosPopup) _tosPopup->Destroy();
}

}  // namespace Pelorix
