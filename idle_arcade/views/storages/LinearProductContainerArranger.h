#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;

// A layout of product rows that other code may use in place of a bounds arranger.
class ProductContainerArranger : public Eng::Behaviour {
public:
    virtual void ArrangeAll(bool animate) = 0;
    // Places the views that joined `totalOld` earlier ones.
    virtual void ArrangeNew(const std::vector<ProductView*>& views, int totalOld, bool animate) = 0;
    virtual Eng::Vector3 GetPositionForItem(int index) = 0;

protected:
    ProductContainerArranger() = default;
};

// Products in a straight row: start + gap × index. New ones pop in from an offset one after another.
class LinearProductContainerArranger : public ProductContainerArranger {
public:
    // Not supported: a std::logic_error.
    void ArrangeAll(bool animate) override;
    void ArrangeNew(const std::vector<ProductView*>& views, int totalOld, bool animate) override;
    Eng::Vector3 GetPositionForItem(int index) override { return _start + _gap * static_cast<float>(index); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Vector3 _start;
    Eng::Vector3 _gap;
    Eng::Vector3 _animateGapFromLast;
};

}  // namespace OrvikSDK::Modules::IdleArcade
