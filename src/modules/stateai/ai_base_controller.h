#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix::Tessels::StateAI {

class IAIBase;

// Drives a scene's AIs: first all their timers, then each active one's state. Enabling it empties its list,
// so it must be enabled before they join.
class AIBaseController : public Component {
 public:
  // These count calls, over all controllers.
  static inline int TotalEnemiesSpawned = 0;
  static inline int TotalEnemiesKilled = 0;

  virtual void AddAI(const Ref<IAIBase>& ai);
  // It stays until the end of the frame's pass.
  virtual void RemoveAI(const Ref<IAIBase>& ai);
  const std::vector<Ref<IAIBase>>& ActiveAIs() const { return _activeAIs; }

 protected:
  void Enabling() override;
  void Disabling() override { _activeAIs.clear(); }
  void Frame() override;

 private:
  template <class Step>
  void ForEachAI(Step step);

  std::vector<Ref<IAIBase>> _activeAIs;
  std::vector<Ref<IAIBase>> _removeThese;
};

}  // namespace Pelorix::Tessels::StateAI
