#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ui/windows/UIWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A simulated full-screen ad drawn as a window of the game: shown at once, open 100 ms of real
// time later (not at all when it is destroyed first), and closed when hidden. Its close button raises onClick; the kind
// decides what a click does.
class FakeAd : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr double kOpenDelaySeconds = 0.1;

    OrvikSignals::TheSignal<> onClick;
    OrvikSignals::TheSignal<> onOpen;
    OrvikSignals::TheSignal<> onClose;

    void Init() override;
    // The delay is not used.
    void Show(float delay) override;
    void Hide(float delay) override;
    void Fields(Eng::FieldVisitor& v) override;

    Eng::Button* closeButton() const { return _btnClose.Get(); }

protected:
    FakeAd() = default;

    Eng::Ref<Eng::Button> _btnClose;
};

// The simulated interstitial: the close button closes it.
class FakeInterstitial : public FakeAd {
public:
    void Init() override;
};

}  // namespace OrvikCore::Game
