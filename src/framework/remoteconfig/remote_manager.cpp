/*
 * Starts the fetch of the remote configuration and a time-out side by side, and lets whichever
 * ends first fill the remote objects. Both end in ApplyRemoteSettings, which sets the shared flag
 * and raises the event that waiting code relies on. There are two ways to read: most getters look
 * in the service's live map, while GetRemoteJsonByKey reads the texts stored in the remote
 * objects.
 */
#include "framework/remoteconfig/remote_manager.h"

#include "engine/engine.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"

namespace Pelorix {
namespace {

constexpr float kTimeoutSeconds = 5;

// A service may hold JSON as a value or as a text that spells it.
std::string TextOf(const Value& value) { return value.IsText() ? value.AsText() : value.ToJson(); }

}  // namespace

REGISTER_TYPE(RemoteManager);

void RemoteObject::Describe(Type<RemoteObject>& type) {
  type.Field("key", &RemoteObject::key).Field("defaultValues", &RemoteObject::defaultValues);
}

void RemoteConfigDataObject::Describe(Type<RemoteConfigDataObject>& type) {
  type.Field("RemoteConfigGUID", &RemoteConfigDataObject::RemoteConfigGUID);
}

void RemoteManager::Describe(Type<RemoteManager>& type) {
  type.Field("remoteObjects", &RemoteManager::remoteObjects);
}

Routine RemoteManager::InitializeManager() {
  // The service is built here, so getters that read its map must not be called earlier.
  _service.emplace();
  co_await UntilInitialized<SaveGameManager>();
  _dataObject =
      SaveGameManager::Instance()->InitializeSaveFile<RemoteConfigDataObject>(TESSEL_SAVE_FILE_NAME);
  MendText(_dataObject->RemoteConfigGUID);

  const auto config = GameBootstrapper::Instance()->BootstrapConfig();
  const std::string& environment =
      Application::IsDebugBuild() ? config->RemoteEnvironmentDebug : config->RemoteEnvironmentRelease;
  // Listening comes before the fetch starts, because without a server Fetch completes without
  // waiting and its event would be missed.
  Listen(_service->FetchCompleted, &RemoteManager::ApplyRemoteSettings);
  Start(_service->Fetch(config->RemoteServer, GetRemoteConfigGUID(), environment));
  Start(ApplyDefaultsAfterTimeout());
  // Neither routine is awaited, so a slow server does not hold up the managers that wait for this
  // one.
  EndInitialization();
}

std::string RemoteManager::GetRemoteConfigGUID() {
  // Saved as soon as it is made, so that the next start finds the same id instead of making
  // another.
  if (_dataObject->RemoteConfigGUID.empty()) {
    _dataObject->RemoteConfigGUID = Random::Guid();
    SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
  }
  return _dataObject->RemoteConfigGUID;
}

Routine RemoteManager::ApplyDefaultsAfterTimeout() {
  const float start = GameTime::SinceSceneLoad();
  while (!dataFetched && GameTime::SinceSceneLoad() - start < kTimeoutSeconds) co_await RealSeconds(1);
  // Checked again because the loop also ends when the fetch has succeeded, and the defaults would
  // then overwrite fetched values. The fetch itself is not cancelled: an answer after the time-out
  // still replaces the texts.
  if (!dataFetched) ApplyRemoteSettings(RemoteConfigService::Origin::Bundled);
}

void RemoteManager::ApplyRemoteSettings(RemoteConfigService::Origin origin) {
  for (RemoteObject& object : remoteObjects) {
    const bool fetched = origin == RemoteConfigService::Origin::Remote;
    // With the bundled origin the object's own default is used, even if the service holds a
    // bundled value for that key. After a remote answer, a key found nowhere also falls back to
    // that default.
    object.json = fetched ? GetJsonFromRemote(object.key, object.defaultValues) : object.defaultValues;
  }
  // Set before the event is raised, so listeners that check the flag find it true.
  dataFetched = true;
  remoteDataLoaded.Raise();
}

bool RemoteManager::GetBool(const std::string& name, bool defaultValue) const {
  // A missing key yields "{}", which is no bool, so the caller's default is returned; GetInt works
  // the same way.
  return ReadJsonToObject<bool>(GetJsonFromRemote(name)).value_or(defaultValue);
}

int RemoteManager::GetInt(const std::string& name, int defaultValue) const {
  return ReadJsonToObject<int>(GetJsonFromRemote(name)).value_or(defaultValue);
}

std::string RemoteManager::GetJsonFromRemote(const std::string& key, const std::string& defaultValue) const {
  const Value* value = _service->Values().Find(key);
  // A number 5 comes back as "5", and a text comes back as it is, without added quotes.
  return value ? TextOf(*value) : defaultValue;
}

std::vector<std::string> RemoteManager::GetJsonsFromRemote(const std::string& prefix,
                                                           const std::string& contains,
                                                           const std::string& suffix) const {
  std::vector<std::string> texts;
  for (const auto& [key, value] : _service->Values().Members()) {
    // Empty filters are skipped because every key starts with, ends with and contains the empty
    // text. The three are joined by "or", and a key that meets several is added once: prefix
    // "shop" and suffix "_v2" give "shop_v2" a single entry.
    const bool matches = (!prefix.empty() && key.starts_with(prefix)) ||
                         (!suffix.empty() && key.ends_with(suffix)) ||
                         (!contains.empty() && key.find(contains) != std::string::npos);
    if (matches) texts.push_back(TextOf(value));
  }
  return texts;
}

std::string RemoteManager::GetRemoteJsonByKey(const std::string& key) const {
  const auto found = std::ranges::find(remoteObjects, key, &RemoteObject::key);
  // The text is also empty for a known key until ApplyRemoteSettings has run for the first time.
  return found == remoteObjects.end() ? "" : found->json;
}

}  // namespace Pelorix
