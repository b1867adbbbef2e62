#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "game_framework/ui/windows/UIDialogWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

// The offer of a unit for a rewarded video (window id "RvOpenTile"): watch the video and the unit
// is yours, or say no thanks. It hides once: a second hide, from the offer's owner or itself, is
// ignored, so a dialog on its way out is not animated again.
class RvOpenTileDialog : public OrvikCore::Game::UIDialogWindow {
public:
    static constexpr float kHideAfterEarnDelay = 0.1f;

    Eng::Di::Optional<OrvikCore::Game::IAdsRVRunner> rvRunner;
    // The video was watched to its reward.
    OrvikSignals::TheSignal<> onSuccess;
    // The player said no thanks.
    OrvikSignals::TheSignal<> onCancel;
    std::string rvPlacementName;

    OrvikCore::Game::RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }
    bool hiding() const { return _hiding; }

    void Init() override;
    using UIDialogWindow::Hide;
    void Hide(float delay) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ShowContent(Eng::Sequence& seq) override;

private:
    void RunVideo();

    Eng::Ref<OrvikCore::Game::RVOfferPanel> _rvOfferPanel;
    bool _hiding = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
