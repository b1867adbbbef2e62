#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/LevelItem.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

class BuyableItem;
class InteractItem;

// One desk, station or machine of a row. Unit<> is the plain unit: its body, shown only once it
// is bought, and the point where the player stands after buying it. Unit<TBuyable, TInteract>
// also finds its buyable and interact items on its own object.
template <class... TItems>
class Unit;

template <>
class Unit<> : public OrvikCore::Game::LevelItem {
public:
    // Local to the unit: raised once, when it is first activated.
    OrvikSignals::TheSignal<> onActivate;

    Eng::SceneObject* visual() const { return _visual.Get(); }
    Eng::Transform* characterAtBuyPoint() const { return _characterAtBuyPoint.Get(); }
    bool isActive() const { return _isActive; }

    // Once only: a unit in use stays in use.
    void Activate();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Unit() = default;
    // What a bought unit starts doing; the stations override it.
    virtual void ActivateInternal() {}

private:
    Eng::Ref<Eng::SceneObject> _visual;
    Eng::Ref<Eng::Transform> _characterAtBuyPoint;
    bool _isActive = false;
};

template <class TBuyable, class TInteract>
class Unit<TBuyable, TInteract> : public Unit<> {
public:
    // Found on the unit's own object at the first use.
    TBuyable* buyableItem() {
        if (!_buyableItem) _buyableItem = GetComponent<TBuyable>();
        return _buyableItem.Get();
    }
    TInteract* interactItem() {
        if (!_interactItem) _interactItem = GetComponent<TInteract>();
        return _interactItem.Get();
    }

protected:
    Unit() = default;

private:
    Eng::Ref<TBuyable> _buyableItem;
    Eng::Ref<TInteract> _interactItem;
};

// The base of every station unit of the game.
class UnitBuyableAndInteract : public Unit<BuyableItem, InteractItem> {
protected:
    UnitBuyableAndInteract() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
