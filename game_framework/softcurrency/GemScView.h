#pragma once

#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

class VfxStack;

// A gem: a sparkle ("GemVFX") where it is picked, sized after the gem.
class GemScView : public SoftCurrencyView {
public:
    // Effects are skipped in a scene without an effect stack.
    Eng::Di::Optional<VfxStack> vfxStack;

    void OnPickUp() override;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
