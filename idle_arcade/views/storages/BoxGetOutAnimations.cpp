/*
 * Plays the box's part when a product is taken out and reports through onComplete when the product
 * may go. The bouncing box reports at once, while its pulse runs on alone. The lid boxes share two
 * poses and one tween id, the component itself, so a new lid movement replaces the one under way.
 * One kind opens in Prepare and closes in Finish, with Play between them; the other opens and
 * closes within a single Play.
 */
#include "idle_arcade/views/storages/BoxGetOutAnimations.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "signals_toolkit/animations/PulseAnimations.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(BouncyBoxGetOutAnimation);
ENG_REGISTER_TYPE(BoxWithLidContinuedProductGetOutAnimation);
ENG_REGISTER_TYPE(BoxWithLidRepeatableProductGetOutAnimation);

namespace {
constexpr float kLidTurn = 0.125f;
}

void BouncyBoxGetOutAnimation::Fields(Eng::FieldVisitor& v) {
    ProductGetOutAnimation::Fields(v);
    v.Field("_box", _box);
}

void BouncyBoxGetOutAnimation::Play(ProductView*, std::function<void()> onComplete) {
    if (Eng::Transform* box = _box.Get()) {
        Eng::Tweens::Kill(box);
        // A pulse killed midway can leave the box at an in-between scale, so it goes back to one
        // before the next pulse.
        box->SetLocalScale(Eng::Vector3::one);
        OrvikCore::Tools::PulseAnimations::PulseScaleDefault(box, 1.0f, 1.1f, 0.15f);
    }
    if (onComplete) onComplete();
}

void BoxWithLidProductGetOutAnimation::Fields(Eng::FieldVisitor& v) {
    ProductGetOutAnimation::Fields(v);
    v.Field("_lead", _lead);
    v.Field("_closedAngles", _closedAngles);
    v.Field("_openAngles", _openAngles);
}

void BoxWithLidProductGetOutAnimation::TurnLid(const Eng::Vector3& angles, std::function<void()> onComplete) {
    Eng::Tweens::Kill(this);
    Eng::Transform* lid = _lead.Get();
    if (!lid) {
        if (onComplete) onComplete();
        return;
    }
    Eng::Tweens::LocalRotate(lid, angles, kLidTurn)
        .SetId(this)
        .SetLink(sceneObject())
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

void BoxWithLidContinuedProductGetOutAnimation::Prepare(std::function<void()> onComplete) {
    TurnLid(_openAngles, std::move(onComplete));
}

void BoxWithLidContinuedProductGetOutAnimation::Play(ProductView*, std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void BoxWithLidContinuedProductGetOutAnimation::Finish(std::function<void()> onComplete) {
    TurnLid(_closedAngles, std::move(onComplete));
}

void BoxWithLidRepeatableProductGetOutAnimation::Play(ProductView*, std::function<void()> onComplete) {
    Eng::Tweens::Kill(this);
    // The exchange empties _pending before the call, so the same hand-over can't run twice.
    if (std::function<void()> earlier = std::exchange(_pending, {})) earlier();
    Eng::Transform* lid = _lead.Get();
    if (!lid) {
        if (onComplete) onComplete();
        return;
    }
    _pending = std::move(onComplete);
    // The hand-over sits between the two turns of 0.125 s: the product goes at 0.125 s and the lid
    // is shut at 0.25 s. A take during the closing turn finds _pending empty and simply opens the
    // lid again.
    Eng::Tweens::NewSequence()
        .SetId(this)
        .SetLink(sceneObject())
        .Append(Eng::Tweens::LocalRotate(lid, _openAngles, kLidTurn))
        .AppendCallback([this] {
            if (std::function<void()> done = std::exchange(_pending, {})) done();
        })
        .Append(Eng::Tweens::LocalRotate(lid, _closedAngles, kLidTurn));
}

}  // namespace OrvikSDK::Modules::IdleArcade
