#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/boosters/BoosterDataConfig.h"
#include "game_framework/boosters/IBoosterRunner.h"
#include "game_framework/views/ui/CoreUIView.h"
#include "signals_toolkit/haptic/IHapticService.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class BoostersController;

// A HUD button of one booster that shows its amount ("x{0}") and keeps it current as boosters of
// its id are earned and spent. Without a boosters controller (boosters off) it hides itself.
class BoosterButton : public CoreUIView {
public:
    ~BoosterButton() override;

    Eng::Di::Optional<BoostersController> controller;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
    Eng::Di::Optional<IHapticService> hapticService;

    const std::string& id() const;
    IBoosterRunner* runner() const { return _runner; }
    Eng::Text* txtAmount() const { return _txtAmount.Get(); }
    // The UI button on the same object, looked up on first use.
    Eng::Button* button();

    void Construct() override;
    void OnDestroy() override;
    void Fields(Eng::FieldVisitor& v) override;

    // What a click does.
    virtual std::function<void()> action() = 0;
    virtual void InitInternal() {}
    virtual void OnEarn() {}

protected:
    BoosterButton() = default;
    void Inject(Eng::Di::Injector& in) override;
    void ValidateInternal(bool animate) override;
    void Unsubscribe();

    Eng::Ref<Eng::Text> _txtAmount;
    std::shared_ptr<BoosterDataConfig> _dataConfig;
    IBoosterRunner* _runner = nullptr;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;

private:
    Eng::Ref<Eng::Button> _button;
};

}  // namespace OrvikCore::Game
