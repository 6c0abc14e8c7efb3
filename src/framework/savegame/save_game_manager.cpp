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
  file.obj = makeDefault();
  const Found found = forceResetFile ? Found::Nothing : Restore(file, _saveFileDirectory + id);
  // A failed read may have filled a part of it.
  if (found != Found::Record) file.obj = makeDefault();
  _readOnly = _readOnly || found == Found::Unreadable;
  _saveFiles.emplace(id, std::move(file));
  if (found == Found::Nothing || found == Found::Damaged) SaveGame(id);
}

SaveGameManager::Found SaveGameManager::Restore(const SaveFile& file, const std::string& path) {
  std::string json;
  try {
    if (!Files::Exists(path)) return Found::Nothing;
    json = ReadFile(path);
  } catch (const EngineError& error) {
    Log::Error("The save file {} cannot be read, so nothing is saved until the next start: {}", path,
               error.what());
    return Found::Unreadable;
  }
  try {
    DeserializeSaveFile(file, json);
    return Found::Record;
  } catch (const EngineError& error) {
    Log::Error("The save file {} cannot be used and starts anew: {}", path, error.what());
  }
  try {
    SetAside(path);
    return Found::Damaged;
  } catch (const EngineError& error) {
    Log::Error("The save file {} stays as it is, and nothing is saved until the next start: {}", path,
               error.what());
    return Found::Unreadable;
  }
}

void SaveGameManager::SetAside(const std::string& path) {
  constexpr int kMostCopies = 100;
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    if (Files::RenameIfFree(path, copy == 1 ? path + ".bad" : fmt::format("{}.{}.bad", path, copy))) return;
  }
  throw EngineError(fmt::format("there are {} damaged copies of it already", kMostCopies));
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
  if (found == _saveFiles.end() || _readOnly) return;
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
