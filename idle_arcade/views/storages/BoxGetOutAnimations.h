#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/views/storages/ProductGetOutAnimation.h"

namespace OrvikSDK::Modules::IdleArcade {

// The box gives a short bounce for every product.
class BouncyBoxGetOutAnimation : public ProductGetOutAnimation {
public:
    void Play(ProductView* product, std::function<void()> onComplete) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _box;
};

// The lid of a box and its two poses.
class BoxWithLidProductGetOutAnimation : public ProductGetOutAnimation {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    BoxWithLidProductGetOutAnimation() = default;
    // Kills the lid's tweens and turns it to `angles` over 0.125 s, then calls onComplete (at once
    // for a box without a lid).
    void TurnLid(const Eng::Vector3& angles, std::function<void()> onComplete);

    Eng::Ref<Eng::Transform> _lead;
    Eng::Vector3 _closedAngles;
    Eng::Vector3 _openAngles;
};

// The lid stays open while products come out one after another.
class BoxWithLidContinuedProductGetOutAnimation : public BoxWithLidProductGetOutAnimation {
public:
    void Prepare(std::function<void()> onComplete) override;
    void Play(ProductView* product, std::function<void()> onComplete) override;
    void Finish(std::function<void()> onComplete) override;
};

// The lid opens and closes around each single take.
class BoxWithLidRepeatableProductGetOutAnimation : public BoxWithLidProductGetOutAnimation {
public:
    void Play(ProductView* product, std::function<void()> onComplete) override;

private:
    // The hand-over of the take whose lid is opening. A take that starts meanwhile hands it over
    // at once, since restarting the lid drops the earlier sequence and its product would be lost.
    std::function<void()> _pending;
};

}  // namespace OrvikSDK::Modules::IdleArcade
