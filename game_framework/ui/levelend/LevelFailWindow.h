#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/api/IBonusLevelState.h"
#include "game_framework/api/ILevelFailUISfxPlay.h"
#include "game_framework/ui/levelend/LevelEndWindow.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

namespace OrvikCore::Game {

class Level;

// The failed level's window: restart, or skip the level for a rewarded video. With the offer
// the tap and no thanks continue once the no-thanks delay has passed; without it only the
// continue button restarts.
class LevelFailWindow : public LevelEndWindow {
public:
    Eng::Di::Optional<IAdsRVRunner> rvRunner;
    Level* level = nullptr;
    Eng::Di::Optional<ILevelFailUISfxPlay> levelFailUISfxPlay;
    Eng::Di::Optional<IBonusLevelState> bonusLevelsModel;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }
    // A video is ready and the level is no bonus level.
    bool IsOfferAvailable();

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void PlayShowSFX() override;
    void ShowContent(Eng::Sequence& seq) override;

private:
    Eng::Ref<Eng::Transform> _hintRounded;
    Eng::Ref<RVOfferPanel> _rvOfferPanel;
};

}  // namespace OrvikCore::Game
