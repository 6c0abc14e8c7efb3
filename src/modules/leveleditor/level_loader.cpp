/*
 * Passes a level code and this loader's pieces on to LevelPrefabCreator, which builds under the
 * object of the given LevelCode.
 */
#include "modules/leveleditor/level_loader.h"

#include "engine/engine.h"
#include "modules/leveleditor/level_prefab_creator.h"

namespace Pelorix::FishingGame {

REGISTER_TYPE(LevelCode);
REGISTER_TYPE(LevelLoader);

void LevelCode::Describe(Type<LevelCode>& type) { type.Field("_levelCode", &LevelCode::_levelCode); }

void LevelLoader::Describe(Type<LevelLoader>& type) {
  type.Field("_groundPieces", &LevelLoader::_groundPieces).Field("_waterPieces", &LevelLoader::_waterPieces);
}

void LevelLoader::LoadLevel(const std::string& levelCode, const Ref<LevelCode>& levelParent) const {
  // The code is stored before it is parsed, so the parent keeps it whether or not a level gets
  // built.
  levelParent->SetCode(levelCode);
  LevelPrefabCreator::LoadLevel(levelCode, _groundPieces, _waterPieces, levelParent->Owner());
}

}  // namespace Pelorix::FishingGame
