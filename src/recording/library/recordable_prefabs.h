#pragma once

#include <vector>

#include "engine/reflect/asset.h"
#include "engine/scene/template.h"

namespace Pelorix::Pendrake {

// The templates that recorded objects are known by and made again from, matched by the names of their roots.
class IRecordablePrefabExposer {
 public:
  virtual ~IRecordablePrefabExposer() = default;
  virtual const std::vector<Template>& GetRecordablePrefabs() const = 0;
};

class RecordablePrefabs : public Asset, public IRecordablePrefabExposer {
 public:
  static void Describe(Type<RecordablePrefabs>& type);
  const std::vector<Template>& GetRecordablePrefabs() const override { return recordablePrefabs; }

  std::vector<Template> recordablePrefabs;
};

}  // namespace Pelorix::Pendrake
