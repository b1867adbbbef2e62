#pragma once

#include <algorithm>

#include "engine/di/Kernel.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/controllers/minigames/ProductMiniGameController.h"
#include "idle_arcade/views/minigames/FastForwardMiniGameProgressSlider.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace OrvikSDK::Modules::IdleArcade {

// A product mini game whose work goes on only while the finger is held on the screen: its
// subclasses build their sequences with manual updating, and each frame of holding advances every
// manually updated tween by the frame time times a rate that rises from 1 by 0.25 a second up to
// 2, and falls back to 1 on release. The progress slider shows how far the assembly sequence is.
template <class TView>
class ProductFastForwardMiniGameController : public ProductMiniGameController<TView>, public Eng::Di::ITickable {
    using Base = ProductMiniGameController<TView>;

public:
    static constexpr float kAccelerationPerSecond = 0.25f;
    static constexpr float kMaxAcceleration = 2;

    OrvikCore::Tools::EventCatcher* eventCatcher = nullptr;
    FastForwardMiniGameProgressSlider* progressSlider = nullptr;

    ~ProductFastForwardMiniGameController() override { EndHold(); }

    void Tick() override {
        if (!this->isPlaying) return;
        if (_isDown) {
            _acceleration = std::min(_acceleration + Eng::Time::deltaTime() * kAccelerationPerSecond, kMaxAcceleration);
            Eng::Tweens::ManualUpdate(Eng::Time::deltaTime() * _acceleration,
                                      Eng::Time::unscaledDeltaTime() * _acceleration);
        }
        if (_assembleSequence.IsActive()) {
            const float duration = _assembleSequence.Duration(true);
            if (duration > 0) progressSlider->value(_assembleSequence.Elapsed(true) / duration);
        }
    }

    float acceleration() const { return _acceleration; }
    bool isDown() const { return _isDown; }

protected:
    void Inject(Eng::Di::Injector& in) override {
        Base::Inject(in);
        in(eventCatcher)(progressSlider);
    }

    void OnPlay() override {
        Base::OnPlay();
        // A finger lifted after the last stop was never heard: each play starts released.
        _isDown = false;
        _acceleration = 1;
        if (this->IsMaxAmount()) return;
        progressSlider->Show();
        EndHold();
        auto stopped = [this] { return !this->isPlaying; };
        _onDown = eventCatcher->onDown.On([this](OrvikCore::Tools::PointerEvent) { _isDown = true; });
        _onDown->OffWhen(stopped, false);
        _onUp = eventCatcher->onUp.On([this](OrvikCore::Tools::PointerEvent) {
            _isDown = false;
            _acceleration = 1;
        });
        _onUp->OffWhen(stopped, false);
    }

    void OnStop() override {
        Base::OnStop();
        if (_assembleSequence.IsActive()) _assembleSequence.Kill();
        _assembleSequence = {};
        EndHold();
    }

    void OnComplete() override {
        Base::OnComplete();
        progressSlider->Hide();
    }

    float _acceleration = 1;
    bool _isDown = false;
    // Made by a subclass, with manual updating.
    Eng::Sequence _assembleSequence;

private:
    void EndHold() {
        this->End(_onDown);
        this->End(_onUp);
    }

    typename Base::CallbackHandle _onDown;
    typename Base::CallbackHandle _onUp;
};

}  // namespace OrvikSDK::Modules::IdleArcade
