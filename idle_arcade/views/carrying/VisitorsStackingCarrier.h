#pragma once

#include <vector>

#include "idle_arcade/views/carrying/StackingCarrier.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;

// A place on a character where stacked visitors physically sit, bottom first.
class VisitorsStackingCarrier : public StackingCarrier {
public:
    std::vector<VisitorCharacterModel*> visitors;

    bool HasSpace() const override {
        const int limit = capacity();
        return limit == -1 || static_cast<int>(visitors.size()) < limit;
    }
    bool IsEmpty() const override { return visitors.empty(); }

protected:
    VisitorsStackingCarrier() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
