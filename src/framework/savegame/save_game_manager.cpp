#include "framework/savegame/save_game_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/savegame/encoding.h"

namespace Pelorix {

REGISTER_TYPE(SaveGameManager);

Routine SaveGameManager::InitializeManager() {
  _saveFileDirectory = Application::DataDirectory() + "/";
  EndInitialization();
  co_return;
}

void SaveGameManager::Register(const std::string& id, SaveFile file, bool forceResetFile,
                               std::shared_ptr<void> (*makeDefault)()) {
  if (_saveFiles.contains(id)) throw EngineError(fmt::format("the save file {} is already registered", id));
  const std::string path = _saveFileDirectory + id;
  file.obj = makeDefault();
  const bool restored = !forceResetFile && Files::Exists(path) && TryRestore(file, path);
  // A failed read may have filled a part of it.
  if (!restored) file.obj = makeDefault();
  _saveFiles.emplace(id, std::move(file));
  if (!restored) SaveGame(id);
}

bool SaveGameManager::TryRestore(const SaveFile& file, const std::string& path) {
  try {
    DeserializeSaveFile(file, ReadFile(path));
    return true;
  } catch (const EngineError& error) {
    Log::Error("The save file {} cannot be used and starts anew: {}", path, error.what());
  }
  try {
    Files::Rename(path, path + ".bad");
  } catch (const EngineError& error) {
    Log::Error("{}", error.what());
  }
  return false;
}

void SaveGameManager::DeserializeSaveFile(const SaveFile& file, const std::string& json) {
  const Value record = Value::ParseJson(json);
  if (!record.IsMap()) throw DataError("it holds no record");
  file.codec.read(file.obj.get(), record, {.json = file.options});
}

std::shared_ptr<void> SaveGameManager::Find(const std::string& id, const std::type_info& type) const {
  const auto found = _saveFiles.find(id);
  if (found == _saveFiles.end()) return nullptr;
  if (found->second.codec.type != type) throw EngineError(fmt::format("{} holds no {}", id, TypeName(type)));
  return found->second.obj;
}

void SaveGameManager::SaveGame(const std::string& id) const {
  const auto found = _saveFiles.find(id);
  if (found == _saveFiles.end()) return;
  const SaveFile& file = found->second;
  try {
    WriteFile(file.codec.write(file.obj.get(), file.options).ToJson(), _saveFileDirectory + id);
  } catch (const EngineError& error) {
    Log::Error("{} was not saved: {}", id, error.what());
  }
}

std::string SaveGameManager::ReadFile(const std::string& filePath) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = Files::Read(filePath);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return Encoding::TryDecodeBase64(text).value_or(text);
}

void SaveGameManager::WriteFile(const std::string& content, const std::string& filePath) {
  Files::Write(filePath, Encoding::Base64Encode(content));
}

}  // namespace Pelorix
