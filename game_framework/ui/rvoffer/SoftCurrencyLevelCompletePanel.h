#pragma once

#include <functional>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/api/ICountingSfxPlayer.h"
#include "game_framework/api/IFlyingBunchIconsSpawner.h"
#include "game_framework/api/IHaveAppearAnimation.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/rvoffer/RVOfferWithMultiplierPanel.h"
#include "game_framework/views/CoreView.h"

namespace OrvikCore::Game {

// The money a level earned, counted up on the level-complete screen, with a rewarded video that
// multiplies it. A granted video credits the extra at once, flies gems into the counter and then
// counts on to the new amount, which is exactly what the player now has from the level.
class SoftCurrencyLevelCompletePanel : public CoreView, public IHaveAppearAnimation {
public:
    static constexpr float kCountDuration = 0.35f;
    static constexpr int kMinIcons = 4;
    static constexpr int kMaxIcons = 30;

    Eng::Di::Optional<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Eng::Di::Optional<IAdsRVRunner> rvRunner;
    Eng::Di::Optional<IFlyingBunchIconsSpawner> flyingBunchIconsAnimationPresenter;
    Eng::Di::Optional<ICountingSfxPlayer> countingSfxPlayer;

    RVOfferWithMultiplierPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }
    Eng::Text* txtEarned() const { return _txtEarned.Get(); }
    Eng::CanvasGroup* earnedGroup() const { return _earnedGroup.Get(); }

    // Once, before the appearance: the panel is on only with the money switched on; a continue
    // or no-thanks click calls `onContinueClick` (each once).
    void Init(std::function<void()> onContinueClick);
    // The earned block fades in and counts up; then the video offer when one is ready now, else
    // the continue button. Runs in real time, since the offer's steps are in it.
    Eng::Sequence AppearAnimation(Eng::Sequence seq) override;
    // Counts the earned text from one whole amount to another.
    Eng::Tween DoCollected(double from, double to);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void RunVideo(int collected);
    void OnVideoClosed(int collected, bool earned);

    Eng::Ref<Eng::CanvasGroup> _earnedGroup;
    Eng::Ref<Eng::Text> _txtEarned;
    Eng::Ref<RVOfferWithMultiplierPanel> _rvOfferPanel;
    Eng::Ref<Eng::Transform> _flyingIconsAnimationStartPoint;
    Eng::Ref<Eng::Transform> _flyingIconsAnimationEndPoint;
};

}  // namespace OrvikCore::Game
