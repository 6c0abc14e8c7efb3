#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/type.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// Keeps one file for each data object, named by its storage key and holding the Base64 of its JSON. The owner
// changes its object in place and calls SaveGame right after; nothing is saved by itself.
class SaveGameManager : public GenericManager<SaveGameManager> {
 public:
  // Registers the data object, read from its file or else made with its defaults; it always gives one. A file
  // that cannot be used is logged and set aside as "<id>.bad". Registering a key twice throws.
  template <class T>
  Shared<T> InitializeSaveFile(const std::string& id, bool forceResetFile = false, JsonOptions options = {}) {
    Register(id, {kCodecOf<T>, options}, forceResetFile, [] { return std::shared_ptr<void>(new T()); });
    return GetSavefile<T>(id);
  }

  // Empty for a key that nobody registered; throws when its object is no T.
  template <class T>
  Shared<T> GetSavefile(const std::string& id) const {
    return Shared<T>(std::static_pointer_cast<T>(Find(id, typeid(T))));
  }

  // Does nothing for a key that nobody registered. A failure is logged and leaves the earlier file as it was.
  void SaveGame(const std::string& id) const;

  // The JSON in a save file, which may also hold it plain. These two throw EngineError.
  static std::string ReadFile(const std::string& filePath);
  static void WriteFile(const std::string& content, const std::string& filePath);

 private:
  struct SaveFile {
    const Codec& codec;
    JsonOptions options;
    std::shared_ptr<void> obj;
  };

  Routine InitializeManager() override;
  void Register(const std::string& id, SaveFile file, bool forceResetFile,
                std::shared_ptr<void> (*makeDefault)());
  std::shared_ptr<void> Find(const std::string& id, const std::type_info& type) const;
  static bool TryRestore(const SaveFile& file, const std::string& path);
  static void DeserializeSaveFile(const SaveFile& file, const std::string& json);

  std::map<std::string, SaveFile> _saveFiles;
  std::string _saveFileDirectory;
};

}  // namespace Pelorix
