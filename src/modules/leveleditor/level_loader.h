#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix::FishingGame {

// Remembers the code of the level that was built under its object.
class LevelCode : public Component {
 public:
  static void Describe(Type<LevelCode>& type);

  const std::string& Code() const { return _levelCode; }
  void SetCode(std::string code) { _levelCode = std::move(code); }

 private:
  std::string _levelCode;
};

// A set of pieces that levels are built from. They are active objects under an inactive one.
class LevelLoader : public Component {
 public:
  static void Describe(Type<LevelLoader>& type);

  void LoadLevel(const std::string& levelCode, const Ref<LevelCode>& levelParent) const;

 private:
  std::vector<Ref<SceneObject>> _groundPieces;
  std::vector<Ref<SceneObject>> _waterPieces;
};

}  // namespace Pelorix::FishingGame
