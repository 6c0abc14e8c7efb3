/*
 * Runs arbitrary bytes through both the level builder and the grid parser, and aborts if the two
 * disagree on whether the code is valid or if a parsed grid changes when written and read again.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/lifecycle.h"
#include "modules/leveleditor/level_grid.h"
#include "modules/leveleditor/level_prefab_creator.h"

using namespace Pelorix;
using namespace Pelorix::FishingGame;

namespace {

constexpr int kGroundPieces = 11;
constexpr int kWaterPieces = 48;

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetPrintedLevel(LogLevel::Fault);
  // The builder reads the names of the layers. Nothing is saved.
  Application::Configure({.dataDirectory = ".", .contentDirectory = CONTENT_DIRECTORY});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made at the first input and kept for all later ones, so only the level itself is built anew
  // each time.
  static const Ref<SceneObject> piece = SceneObject::Create("Piece");
  static const Ref<SceneObject> floor = SceneObject::Create("Floor");
  static const LevelPrefabCreator::Pieces ground(kGroundPieces, piece), water(kWaterPieces, piece);

  const std::string_view code(reinterpret_cast<const char*>(data), size);
  const Ref<SceneObject> level = SceneObject::Create("Level");
  LevelPrefabCreator::LoadLevel(code, ground, water, level);

  // What is refused builds nothing, and what is accepted can be written and read again.
  const std::optional<LevelGrid> grid = LevelGrid::Parse(code);
  Require(grid.has_value() == (level->ChildCount() > 0));
  if (grid) Require(LevelGrid::Parse(grid->ToCode()) == grid);

  // Many inputs run in one process, so each clears away its own level before the next begins.
  level->DestroyNow();
  Lifecycle::DestroyPending();
  return 0;
}
