#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game_framework/ui/levelend/LevelFailWindowBase.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

namespace OrvikCore::Game {

// The failed level's window: restart, or skip the level for a rewarded video. With the offer
// the tap and no thanks continue once the no-thanks delay has passed; without it only the
// continue button restarts.
class LevelFailWindow : public LevelFailWindowBase {
public:
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }
    // A video is ready and the level is no bonus level.
    bool IsOfferAvailable() const { return IsVideoOfferAvailable(); }
    // The skip.
    void OnRvEarn() override;

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    const std::string& rvPlacement() const override;
    void ShowContent(Eng::Sequence& seq) override;

private:
    Eng::Ref<Eng::Transform> _hintRounded;
    Eng::Ref<RVOfferPanel> _rvOfferPanel;
};

}  // namespace OrvikCore::Game
