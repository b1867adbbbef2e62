/*
 * Flashes a renderer between the colour it had at Start and the alert colour. Alert runs one
 * looping tween that blends the two and draws each step through SetColor. A new alert during a
 * flash starts the flashing over.
 */
#include "idle_arcade/views/buying/NoMoneyCallback.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(FlashShapeNoMoneyCallback);

namespace {
constexpr const char* kColor = "_Color";
}  // namespace

void FlashShapeNoMoneyCallback::Fields(Eng::FieldVisitor& v) {
    NoMoneyCallback::Fields(v);
    v.Field("_shapeRenderer", _shapeRenderer);
    v.Field("_alertColor", _alertColor);
    v.Field("_durationPerFlash", _durationPerFlash);
    v.Field("_loops", _loops);
}

void FlashShapeNoMoneyCallback::Start() {
    // Read once, before the flashes, and kept: reading the drawn colour in the middle of a flash
    // would give a blend as the origin.
    if (Eng::Renderer* shape = _shapeRenderer.Get()) _originColor = shape->GetDrawnColor(kColor);
}

void FlashShapeNoMoneyCallback::SetColor(const Eng::Color& color) {
    Eng::Renderer* shape = _shapeRenderer.Get();
    if (!shape) return;
    // The colour goes into the renderer's property block; the material itself is not written here.
    Eng::MaterialPropertyBlock block;
    block.SetColor(kColor, color);
    shape->SetPropertyBlock(block);
}

void FlashShapeNoMoneyCallback::Alert() {
    // The old tween is ended before the colour is reset, so a restarted alert begins from the
    // origin colour with a single tween writing it.
    Eng::Tweens::Kill(this);
    SetColor(_originColor);
    Eng::Ref<FlashShapeNoMoneyCallback> self(this);
    // One flash is two yoyo loops, there and back, each half a flash long. The defaults of 3
    // flashes at 0.1 seconds give 6 loops of 0.05 seconds, 0.3 seconds in all, and the even count
    // ends on the origin colour.
    Eng::Tweens::Float(0, 1, _durationPerFlash * 0.5f,
                       [self](float t) {
                           if (FlashShapeNoMoneyCallback* flash = self.Get())
                               flash->SetColor(Eng::Color::Lerp(flash->_originColor, flash->_alertColor, t));
                       })
        .SetEase(Eng::Ease::Linear)
        .SetLoops(_loops * 2, Eng::LoopType::Yoyo)
        .SetId(this)
        .SetLink(sceneObject());
}

}  // namespace OrvikSDK::Modules::IdleArcade
