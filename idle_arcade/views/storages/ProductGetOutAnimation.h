#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;

// The box animation played around take-outs of a storage: Prepare before the first of several
// overlapping take-outs, Play for each product, Finish after the last.
class ProductGetOutAnimation : public Eng::Behaviour {
public:
    // Calls onComplete at once when given.
    virtual void Prepare(std::function<void()> onComplete);
    virtual void Play(ProductView* product, std::function<void()> onComplete) = 0;
    // Calls onComplete at once when given.
    virtual void Finish(std::function<void()> onComplete);

protected:
    ProductGetOutAnimation() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
