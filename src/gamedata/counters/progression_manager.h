#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/progression_ids.h"

namespace Pelorix {

struct ProgressionDataObject {
  static void Describe(Type<ProgressionDataObject>& type);

  // The one that changed last stands last.
  std::vector<std::pair<ProgressionIds, int>> Progressions;
};

// Counts what the player has done. It counts upgrades and stages by itself; other counters are reported to
// it.
class ProgressionManager : public GenericManager<ProgressionManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaProgressionDataObject";

  // Counter, new value, change, old value, from, fromId.
  static inline Event<ProgressionIds, int, int, int, std::string, std::string> ProgressionUpdated;

  // Asking for a counter that is absent appends it, at 0.
  int GetCurrentProgression(ProgressionIds id);
  int GetIndexOf(ProgressionIds id);
  void UpdateProgression(ProgressionIds id, int change, const std::string& from, const std::string& fromId);
  // Does not save.
  void SetProgression(ProgressionIds id, int value, const std::string& from, const std::string& fromId);

  std::string ToAnalyticsEventString(const std::string& valueDelim, const std::string& itemDelim) const;

 private:
  Routine InitializeManager() override;
  void Store(ProgressionIds id, int value);

  Shared<ProgressionDataObject> _progressionDataObject;
};

}  // namespace Pelorix
