#pragma once

namespace Pelorix {

// The scenes of the play sequence. Those of the game itself are configured in IntegrationConfigScriptable.
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kMatchMakingScene = "MatchMaking";
inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kMatchEndScene = "MatchEnd";
inline constexpr const char* kGameEndScene = "GameEnd";

}  // namespace Pelorix
