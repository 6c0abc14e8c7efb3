#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/codec.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/remoteconfig/remote_config_service.h"

namespace Pelorix {

struct RemoteObject {
  static void Describe(Type<RemoteObject>& type);

  std::string key;
  std::string defaultValues;
  // The value in force.
  std::string json;
};

struct RemoteConfigDataObject {
  static void Describe(Type<RemoteConfigDataObject>& type);

  std::string RemoteConfigGUID;
};

// Fetches the remote configuration once at start-up. It is initialised before the answer comes: code that
// needs the values waits for `dataFetched`, which takes five seconds at most. The getters never fail.
class RemoteManager : public GenericManager<RemoteManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselRemoteConfigDataObject";

  static inline bool dataFetched = false;
  // Raised again when an answer comes after the time-out.
  static inline Event<> remoteDataLoaded;

  static void Describe(Type<RemoteManager>& type);

  bool GetBool(const std::string& name, bool defaultValue) const;
  int GetInt(const std::string& name, int defaultValue) const;
  std::string GetJsonFromRemote(const std::string& key, const std::string& defaultValue = "{}") const;
  std::string GetJsonFromRemoteJson(const std::string& key, const std::string& defaultValue = "{}") const {
    return GetJsonFromRemote(key, defaultValue);
  }
  // The values of the keys that match any of the three that is not empty.
  std::vector<std::string> GetJsonsFromRemote(const std::string& prefix, const std::string& contains = "",
                                              const std::string& suffix = "") const;
  std::string GetRemoteJsonByKey(const std::string& key) const;
  // Made on the first start and kept for good.
  std::string GetRemoteConfigGUID();

  // Always a T, whatever type names the text holds; nothing when it does not fit.
  template <class T>
  static std::optional<T> ReadJsonToObject(const std::string& json) {
    try {
      return FromJson<std::optional<T>>(json);
    } catch (const EngineError&) {
      return std::nullopt;
    }
  }

 private:
  Routine InitializeManager() override;
  Routine ApplyDefaultsAfterTimeout();
  void ApplyRemoteSettings(RemoteConfigService::Origin origin);

  std::vector<RemoteObject> remoteObjects;
  std::optional<RemoteConfigService> _service;
  Shared<RemoteConfigDataObject> _dataObject;
};

}  // namespace Pelorix
