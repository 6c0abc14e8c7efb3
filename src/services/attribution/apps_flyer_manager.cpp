/*
 * Brings the attribution service up and keeps the record of milestones already sent.
 * InitializeManager loads and mends that record, subscribes to the callbacks, and starts the
 * service if the terms are agreed. The service's answers come back through the static events of
 * AppsFlyerEvents and go to the log. The sending itself is done by AppsFlyerManagerMeta, which
 * relies on _started and _dataObject.
 */
#include "services/attribution/apps_flyer_manager.h"

#include <set>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "services/attribution/apps_flyer_back_end.h"
#include "services/attribution/apps_flyer_conversion_script.h"

namespace Pelorix {
namespace {

// A milestone is sent once, so the game writes each once and no other name; the first of each stays, so the
// order stays as written.
void MendSentEvents(std::vector<std::string>& sent) {
  std::set<AppsflyerPostbackEvents> kept;
  std::erase_if(sent, [&](const std::string& name) {
    const auto milestone = ParseEnum<AppsflyerPostbackEvents>(name);
    // Goes out if the name is unknown, parses but is not spelled as EnumName spells it, or is a
    // repeat: PlayGames, Nonsense, PlayGames, AdClicked becomes PlayGames, AdClicked.
    return !milestone || EnumName(*milestone) != name || !kept.insert(*milestone).second;
  });
}

}  // namespace

REGISTER_TYPE(AppsFlyerManager);

void AppsFlyerDataObject::Describe(Type<AppsFlyerDataObject>& type) {
  type.Field("SentPostbackEvents", &AppsFlyerDataObject::SentPostbackEvents);
}

void AppsFlyerManager::Describe(Type<AppsFlyerManager>& type) {
  // May be missing: StartService then gives the back end an empty listener, and no callback
  // arrives.
  type.Optional("conversionObject", &AppsFlyerManager::conversionObject);
}

Routine AppsFlyerManager::InitializeManager() {
  // Both instances are used below, the first to load the record and the second to ask about the
  // terms.
  co_await UntilInitialized<SaveGameManager, PrivacyManager>();
  _dataObject = SaveGameManager::Instance()->InitializeSaveFile<AppsFlyerDataObject>(TESSEL_SAVE_FILE_NAME);
  // Done before EndInitialization, since SendPostbackEvent compares with these names letter by
  // letter.
  MendSentEvents(_dataObject->SentPostbackEvents);
  // All four subscriptions come before StartService, so that no answer of the service can be
  // raised unheard.
  Listen(AppsFlyerEvents::OnAppOpenAttribution, &AppsFlyerManager::onAppOpenAttribution);
  Listen(AppsFlyerEvents::OnAppOpenAttributionFailure, &AppsFlyerManager::onAppOpenAttributionFailure);
  Listen(AppsFlyerEvents::OnConversionDataFail, &AppsFlyerManager::onConversionDataFail);
  Listen(AppsFlyerEvents::OnConversionDataSuccess, &AppsFlyerManager::onConversionDataSuccess);
  // Without agreement _started stays false and SendPostbackEvent does nothing, but the
  // initialization still ends, so that coroutines waiting for this manager go on.
  if (PrivacyManager::Instance()->TOSAgreed()) StartService();
  EndInitialization();
}

void AppsFlyerManager::StartService() const {
  const auto config = GameBootstrapper::Instance()->BootstrapConfig();
  Ref<IConversionListener> listener;
  if (conversionObject) listener = conversionObject->Get<IConversionListener>();
  AppsFlyerBackEnd::SetDebugLogging(Application::IsDebugBuild());
  AppsFlyerBackEnd::Initialize(config->AppsFlyerDevId, config->AppsFlyerAppId, listener);
  // Not awaited: the conversion data comes in a later frame, while the start-up goes on.
  AppsFlyerBackEnd::Start();
  // Set only after the back end has its listener and its ids; nothing sets it back to false.
  _started = true;
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) const {
  AppsFlyerBackEnd::WriteLog("onConversionDataSuccess", conversionData);
  AppsFlyerBackEnd::ParseCallback(conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) const {
  AppsFlyerBackEnd::WriteLog("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) const {
  AppsFlyerBackEnd::WriteLog("onAppOpenAttribution", attributionData);
  AppsFlyerBackEnd::ParseCallback(attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) const {
  AppsFlyerBackEnd::WriteLog("onAppOpenAttributionFailure", error);
}

}  // namespace Pelorix
