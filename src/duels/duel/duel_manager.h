#pragma once

#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

// Runs a duel against one of the computer's fishers.
class DuelManager : public GenericSingleton<DuelManager> {
 public:
  // Both lures are chosen, and the fishing begins.
  static inline Event<> OnDuelStart;
  static inline Event<bool> OnDuelStateChanged;
  // The clock has run out or the player has walked off.
  static inline Event<> OnDuelLoadResults;
  // The result screen has closed.
  static inline Event<> OnDuelEnd;

  // False in a scene without a duel manager too.
  static bool IsDuelActive() { return InstanceExists() && Instance()->_duelActive; }

 private:
  bool _duelActive = false;
};

}  // namespace Pelorix
