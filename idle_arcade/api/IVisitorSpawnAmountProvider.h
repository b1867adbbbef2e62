#pragma once

namespace OrvikSDK::Modules::IdleArcade {

// The cap of waiting visitors of a room (the game answers per room).
class IVisitorSpawnAmountProvider {
public:
    virtual ~IVisitorSpawnAmountProvider() = default;
    virtual int GetSpawnMaxAmount() = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
