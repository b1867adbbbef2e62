/*
 * Spawns an effect where a gem is picked up.
 */
#include "game_framework/softcurrency/GemScView.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/controllers/scene/VfxStack.h"
#include "game_framework/signals/OCStr.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GemScView);

void GemScView::Inject(Eng::Di::Injector& in) {
    SoftCurrencyView::Inject(in);
    in(vfxStack);
}

void GemScView::OnPickUp() {
    if (!vfxStack) return;
    // A gem with x scale 0.5 gets a start size of 0.6; a null effect leaves nothing to size.
    if (VfxStack::Item* effect = vfxStack->Spawn(OCStr::GemVFX, transform()->position()))
        effect->SetStartSizeConstant(transform()->localScale().x + 0.1f);
}

}  // namespace OrvikCore::Game
