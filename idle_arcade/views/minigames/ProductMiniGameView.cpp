/*
 * Extends the mini game with a product config, a label and access to the InteractMiniGame beside
 * it.
 */
#include "idle_arcade/views/minigames/ProductMiniGameView.h"

#include "engine/data/FieldVisitor.h"
#include "idle_arcade/views/minigames/InteractMiniGame.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductMiniGameView::Fields(Eng::FieldVisitor& v) {
    MiniGameView::Fields(v);
    v.Field("_dataConfig", _dataConfig);
    v.Field("_txtMax", _txtMax);
}

InteractMiniGame* ProductMiniGameView::interactItem() {
    // A lookup that finds nothing is repeated on the next call, so callers must be ready for null.
    if (!_interactItem) _interactItem = GetComponent<InteractMiniGame>();
    return _interactItem.Get();
}

}  // namespace OrvikSDK::Modules::IdleArcade
