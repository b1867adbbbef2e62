#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Ref.h"

namespace Eng {

class Collider;
class Rigidbody;

// The simulation behind Physics: colliders and bodies of the running engine, the fixed step that
// moves bodies and resolves their contacts, and the enter / stay / exit bookkeeping of contacts.
// One world; it joins whichever engine is running when something registers.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();

    CollisionWorld& queries() { return _queries; }
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Solid colliders closer than this count as touching (resting contacts stay in contact).
    float contactOffset = 0.01f;
    float friction = 0.6f;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void SyncTransforms();
    // Colliders usually get their size and layer right after being added: queries sync once
    // after any registration so they see those values.
    void SyncIfNeeded() {
        if (_needsSync) SyncTransforms();
    }
    void Simulate(float dt);

    void FixedStep() override;

private:
    struct Pair {
        Ref<Collider> a, b;  // a is the older collider
        // Instance ids of a and b: events go out in this order, whatever handles the colliders got.
        std::uint64_t order = 0;
        bool trigger = false;
        bool entered = false;  // its enter has been delivered
        bool seen = false;
        Collision forA, forB;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        std::uint64_t key;
        std::uint64_t order;
        Kind kind;
        bool trigger;
        Ref<Collider> a, b;
        Collision forA, forB;
    };

    // A body collider's broad-phase candidates for one step: whatever may meet it on its way,
    // found once (the box its shape sweeps over the step, grown by the contact offset and room
    // for pushes) and looked for again only if a push takes it out of that box.
    struct Candidates {
        std::uint64_t step = 0;  // the simulation step they were found in; 0: none
        ShapeGeometry::Aabb box;
        std::vector<int> handles;
    };

    PhysicsWorld() = default;
    void EnsureAttached();
    void Gather(int handle, const ShapeGeometry::Aabb& box);
    // The candidates of a collider whose shape now needs `box` covered; found again when the
    // gathered ones do not cover it.
    const std::vector<int>& CandidatesFor(int handle, const ShapeGeometry::Aabb& box);
    void Sync(Collider& c);
    void ResolveAttachments();
    void Integrate(Rigidbody& body, float dt);
    void MoveBody(Rigidbody& body, const Vector3& delta);
    void ResolveContacts(Rigidbody& body, Vector3& velocity);
    void FindContacts();
    void Flush();
    void DeliverOne(const Event& e);
    void DropPairsOf(Collider& c);
    static std::uint64_t Key(int h1, int h2);
    static void SortAndQueue(std::vector<Event>& events, std::vector<Event>& pending);

    CollisionWorld _queries;
    std::vector<Collider*> _colliders;  // by handle, null when free
    std::vector<Rigidbody*> _bodies;
    std::vector<std::vector<int>> _bodyColliders;  // collider handles by body index
    std::vector<Candidates> _candidates;  // by collider handle
    // What each collider's shape in the broad phase was last made from, by handle.
    struct Synced {
        bool valid = false;
        std::uint64_t poses = 0;
        std::array<float, 8> inputs{};
    };
    std::vector<Synced> _synced;
    std::uint64_t _syncedHierarchy = 0;
    std::uint64_t _syncedAnyPoses = 0;
    std::uint64_t _step = 0;
    std::unordered_map<std::uint64_t, Pair> _pairs;
    std::vector<Event> _pending;
    bool _attachmentsDirty = false;
    bool _needsSync = false;
    bool _delivering = false;
};

}  // namespace Eng
