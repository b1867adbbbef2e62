#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/windows/UIDialogWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {
class IAdsRVRunner;
class PlayerSoftCurrencyCollectModel;
class RVOfferPanel;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

// A reward of money: the continue button grants the amount, a watched rewarded video the amount
// times the multiplier. The reward is granted once, whichever button comes first; the dialog then
// raises onSuccess and hides.
class SoftCurrencyRewardDialog : public OrvikCore::Game::UIDialogWindow {
public:
    static constexpr float kHideDelay = 0.1f;

    Eng::Di::Optional<OrvikCore::Game::IAdsRVRunner> rvRunner;
    OrvikCore::Game::PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    // The placement of the video; set by the opener.
    std::string rvPlacementName;
    OrvikSignals::TheSignal<> onSuccess;

    // "+amount", "+amount × multiplier" and "x multiplier".
    void SetReward(int amount, int multiplier);
    int amount() const { return _amount; }
    int multiplier() const { return _multiplier; }
    bool granted() const { return _granted; }

    Eng::Text* txtReward() const { return _txtReward.Get(); }
    Eng::Text* txtRewardMultiplied() const { return _txtRewardMultiplied.Get(); }
    Eng::Text* txtMultiplier() const { return _txtMultiplier.Get(); }
    OrvikCore::Game::RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnRvClick();
    void OnContinueClick();

    Eng::Ref<Eng::Text> _txtReward;
    Eng::Ref<Eng::Text> _txtRewardMultiplied;
    Eng::Ref<Eng::Text> _txtMultiplier;
    Eng::Ref<OrvikCore::Game::RVOfferPanel> _rvOfferPanel;
    int _amount = 0;
    int _multiplier = 1;
    bool _granted = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
