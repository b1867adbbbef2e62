#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class IUIWindow;
using UIWindowSignal = OrvikSignals::ASignal<IUIWindow*>;

// Every window: the five shared life-cycle signals of its hub, and showing and hiding.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual UIWindowSignal* createdSignal() const = 0;
    virtual UIWindowSignal* showStartSignal() const = 0;
    virtual UIWindowSignal* showCompleteSignal() const = 0;
    virtual UIWindowSignal* hideStartSignal() const = 0;
    virtual UIWindowSignal* hideCompleteSignal() const = 0;
    virtual void Show() = 0;
    virtual void Show(float delay) = 0;
    virtual void Hide() = 0;
    virtual void Hide(float delay) = 0;
};

// The start menu: its hide start begins play.
class ILevelStartWindow : public virtual IUIWindow {};

// Level-end windows: their show start ends play.
class ILevelEndWindow {
public:
    virtual ~ILevelEndWindow() = default;
};

}  // namespace OrvikCore::Game
