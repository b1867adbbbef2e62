#pragma once

#include <functional>

#include "engine/di/Inject.h"
#include "game_framework/levels/LevelItem.h"

namespace OrvikCore::Game {
class IHapticService;
}

namespace OrvikSDK::Modules::IdleArcade {

// The common base of product and visitor carriers: a capacity, -1 for unlimited, either fixed or
// read from a provider (a character's hands capacity).
class StackingCarrier : public OrvikCore::Game::LevelItem {
public:
    Eng::Di::Optional<OrvikCore::Game::IHapticService> hapticService;

    // The provider's value while it is in use and set, else the fixed capacity.
    int capacity() const;
    void SetStaticCapacity(int value) { _capacity = value; }
    bool useValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    void useValueProviderForCapacity(bool value) { _useValueProviderForCapacity = value; }
    bool UseValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    // Where a provided capacity comes from (the character's upgradable hands capacity).
    void SetCapacityProvider(std::function<int()> provider) { _capacityProvider = std::move(provider); }

    virtual bool HasSpace() const = 0;
    virtual bool IsEmpty() const = 0;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    StackingCarrier() = default;
    void Inject(Eng::Di::Injector& in) override;

    int _capacity = -1;
    bool _useValueProviderForCapacity = false;

private:
    std::function<int()> _capacityProvider;
};

}  // namespace OrvikSDK::Modules::IdleArcade
