#pragma once

#include "engine/reflect/asset.h"

namespace Pelorix {

// Which switches the settings offer ("Used") and how they start ("On").
class GameSettingsScriptable : public Asset {
 public:
  static void Describe(Type<GameSettingsScriptable>& type);

  bool MusicUsed = true;
  bool MusicOn = true;
  bool SFXUsed = true;
  bool SFXOn = true;
  // Remote configuration overwrites this at start-up.
  bool HapticsUsed = true;
  bool HapticsOn = true;
  bool UnitsUsed = true;
  bool UnitsKilogramOn = true;
  std::string TOSUrl;
};

}  // namespace Pelorix
