#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/api/IMultiplierTickUISfxPlay.h"
#include "game_framework/ui/rvoffer/RVOfferMultiplierBar.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikCore::Game {

// The offer with a swinging-arrow bar: the video multiplies an amount by the cell under the
// arrow when the player taps. The video button reads the multiplier and the whole amount the
// player would then have, the same amount a granted video credits.
class RVOfferWithMultiplierPanel : public RVOfferPanel {
public:
    // What `collected` becomes with the multiplier: the extra is rounded to a whole number, a
    // half going to the even neighbour.
    static int MultipliedAmount(int collected, float x);

    Eng::Di::Optional<IMultiplierTickUISfxPlay> multiplierTickUISfxPlay;
    Eng::Di::Optional<IHapticService> hapticService;

    RVOfferMultiplierBar* multiplierBar() const { return _multiplierBar.Get(); }
    int collectedSoftCurrency() const { return _collectedSC; }
    void SetCollectedSoftCurrency(int amount) { _collectedSC = amount; }
    void SetMultiplier(float x);

    void Init(bool hideControls) override;
    // The bar starts swinging and pops in before the base offer.
    Eng::Sequence AppearOfferAnimation(Eng::Sequence seq = {}) override;
    // Without the bar.
    Eng::Sequence AppearContinueAnimation(Eng::Sequence seq = {}) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<RVOfferMultiplierBar> _multiplierBar;
    int _collectedSC = 0;
};

}  // namespace OrvikCore::Game
