/*
 * Shows the soft currency collected in the level counting up, then offers a video that multiplies
 * it. Init comes first and hides the offer; AppearAnimation then builds the count and adds either
 * the offer or, with no video available, the continue button. A video click leads through RunVideo
 * to OnVideoClosed, which credits the extra, counts the text on and switches to continue. The
 * callbacks hold a Ref to the panel and do nothing once it is gone.
 */
#include "game_framework/ui/rvoffer/SoftCurrencyLevelCompletePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCStr.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SoftCurrencyLevelCompletePanel);

void SoftCurrencyLevelCompletePanel::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_earnedGroup", _earnedGroup);
    v.Field("_txtEarned", _txtEarned);
    v.Field("_rvOfferPanel", _rvOfferPanel);
    v.Field("_flyingIconsAnimationStartPoint", _flyingIconsAnimationStartPoint);
    v.Field("_flyingIconsAnimationEndPoint", _flyingIconsAnimationEndPoint);
}

void SoftCurrencyLevelCompletePanel::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(playerSoftCurrencyCollectModel)(rvRunner)(flyingBunchIconsAnimationPresenter)(countingSfxPlayer);
}

void SoftCurrencyLevelCompletePanel::Init(std::function<void()> onContinueClick) {
    sceneObject()->SetActive(GameCoreSettings::def().softCurrency.enableSoftCurrency.value());
    if (_earnedGroup) _earnedGroup->alpha = 0.0f;
    if (_txtEarned) _txtEarned->text = "0";
    RVOfferWithMultiplierPanel* offer = _rvOfferPanel.Get();
    if (!offer) return;
    offer->Init(true);
    // An empty function is not wired, since calling it on a click would throw. Continue and no
    // thanks lead to the same callback.
    if (onContinueClick) {
        offer->onContinueClick.Once(onContinueClick);
        offer->onNoThanksClick.Once(onContinueClick);
    }
}

Eng::Sequence SoftCurrencyLevelCompletePanel::AppearAnimation(Eng::Sequence seq) {
    // The fraction is dropped, so 12.8 counts as 12. This whole number is used for the count, the
    // offer's text and the video's reward, which keeps the three in agreement.
    const int collected =
        playerSoftCurrencyCollectModel
            ? static_cast<int>(std::trunc(playerSoftCurrencyCollectModel->collectedDuringLevelWithMultiplier()))
            : 0;
    if (!seq) seq = Eng::Tweens::NewSequence();
    seq.SetLink(sceneObject());
    seq.AppendInterval(0.15f);
    if (_earnedGroup) seq.Append(Eng::Tweens::Fade(_earnedGroup.Get(), 1.0f, 0.2f));
    seq.AppendInterval(0.1f);
    seq.Append(DoCollected(0, collected));
    seq.AppendInterval(0.1f);
    RVOfferWithMultiplierPanel* offer = _rvOfferPanel.Get();
    if (!offer) return seq;
    if (rvRunner && rvRunner->IsAvailable()) {
        // This must precede the offer's animation, as the bar starts to rewrite the total once it
        // plays.
        offer->SetCollectedSoftCurrency(collected);
        // The returned handle can be ignored because the offer fills the same sequence, after the
        // count.
        offer->AppearOfferAnimation(seq);
        const Eng::Ref<SoftCurrencyLevelCompletePanel> self(this);
        // Each pass through this branch adds a handler, so AppearAnimation belongs to one showing
        // of the panel. The handler keeps the amount that was counted, whatever the model says
        // later.
        offer->onRvClick.On([self, collected] {
            if (self) self->RunVideo(collected);
        });
    } else {
        offer->AppearContinueAnimation(seq);
    }
    return seq;
}

void SoftCurrencyLevelCompletePanel::RunVideo(int collected) {
    RVOfferWithMultiplierPanel* offer = _rvOfferPanel.Get();
    RVOfferMultiplierBar* bar = offer ? offer->multiplierBar() : nullptr;
    const Eng::Ref<SoftCurrencyLevelCompletePanel> self(this);
    // The panel and the runner are checked again because this runs only after the select
    // animation.
    auto run = [self, collected] {
        if (!self || !self->rvRunner) return;
        RVResultModel* result = self->rvRunner->TryRun(GameCoreSettings::def().ads.placementNames.rvLevelWin);
        // No video could start: the button stays off and no thanks remains.
        if (!result) return;
        // The earned flag is read when the video closes, as it is not settled when the video
        // starts.
        result->onClose.Once([self, collected, result] {
            if (self) self->OnVideoClosed(collected, result->isEarn);
        });
    };
    // Without a bar an empty sequence stands in, so the video still starts through the same
    // callback.
    Eng::Sequence select = bar ? bar->PlaySelectAnimation() : Eng::Tweens::NewSequence();
    select.SetLink(sceneObject());
    select.AppendCallback(run);
}

void SoftCurrencyLevelCompletePanel::OnVideoClosed(int collected, bool earned) {
    RVOfferWithMultiplierPanel* offer = _rvOfferPanel.Get();
    if (earned && offer) {
        // The bar was stopped by the click, so this is the multiplier shown at that moment.
        // Without a bar it is 1 and the extra is 0.
        const float x = offer->multiplierBar() ? offer->multiplierBar()->x() : 1.0f;
        const int total = RVOfferWithMultiplierPanel::MultipliedAmount(collected, x);
        // For 40 collected at 2.5 the total is 100 and the extra 60. The text counts from 40 to
        // 100, while Earn receives only the 60.
        const int extra = total - collected;
        const Eng::Ref<SoftCurrencyLevelCompletePanel> self(this);
        auto countOn = [self, collected, total] {
            if (self) self->DoCollected(collected, total);
        };
        if (flyingBunchIconsAnimationPresenter) {
            const Eng::Vector3 start =
                _flyingIconsAnimationStartPoint ? _flyingIconsAnimationStartPoint->position() : transform()->position();
            const Eng::Vector3 end =
                _flyingIconsAnimationEndPoint ? _flyingIconsAnimationEndPoint->position() : transform()->position();
            // The clamp limits only how many icons fly; the credit below uses the full extra.
            flyingBunchIconsAnimationPresenter->Spawn(OCStr::Gems, std::clamp(extra, kMinIcons, kMaxIcons), start, end,
                                                      countOn);
        } else {
            countOn();
        }
        // The credit does not wait for the icons or the count, so closing the panel during the
        // animation does not lose it.
        if (playerSoftCurrencyCollectModel && extra > 0) playerSoftCurrencyCollectModel->Earn(extra, true);
    }
    // An unearned video ends here too, so the player is left with a continue button either way.
    if (offer) offer->SwitchToContinueAnimation();
}

Eng::Tween SoftCurrencyLevelCompletePanel::DoCollected(double from, double to) {
    const double start = std::trunc(from);
    const double end = std::trunc(to);
    // In double, so large amounts land exactly on what was credited.
    auto value = std::make_shared<double>(start);
    const Eng::Ref<Eng::Text> text(_txtEarned.Get());
    const Eng::Ref<SoftCurrencyLevelCompletePanel> self(this);
    return Eng::Tweens::To<double>([value] { return *value; },
                                   [value, text](const double& v) {
                                       *value = v;
                                       if (text)
                                           text->text = Eng::Format("{0}", static_cast<long long>(Eng::RoundHalfToEven(v)));
                                   },
                                   end, kCountDuration)
        .SetEase(Eng::Ease::Linear)
        .SetLink(sceneObject())
        .OnStart([self, start, end] {
            // The sound plays only when the number climbs; a count from 0 to 0 stays silent.
            if (self && end - start > 0 && self->countingSfxPlayer) self->countingSfxPlayer->Play();
        })
        .OnComplete([self] {
            if (self && self->countingSfxPlayer) self->countingSfxPlayer->Stop();
        });
}

}  // namespace OrvikCore::Game
