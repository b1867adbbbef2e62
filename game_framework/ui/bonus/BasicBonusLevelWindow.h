#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/ads/IRVOfferPanel.h"
#include "game_framework/ui/bonus/BonusLevelWindow.h"

namespace OrvikCore::Game {

class BonusLevelsController;

// The bonus-level dialog: a splash picture per bonus index over the offer panel. With
// playThroughRV the panel offers a video and there is no close button; otherwise it offers to play.
class BasicBonusLevelWindow : public BonusLevelWindow {
public:
    BonusLevelsController* bonusLevelsController = nullptr;

    Eng::Image* imgSplash() const { return _imgSplash.Get(); }
    // The offer panel among the dialog's children, or none.
    IRVOfferPanel* rvOfferPanel() const;

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ShowContent(Eng::Sequence& seq) override;

private:
    Eng::Ref<Eng::Image> _imgSplash;
    // Sprites by bonus index.
    std::vector<Eng::AssetRef> _splashSprites;
};

}  // namespace OrvikCore::Game
