#pragma once

#include <vector>

#include "engine/di/Kernel.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/settings/FeverSettings.h"
#include "game_framework/views/CoreView.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/TheSignal.h"
#include "engine/text/EnumNames.h"

namespace Eng {
class Image;
class Text;
}  // namespace Eng

namespace OrvikCore::Game {

enum class FeverState { Stop = 0, Gain = 1, Fever = 2 };
ENG_ENUM_NAMES(FeverState, Stop, Gain, Fever)

class FeverStateSignal : public OrvikSignals::ASignal<FeverState> {};

class IFeverView {
public:
    virtual ~IFeverView() = default;
    virtual void SetAmount(float value, float min, float max) = 0;
    virtual void SetState(FeverState state) = 0;
};

// A meter that every gain fills and time drains; reaching the top starts a fever that cools the
// meter down to empty over a fixed time. A level's finish or win stops it for good.
class FeverController : public InSceneController, public Eng::Di::ITickable {
public:
    // Reads FeverSettings.
    FeverController();
    explicit FeverController(FeverSettings settings);
    ~FeverController() override;

    std::vector<IFeverView*> views;
    OrvikSignals::TheSignalFloat onChangeAmount;
    FeverStateSignal onChangeState;

    FeverState state() const { return _state; }
    // Stop also ends a cooling under way.
    void SetState(FeverState state);
    float amount() const { return _amount; }
    // Kept within the settings' range.
    void SetAmount(float value);

    // Only while gaining.
    void Gain();
    // Drains the meter on game time while gaining.
    void Tick() override;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    FeverSettings _settings;
    FeverState _state = FeverState::Stop;
    float _amount = 0;
    OrvikSignals::CallbackHandle _onFinish, _onWin;
};

// The meter on screen: a filled bar that tints and a pulsing circle, text and vignette in fever.
class FeverView : public CoreView, public IFeverView {
public:
    using Interfaces = Eng::Di::Interfaces<IFeverView>;

    void SetAmount(float value, float min, float max) override;
    void SetState(FeverState state) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Transform> _circle;
    Eng::Ref<Eng::Image> _progress;
    Eng::Ref<Eng::Text> _txtFever;
    Eng::Ref<Eng::Image> _vignette;
    Eng::Color _gainColor = Eng::Color::white;
    Eng::Color _feverColor = Eng::Color::red;
};

}  // namespace OrvikCore::Game
