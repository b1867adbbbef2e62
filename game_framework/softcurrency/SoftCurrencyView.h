#pragma once

#include <vector>

#include "engine/di/MemoryPool.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"

namespace OrvikCore::Game {

class BoundsMB;
class SC3DVariant;
class SoftCurrencyConsumer;

// A pooled 3D money piece (a bill, a gem) carrying a whole amount, its capacity. When one of its
// sensors touches a consumer that may take it, it raises SoftCurrencySignals::Pick on its hub;
// the listeners credit the consumer and decide the piece's fate, the piece changes nothing itself.
class SoftCurrencyView : public LevelItem, public Eng::IContactHandler {
public:
    class Pool;

    // The money the piece carries.
    int capacity = 0;
    // A picked or spent piece goes back to the pool; otherwise it is hidden or destroyed.
    bool returnToPoolOnPickUp = true;
    // While false the piece ignores contacts; every spawn sets it again.
    bool pickable = true;
    // A consumer that may not pick this piece.
    Eng::Ref<SoftCurrencyConsumer> spawnedBy;

    // Stores the capacity and shows the look of its threshold
    // (GameCoreSettings.softCurrency.variantsMaxCapacity): the first threshold above it, else the last.
    void SetCapacity(int value);
    // Shows only the look at the index, clamped to the list; capacity and bounds stay.
    void SetVariant(int index);
    // Falls and collides.
    void SetDynamic();
    // Carried: its tweens stop, it no longer moves by physics and its solid colliders are off.
    void SetPortable();
    virtual void OnPickUp() {}

    SC3DVariant* activeVariant() const { return _activeVariant.Get(); }
    const std::vector<Eng::Ref<SC3DVariant>>& variants() const { return _variants; }
    // Looked up on first use and kept; the bounds box may be absent.
    Eng::Rigidbody* rigidbody();
    BoundsMB* boundsMB();

    void OnTriggerEnter(Eng::Collider* other) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    SoftCurrencyView() = default;

    std::vector<Eng::Ref<SC3DVariant>> _variants;

private:
    void Show(SC3DVariant* variant);

    Eng::Ref<SC3DVariant> _activeVariant;
    Eng::Ref<Eng::Rigidbody> _rigidbody;
    Eng::Ref<BoundsMB> _boundsMB;
    bool _boundsLookedUp = false;
};

// The pool of the scene's pieces. A spawn makes the piece active and pickable and sets nothing
// else: each spawner sets the capacity, look, physics mode and place it needs. A returned piece
// goes back under the object the pool made it under.
class SoftCurrencyView::Pool : public Eng::Di::MemoryPool<SoftCurrencyView> {
protected:
    void OnCreated(SoftCurrencyView* item) override;
    void OnSpawned(SoftCurrencyView* item) override;
    void OnDespawned(SoftCurrencyView* item) override;

private:
    Eng::Ref<Eng::Transform> _parent;
};

// A bill: a piece with nothing of its own.
class BillScView : public SoftCurrencyView {};

}  // namespace OrvikCore::Game
