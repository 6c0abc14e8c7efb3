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
  // Registers the data object, read from its file or else made with its defaults; it always gives one. Only a
  // missing file is a first start. A file that was read but cannot be used is logged and set aside as
  // "<id>.bad" (or "<id>.2.bad" and so on, beside the earlier ones). A file that cannot be read, or not be
  // set aside, is left as it is and its record plays on from the defaults; since the other records would then
  // be saved with what that play did to them, nothing at all is saved until the next start. Registering a key
  // twice throws.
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

  // Does nothing for a key that nobody registered, or after a file could not be read. A failure is logged and
  // leaves the earlier file as it was.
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

  enum class Found { Nothing, Record, Damaged, Unreadable };

  Routine InitializeManager() override;
  void Register(const std::string& id, SaveFile file, bool forceResetFile,
                std::shared_ptr<void> (*makeDefault)());
  std::shared_ptr<void> Find(const std::string& id, const std::type_info& type) const;
  static Found Restore(const SaveFile& file, const std::string& path);
  static void SetAside(const std::string& path);
  static void DeserializeSaveFile(const SaveFile& file, const std::string& json);

  std::map<std::string, SaveFile> _saveFiles;
  std::string _saveFileDirectory;
  // A file is there that could not be read.
  bool _readOnly = false;
};

}  // namespace Pelorix
