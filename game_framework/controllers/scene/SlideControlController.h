#pragma once

#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/settings/SlideControlSettings.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace Eng {
class Camera;
}

namespace OrvikCore::Game {

// A finger slide along one screen axis turned into an accumulated offset, in viewport units,
// through a sensitivity curve: slow slides move finely, fast ones more than their length.
class SlideControlController : public ControllerInternal<> {
public:
    ~SlideControlController() override;

    Tools::EventCatcher* eventCatcher = nullptr;
    Eng::Camera* mainCamera = nullptr;
    // Must be assigned before Start.
    const SlideControlSettings::Settings* settings = nullptr;
    Tools::Axis2D axis = Tools::Axis2D::X;

    bool started() const { return _started; }
    float offset() const { return _offset; }
    float delta() const { return _delta; }
    Tools::UpdateMethod updateMethod() const { return _updateMethod; }

    // Steps in the given frame stream until Stop or the end of the current level object. Starting
    // again replaces the running slide's stream and touch subscriptions.
    void Start(Tools::UpdateMethod updateMethod);
    void Stop();
    // The slide axis' difference between the two positions.
    float CalcDeltaAxis(const Eng::Vector3& position, const Eng::Vector3& lastPosition) const;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void Press(const Tools::PointerEvent& e);
    void Step();
    Eng::Vector3 ViewportPosition(const Tools::PointerEvent& e) const;
    void EndSubscriptions();

    bool _started = false;
    float _offset = 0;
    float _delta = 0;
    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::None;
    Tools::PointerEvent _pointer;
    Eng::Vector3 _lastPosition;
    OrvikSignals::CallbackHandle _onDown, _onUp;
    Eng::Subscription _stream;
};

}  // namespace OrvikCore::Game
