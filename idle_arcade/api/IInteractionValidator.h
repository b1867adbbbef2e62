#pragma once

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class InteractItem;

// Narrows what a character may use: removes items from the loop's candidates, in place.
class IInteractionValidator {
public:
    virtual ~IInteractionValidator() = default;
    virtual void ValidateItems(std::vector<InteractItem*>& interactionItems) = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
