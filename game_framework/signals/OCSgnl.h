#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace Eng::Di {
class SceneContext;
}

namespace OrvikCore::Game {

class State;
class Level;
class LevelItem;
class IFinisher;
class IUIWindow;

// Ready-made signals of the framework: the level signals derive from the first, and the level
// manager announces its moments with both.
class TheSignalLevel : public OrvikSignals::ASignal<Level*> {};
class TheSignalSceneContext : public OrvikSignals::ASignal<Eng::Di::SceneContext*> {};

// Signals of the scene and room hubs, grouped by topic. Not static, so that the game's catalogue
// can derive from it and reach the framework's groups through its own name.
class OCSgnl {
public:
    class StateMachineSignals {
    public:
        // After every state change, with the new state.
        class Switch : public OrvikSignals::ASignal<State*> {};
    };

    // Each carries the level that raised it.
    class LevelSignals {
    public:
        class Ready : public TheSignalLevel {};
        class Play : public TheSignalLevel {};
        class Win : public TheSignalLevel {};
        class Finish : public TheSignalLevel {};
        class Fail : public TheSignalLevel {};
        class Next : public TheSignalLevel {};
        class Restart : public TheSignalLevel {};
        class Skip : public TheSignalLevel {};
        class ReachedStage : public TheSignalLevel {};
    };

    // The transition overlay's moments, forwarded onto the hub of the level that runs.
    class ITransitionOverlaySignals {
    public:
        class ShowStart : public OrvikSignals::ASignal<> {};
        class ShowComplete : public OrvikSignals::ASignal<> {};
        class HideStart : public OrvikSignals::ASignal<> {};
        class HideComplete : public OrvikSignals::ASignal<> {};
    };

    // Shared by every window, which dispatches them with itself.
    class IUIWindowSignals {
    public:
        class Created : public OrvikSignals::ASignal<IUIWindow*> {};
        class ShowStart : public OrvikSignals::ASignal<IUIWindow*> {};
        class ShowComplete : public OrvikSignals::ASignal<IUIWindow*> {};
        class HideStart : public OrvikSignals::ASignal<IUIWindow*> {};
        class HideComplete : public OrvikSignals::ASignal<IUIWindow*> {};
    };

    class LevelItemSignals {
    public:
        class Destroy : public OrvikSignals::ASignal<LevelItem*> {};
    };

    class FinishTriggerSignals {
    public:
        class Reached : public OrvikSignals::ASignal<IFinisher*> {};
    };

    class ReviveSignals {
    public:
        class Apply : public OrvikSignals::ASignal<> {};
        class Cancel : public OrvikSignals::ASignal<> {};
    };
};

// Signals of the project hub.
class OCSgnlPrj {
public:
    class BaseSignals {
    public:
        // At the start of every scene load, before the current scene goes.
        class SceneLoad : public OrvikSignals::ASignal<> {};
    };
};

}  // namespace OrvikCore::Game
