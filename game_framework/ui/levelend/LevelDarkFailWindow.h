#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/ui/levelend/LevelFailWindowBase.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

namespace OrvikCore::Game {

class ReviveController;

// The failed level's window with a revive: restart, or a rewarded video that revives the player
// (revive on) or skips the level (revive off). With revive and skipping both on, a separate
// button skips the level for a video of its own.
class LevelDarkFailWindow : public LevelFailWindowBase {
public:
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
    Eng::Di::Optional<ReviveController> reviveController;

    // The revive offer when revive is on, else the skip offer.
    RVOfferPanel* rvOfferPanel() const;
    Eng::Button* btnSkipInRevivePanel() const { return _btnSkipInRevivePanel.Get(); }
    // A video is ready, the level is no bonus level and the revive is not refused.
    bool IsRvAvailable() const;
    // The revive (window hidden, ReviveSignals.Apply) or the skip.
    void OnRvEarn() override;

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    // The revive's placement when revive is on, else the skip's.
    const std::string& rvPlacement() const override;
    void ShowContent(Eng::Sequence& seq) override;

private:
    static bool reviveEnabled();

    Eng::Ref<RVOfferPanel> _skipRvOfferPanel;
    Eng::Ref<RVOfferPanel> _reviveRvOfferPanel;
    Eng::Ref<Eng::Button> _btnSkipInRevivePanel;
};

}  // namespace OrvikCore::Game
