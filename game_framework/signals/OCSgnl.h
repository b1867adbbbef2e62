#pragma once

#include "game_framework/signals/BaseSignals.h"
#include "game_framework/signals/BoosterSignals.h"
#include "game_framework/signals/FinishTriggerSignals.h"
#include "game_framework/signals/ITransitionOverlaySignals.h"
#include "game_framework/signals/IUIWindowSignals.h"
#include "game_framework/signals/LevelItemSignals.h"
#include "game_framework/signals/LevelSignals.h"
#include "game_framework/signals/ReviveSignals.h"
#include "game_framework/signals/SoftCurrencySignals.h"
#include "game_framework/signals/StateMachineSignals.h"
#include "game_framework/signals/TheSignalLevel.h"
#include "game_framework/signals/TheSignalSceneContext.h"
#include "game_framework/signals/VirtualCameraSignals.h"
#include "game_framework/signals/UserSettingsSignals.h"
#include "game_framework/signals/UpgradesSignals.h"

namespace OrvikCore::Game {

// Signals of the scene and room hubs, one group per topic, each group in its own file beside this
// one. Not static, so that the game's catalogue can derive from it and reach the framework's
// groups through its own name.
class OCSgnl {
public:
    using StateMachineSignals = OrvikCore::Game::StateMachineSignals;
    using LevelSignals = OrvikCore::Game::LevelSignals;
    using ITransitionOverlaySignals = OrvikCore::Game::ITransitionOverlaySignals;
    using IUIWindowSignals = OrvikCore::Game::IUIWindowSignals;
    using LevelItemSignals = OrvikCore::Game::LevelItemSignals;
    using FinishTriggerSignals = OrvikCore::Game::FinishTriggerSignals;
    using ReviveSignals = OrvikCore::Game::ReviveSignals;
    using VirtualCameraSignals = OrvikCore::Game::VirtualCameraSignals;
    using UserSettingsSignals = OrvikCore::Game::UserSettingsSignals;
    using SoftCurrencySignals = OrvikCore::Game::SoftCurrencySignals;
    using BoosterSignals = OrvikCore::Game::BoosterSignals;
    using UpgradesSignals = OrvikCore::Game::UpgradesSignals;
};

// Signals of the project hub.
class OCSgnlPrj {
public:
    using BaseSignals = OrvikCore::Game::BaseSignals;
};

}  // namespace OrvikCore::Game
