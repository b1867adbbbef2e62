/*
 * Stands in for an ad by activating a window and raising open, close and click signals. Init must
 * run first to connect the button; it also leaves the window hidden until Show.
 */
#include "game_framework/ui/ads/FakeAd.h"

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/DelayedCalls.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FakeInterstitial);

void FakeAd::Fields(Eng::FieldVisitor& v) {
    UIWindow::Fields(v);
    v.Field("_btnClose", _btnClose);
}

void FakeAd::Init() {
    if (_btnClose) _btnClose->onClick.AddListener([this] { onClick.Dispatch(); });
    sceneObject()->SetActive(false);
}

void FakeAd::Show(float) {
    sceneObject()->SetActive(true);
    shown = true;
    // Passing the window as owner drops the pending call if the window is destroyed.
    Eng::Engine::Get().delayedCalls().After(kOpenDelaySeconds, *this, [this] { onOpen.Dispatch(); });
}

void FakeAd::Hide(float) {
    sceneObject()->SetActive(false);
    shown = false;
    onClose.Dispatch();
}

void FakeInterstitial::Init() {
    FakeAd::Init();
    onClick.On([this] { Hide(); });
}

}  // namespace OrvikCore::Game
