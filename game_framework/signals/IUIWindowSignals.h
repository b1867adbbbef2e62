#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class IUIWindow;

// Shared by every window, which dispatches them with itself.
class IUIWindowSignals {
public:
    class Created : public OrvikSignals::ASignal<IUIWindow*> {};
    class ShowStart : public OrvikSignals::ASignal<IUIWindow*> {};
    class ShowComplete : public OrvikSignals::ASignal<IUIWindow*> {};
    class HideStart : public OrvikSignals::ASignal<IUIWindow*> {};
    class HideComplete : public OrvikSignals::ASignal<IUIWindow*> {};
};

}  // namespace OrvikCore::Game
