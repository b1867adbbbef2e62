#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Base of every scene component of the framework and the layers above it: it is destroyed at most
// once through Destroy and tells listeners when it is gone.
class CoreBehaviour : public Eng::Behaviour {
public:
    // Destroys this component's scene object after `delay` seconds (0: at the end of the frame);
    // later calls do nothing.
    virtual void Destroy(float delay);

    // Created on first read; dispatched once when the object is destroyed, however that happens.
    OrvikSignals::TheSignal<>& onDestroy();
    bool isDestroyed() const { return _isDestroyed; }
    void SetIsDestroyed(bool value) { _isDestroyed = value; }

    void Validate() { ValidateInternal(false); }
    void Validate(bool animate) { ValidateInternal(animate); }

    // The destruction hook; overrides call the base.
    void OnDestroy() override;

protected:
    CoreBehaviour() = default;
    // The layout hook of arrangers and their kind.
    virtual void ValidateInternal(bool animate) { (void)animate; }

private:
    std::unique_ptr<OrvikSignals::TheSignal<>> _onDestroy;
    bool _isDestroyed = false;
};

}  // namespace OrvikCore::Game
