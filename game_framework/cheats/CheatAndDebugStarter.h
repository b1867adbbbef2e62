#pragma once

namespace OrvikCore::Game {

// Brings the developer tools up before the first scene loads, when CheatAndDebugSettings enable
// them; otherwise nothing of them exists and no cheat panel or console is bound.
class CheatAndDebugStarter {
public:
    static void Startup();
};

}  // namespace OrvikCore::Game
