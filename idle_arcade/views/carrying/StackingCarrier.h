#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"
#include "game_framework/providers/ValueProvider.h"

namespace OrvikCore::Game {
class IHapticService;
}

namespace OrvikSDK::Modules::IdleArcade {

// The common base of product and visitor carriers: a capacity, -1 for unlimited, either fixed or
// read from a value provider (a character's upgradable hands capacity).
class StackingCarrier : public OrvikCore::Game::LevelItem {
public:
    Eng::Di::Optional<OrvikCore::Game::IHapticService> hapticService;

    // The provider's value while it is in use, else the fixed capacity (also while no provider is
    // set).
    int capacity() const;
    void SetStaticCapacity(int value) { _capacity = value; }
    bool useValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    void useValueProviderForCapacity(bool value) { _useValueProviderForCapacity = value; }
    bool UseValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    // Where a provided capacity comes from; designer-set, or given by code that builds a carrier.
    OrvikCore::Game::IntValueProvider* capacityProvider() const { return _capacityProvider.Get(); }
    void SetCapacityProvider(OrvikCore::Game::IntValueProvider* provider) { _capacityProvider = provider; }

    virtual bool HasSpace() const = 0;
    virtual bool IsEmpty() const = 0;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    StackingCarrier() = default;
    void Inject(Eng::Di::Injector& in) override;

    int _capacity = -1;
    bool _useValueProviderForCapacity = false;
    Eng::Ref<OrvikCore::Game::IntValueProvider> _capacityProvider;
};

}  // namespace OrvikSDK::Modules::IdleArcade
