/*
 * Places products on a straight line, so a new batch continues right after the earlier ones: with
 * totalOld 3, the first new view gets index 3. Without animation the views are put straight on
 * their places. With it, one sequence makes each view grow and then slide from an offset to its
 * place.
 */
#include "idle_arcade/views/storages/LinearProductContainerArranger.h"

#include <stdexcept>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(LinearProductContainerArranger);

void LinearProductContainerArranger::Fields(Eng::FieldVisitor& v) {
    ProductContainerArranger::Fields(v);
    v.Field("_start", _start);
    v.Field("_gap", _gap);
    v.Field("_animateGapFromLast", _animateGapFromLast);
}

void LinearProductContainerArranger::ArrangeAll(bool) {
    throw std::logic_error("LinearProductContainerArranger.ArrangeAll is not implemented.");
}

void LinearProductContainerArranger::ArrangeNew(const std::vector<ProductView*>& views, int totalOld, bool animate) {
    if (!animate) {
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i]->transform()->SetLocalPosition(GetPositionForItem(totalOld + static_cast<int>(i)));
        return;
    }
    Eng::Sequence sequence = Eng::Tweens::NewSequence().SetLink(sceneObject());
    for (std::size_t i = 0; i < views.size(); ++i) {
        Eng::Transform* t = views[i]->transform();
        const Eng::Vector3 place = GetPositionForItem(totalOld + static_cast<int>(i));
        // The offset is added to the view's own final place, so every new product slides by the
        // same vector.
        t->SetLocalPosition(place + _animateGapFromLast);
        t->SetLocalScale(Eng::Vector3::zero);
        // Starts are 0.1 s apart and each move begins 0.15 s after its own scale. The third view
        // (i = 2) scales from 0.2 to 0.4 s and moves from 0.35 to 0.55 s, so neighbours overlap.
        const float at = 0.1f * static_cast<float>(i);
        sequence.Insert(at, Eng::Tweens::Scale(t, 1.0f, 0.2f));
        sequence.Insert(at + 0.15f, Eng::Tweens::LocalMove(t, place, 0.2f));
    }
}

}  // namespace OrvikSDK::Modules::IdleArcade
