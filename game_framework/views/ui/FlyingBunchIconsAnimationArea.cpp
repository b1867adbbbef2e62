/*
 * Keeps the flying icons presenter informed of this area: Construct adds it and OnDestroy takes it
 * out again, while the remaining fields are settings exposed through getters.
 */
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FlyingBunchIconsAnimationArea);

void FlyingBunchIconsAnimationArea::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_id", _id);
    v.Field("_itemBlueprint", _itemBlueprint);
    v.Field("_radiusMinMax", _radiusMinMax);
    v.Field("_durationMinMax", _durationMinMax);
}

void FlyingBunchIconsAnimationArea::Inject(Eng::Di::Injector& in) {
    CoreUIView::Inject(in);
    in(presenter);
}

void FlyingBunchIconsAnimationArea::Construct() {
    CoreUIView::Construct();
    presenter->AddArea(this);
}

void FlyingBunchIconsAnimationArea::OnDestroy() {
    CoreUIView::OnDestroy();
    // Removal keeps the presenter from holding on to a destroyed area; the check covers an area
    // that was never injected.
    if (presenter) presenter->RemoveArea(this);
}

}  // namespace OrvikCore::Game
