/*
 * Runs the fixed physics step and keeps track of colliders, bodies and touching pairs. A step
 * syncs shapes from transforms, moves each body in sub-steps while pushing it out of solid
 * colliders, then compares the touching pairs with those known before and queues enter, stay and
 * exit events. Flush delivers the queue once the moves are done, so handlers may enable or disable
 * colliders. A collider's handle indexes _colliders, _candidates and _synced alike; a body's
 * _index does the same for _bodies and _bodyColliders.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/math/SameBits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Eng {

using namespace ShapeGeometry;

namespace {

// Position flags are the bits 2, 4 and 8 for x, y and z, rotation flags 16, 32 and 64. With flag 4
// set, a move of (1, 2, 3) becomes (1, 0, 3).
Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c, bool rotation) {
    const int base = rotation ? 16 : 2;
    for (int i = 0; i < 3; ++i) {
        if (static_cast<int>(c) & (base << i)) v[i] = 0.0f;
    }
    return v;
}

void Translate(Shape& s, const Vector3& d) {
    s.center += d;
    s.p0 += d;
    s.p1 += d;
}

bool IsDynamic(const Rigidbody* body) { return body && !body->isKinematic; }

float SmallestExtent(const Shape& s) {
    if (s.kind == ShapeKind::Box) return std::min({s.half.x, s.half.y, s.half.z}) + s.radius;
    return s.radius;
}

// Room around a body collider's sweep for the pushes out of what it meets before it must look
// for candidates again.
constexpr float kPushRoom = 0.1f;

Aabb Translated(const Aabb& box, const Vector3& by) { return {box.min + by, box.max + by}; }

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

// Either two handles or two instance ids.
std::uint64_t PhysicsWorld::Key(int h1, int h2) {
    // The smaller id goes into the high half, so 7 and 3 give the same key as 3 and 7. Going
    // through 32 bits keeps a negative id from spilling its sign into the other half.
    const auto lo = static_cast<std::uint32_t>(std::min(h1, h2));
    const auto hi = static_cast<std::uint32_t>(std::max(h1, h2));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

// Sorted by instance ids, so delivery does not depend on the order in which pairs are stored.
// Appending keeps what is already waiting ahead of the new events.
void PhysicsWorld::SortAndQueue(std::vector<Event>& events, std::vector<Event>& pending) {
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.order < y.order; });
    pending.insert(pending.end(), events.begin(), events.end());
}

void PhysicsWorld::EnsureAttached() {
    Engine* current = Engine::Current();
    if (current && engine() != current) {
        if (engine()) engine()->RemoveSystem(*this);
        // After the kernels' fixed ticks, which set velocities for this step.
        current->AddSystem(*this, 1000);
    }
}

void PhysicsWorld::FixedStep() { Simulate(Time::fixedDeltaTime()); }

void PhysicsWorld::Register(Collider& c) {
    EnsureAttached();
    if (c._handle >= 0) return;
    c._body = c.attachedRigidbody();
    c._handle = _queries.Add(&c, c.WorldShape(), c.sceneObject()->layer(), c.isTrigger);
    if (static_cast<int>(_colliders.size()) <= c._handle) _colliders.resize(c._handle + 1, nullptr);
    _colliders[c._handle] = &c;
    if (_candidates.size() < _colliders.size()) _candidates.resize(_colliders.size());
    if (_synced.size() < _colliders.size()) _synced.resize(_colliders.size());
    // The handle may have belonged to another collider, whose recorded state must not pass for
    // this one's.
    _synced[c._handle].valid = false;
    _attachmentsDirty = true;
    _needsSync = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._handle < 0) return;
    // Ends the pairs first, but their exits wait for the Flush below, when the collider is already
    // out of the world.
    DropPairsOf(c);
    _queries.Remove(c._handle);
    _colliders[c._handle] = nullptr;
    c._handle = -1;
    c._body = nullptr;
    _attachmentsDirty = true;
    Flush();
}

void PhysicsWorld::Register(Rigidbody& body) {
    EnsureAttached();
    if (body._index >= 0) return;
    body._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    _attachmentsDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._index < 0) return;
    const int i = body._index;
    // The last body fills the gap. Its index is set before this body's becomes -1, so removing the
    // last one, where both are the same, also ends at -1.
    _bodies[i] = _bodies.back();
    _bodies[i]->_index = i;
    _bodies.pop_back();
    body._index = -1;
    _attachmentsDirty = true;
}

void PhysicsWorld::ResolveAttachments() {
    _bodyColliders.assign(_bodies.size(), {});
    for (Collider* c : _colliders) {
        if (!c) continue;
        c->_body = c->attachedRigidbody();
        if (c->_body && c->_body->_index >= 0) _bodyColliders[c->_body->_index].push_back(c->_handle);
    }
    _attachmentsDirty = false;
}

void PhysicsWorld::Sync(Collider& c) {
    _queries.Update(c._handle, c.WorldShape(), c.sceneObject()->layer(), c.isTrigger);
}

void PhysicsWorld::SyncTransforms() {
    _needsSync = false;
    if (_attachmentsDirty) ResolveAttachments();
    // A collider whose transforms, fields, layer and trigger switch are as at its last sync keeps
    // its shape: most of a level stands still.
    const std::uint64_t hierarchy = SceneObject::hierarchyVersion();
    const bool all = hierarchy != _syncedHierarchy;
    _syncedHierarchy = hierarchy;
    // While no pose anywhere changed, the colliders' recorded pose versions still hold.
    const bool moved = Transform::anyPoseVersion() != _syncedAnyPoses;
    _syncedAnyPoses = Transform::anyPoseVersion();
    for (Collider* c : _colliders) {
        if (!c) continue;
        Synced& last = _synced[c->_handle];
        const std::uint64_t poses = moved || !last.valid ? c->transform()->worldPoseVersion() : last.poses;
        const Collider::ShapeInputs inputs = c->shapeInputs();
        const CollisionWorld::Entry& entry = _queries.Get(c->_handle);
        if (!all && last.valid && last.poses == poses &&
            SameBits(last.inputs, inputs) &&
            entry.layer == c->sceneObject()->layer() && entry.isTrigger == c->isTrigger)
            continue;
        Sync(*c);
        last = {true, poses, inputs};
    }
}

void PhysicsWorld::Simulate(float dt) {
    // Also refuses NaN, as a comparison with it is false.
    if (!(dt > 0.0f)) return;
    // Makes the candidates gathered in earlier steps stale at once; see CandidatesFor.
    ++_step;
    SyncTransforms();
    // Bodies may be removed by nothing here, but iterate a copy: integration only moves them.
    for (std::size_t i = 0; i < _bodies.size(); ++i) Integrate(*_bodies[i], dt);
    FindContacts();
    Flush();
}

void PhysicsWorld::Gather(int handle, const Aabb& box) {
    Candidates& found = _candidates[handle];
    found.step = _step;
    found.box = box;
    found.handles.clear();
    _queries.OverlapCandidates(box, found.handles);
    // In handle order, not the broad phase's, which changes as the tree rebalances.
    std::sort(found.handles.begin(), found.handles.end());
}

const std::vector<int>& PhysicsWorld::CandidatesFor(int handle, const Aabb& box) {
    const Candidates& found = _candidates[handle];
    // The list holds while it is from this step and its box still surrounds the one asked for.
    // Otherwise it is gathered with 0.1 to spare, so that the next small pushes need no new
    // search.
    if (found.step != _step || !found.box.Contains(box)) Gather(handle, box.Expanded(kPushRoom));
    return found.handles;
}

// Shifts the stored shapes by the same amount as the transform instead of rebuilding them, which
// is right only for a pure translation; a rotation needs Sync. It reads _bodyColliders by index,
// so attachments must be resolved.
void PhysicsWorld::MoveBody(Rigidbody& body, const Vector3& rawDelta) {
    const Vector3 delta = WithoutFrozen(rawDelta, body.constraints, false);
    if (delta.sqrMagnitude() == 0.0f) return;
    Transform* t = body.transform();
    t->SetPosition(t->position() + delta);
    for (int h : _bodyColliders[body._index]) {
        const CollisionWorld::Entry& e = _queries.Get(h);
        Shape s = e.shape;
        Translate(s, delta);
        _queries.Update(h, s, e.layer, e.isTrigger);
    }
}

void PhysicsWorld::Integrate(Rigidbody& body, float dt) {
    if (body.isKinematic || !body.isActiveAndEnabled()) {
        // Accelerations count for a single step, so what gathered meanwhile must not kick in when
        // the body becomes dynamic again.
        body._acceleration = body._angularAcceleration = Vector3::zero;
        return;
    }
    Vector3 v = body.velocity + body._acceleration * dt;
    if (body.useGravity) v += gravity * dt;
    // Dividing by 1 + drag * dt slows the body without turning its velocity round, however large a
    // positive drag is: drag 5 at dt 0.02 divides by 1.1.
    v *= 1.0f / (1.0f + body.drag * dt);
    v = WithoutFrozen(v, body.constraints, false);
    Vector3 w = body.angularVelocity + body._angularAcceleration * dt;
    w *= 1.0f / (1.0f + body.angularDrag * dt);
    w = WithoutFrozen(w, body.constraints, true);
    body._acceleration = body._angularAcceleration = Vector3::zero;

    const std::vector<int>& own = _bodyColliders[body._index];
    if (w.sqrMagnitude() > 0.0f) {
        Transform* t = body.transform();
        const float angle = w.magnitude() * dt * Mathf::Rad2Deg;
        t->SetRotation(Quaternion::AngleAxis(angle, w) * t->rotation());
        // MoveBody only shifts shapes, so the turned ones must be rebuilt before the moves start.
        for (int h : own) Sync(*_colliders[h]);
    }
    // Sub-steps keep a fast body from passing through thin walls.
    float extent = 0.5f;
    // Only solid colliders set the sub-step length. Without one the extent stays 0.5, and the
    // floor of 0.02 keeps a paper-thin shape from asking for ever more steps.
    for (int h : own) {
        const CollisionWorld::Entry& e = _queries.Get(h);
        if (!e.isTrigger) extent = std::min(extent, std::max(0.02f, SmallestExtent(e.shape)));
    }
    const Vector3 step = v * dt;
    // Each sub-step covers at most half the extent, until the cap of 16 is reached. A sphere of
    // radius 0.5 at speed 20 and dt 0.02 moves 0.4, and 0.4 / 0.25 rounds up to 2. A body at rest
    // still gets one, so its contacts are resolved.
    const int n = std::clamp(static_cast<int>(std::ceil(step.magnitude() / (0.5f * extent))), 1, 16);
    // What the colliders may meet on the way and at its end (for the contacts), found once.
    for (int h : own) {
        const Aabb start = BoundsOf(_queries.Get(h).shape);
        Gather(h, Aabb::Union(start, Translated(start, step)).Expanded(contactOffset + kPushRoom));
    }
    for (int i = 0; i < n; ++i) {
        MoveBody(body, step / static_cast<float>(n));
        ResolveContacts(body, v);
    }
    body.velocity = v;
    body.angularVelocity = w;
}

// Pushes the body out of solid colliders and takes the speed into them out of v. A push out of one
// may lead into another, hence up to four rounds.
void PhysicsWorld::ResolveContacts(Rigidbody& body, Vector3& v) {
    const std::vector<int>& own = _bodyColliders[body._index];
    for (int iteration = 0; iteration < 4; ++iteration) {
        bool pushed = false;
        // Pushed only out of resting contacts (pressed a little into what does not give way, as
        // gravity presses a body into the floor each step): another look would find nothing.
        bool resting = true;
        for (int h : own) {
            if (_queries.Get(h).isTrigger) continue;
            // The gathered candidates whose broad-phase box meets the collider where it stands.
            const Aabb where = BoundsOf(_queries.Get(h).shape);
            for (int c : CandidatesFor(h, where)) {
                const CollisionWorld::Entry& other = _queries.Get(c);
                if (c == h || !other.live || other.isTrigger || !_queries.CandidateBox(c).Overlaps(where)) continue;
                const Rigidbody* otherBody = _colliders[c]->_body;
                if (otherBody == &body) continue;
                Contact contact;
                // Depths up to 1e-5 are left alone, so rounding does not keep the rounds going.
                if (!ComputeContact(_queries.Get(h).shape, other.shape, 0.0f, contact) || contact.depth <= 1e-5f)
                    continue;
                // Two dynamic bodies each take half of the way out.
                const float share = IsDynamic(otherBody) ? 0.5f : 1.0f;
                if (share < 1.0f || contact.depth >= contactOffset) resting = false;
                MoveBody(body, contact.normal * (contact.depth * share));
                const float vn = Vector3::Dot(v, contact.normal);
                if (vn < 0.0f) {
                    // The motion into the surface is removed, and friction takes from the rest in
                    // proportion to it, but no more than there is. With friction 0.5, v (3, -2, 0)
                    // on a floor with normal (0, 1, 0) has vn -2; the tangent (3, 0, 0) loses 1
                    // and v becomes (2, 0, 0).
                    Vector3 tangent = v - contact.normal * vn;
                    const float speed = tangent.magnitude();
                    const float loss = std::min(speed, friction * -vn);
                    if (speed > 0.0f) tangent *= (speed - loss) / speed;
                    v = WithoutFrozen(tangent, body.constraints, false);
                }
                pushed = true;
            }
        }
        if (!pushed || resting) break;
    }
}

void PhysicsWorld::FindContacts() {
    if (_bodies.empty() && _pairs.empty()) return;  // contacts start from bodies: none to find or end
    for (auto& [key, pair] : _pairs) pair.seen = false;
    std::vector<Event> found;
    for (std::size_t bi = 0; bi < _bodies.size(); ++bi) {
        Rigidbody* body = _bodies[bi];
        if (!body->isActiveAndEnabled()) continue;
        for (int h : _bodyColliders[bi]) {
            if (!_queries.Get(h).live) continue;
            for (int c : CandidatesFor(h, BoundsOf(_queries.Get(h).shape).Expanded(contactOffset))) {
                if (c == h || !_queries.Get(c).live) continue;
                Rigidbody* otherBody = _colliders[c]->_body;
                if (otherBody == body) continue;
                // A pair of two bodies is taken from the side of its lower handle, as that side
                // sees it, whichever side's candidates hold it: a body moved after the other
                // gathered its candidates is among its own. Once is enough.
                int a = h, b = c;
                Rigidbody* bodyA = body;
                Rigidbody* bodyB = otherBody;
                if (otherBody && c < h) {
                    if (!otherBody->isActiveAndEnabled()) continue;
                    std::swap(a, b);
                    std::swap(bodyA, bodyB);
                }
                const std::uint64_t key = Key(a, b);
                if (otherBody) {
                    const auto it = _pairs.find(key);
                    if (it != _pairs.end() && it->second.seen) continue;
                }
                const CollisionWorld::Entry& self = _queries.Get(a);
                const CollisionWorld::Entry& other = _queries.Get(b);
                const bool trigger = self.isTrigger || other.isTrigger;
                // Solid contacts need a dynamic body on at least one side; triggers also fire for
                // kinematic ones.
                if (!trigger && !IsDynamic(bodyA) && !IsDynamic(bodyB)) continue;
                Contact contact;
                // Solid contacts count from a gap of contactOffset, because ResolveContacts leaves
                // bodies just touching and they could otherwise flicker between enter and exit. A
                // trigger needs the shapes to meet.
                if (!ComputeContact(self.shape, other.shape, trigger ? 0.0f : contactOffset, contact)) continue;
                if (trigger && contact.depth < 0.0f) continue;
                auto [it, isNew] = _pairs.try_emplace(key);
                Pair& pair = it->second;
                // The stored order goes by instance id, not by handle, so who hears first does not
                // hang on which handles were free.
                const bool aFirst = _colliders[a]->GetInstanceID() < _colliders[b]->GetInstanceID();
                if (isNew) {
                    pair.a = aFirst ? _colliders[a] : _colliders[b];
                    pair.b = aFirst ? _colliders[b] : _colliders[a];
                    pair.order = Key(pair.a->GetInstanceID(), pair.b->GetInstanceID());
                }
                pair.seen = true;
                pair.trigger = trigger;
                if (!trigger) {
                    const Vector3 vSelf = bodyA ? bodyA->velocity : Vector3::zero;
                    const Vector3 vOther = bodyB ? bodyB->velocity : Vector3::zero;
                    Collision forSelf, forOther;
                    forSelf.collider = _colliders[b];
                    forSelf.relativeVelocity = vSelf - vOther;
                    // Depth and separation have opposite signs: 0.01 deep is a separation of
                    // -0.01. The other side gets the same contact with normal, velocity and
                    // colliders turned round.
                    forSelf.contact = {contact.point, contact.normal, -contact.depth, _colliders[a], _colliders[b]};
                    forOther.collider = _colliders[a];
                    forOther.relativeVelocity = vOther - vSelf;
                    forOther.contact = {contact.point, -contact.normal, -contact.depth, _colliders[b], _colliders[a]};
                    pair.forA = aFirst ? forSelf : forOther;
                    pair.forB = aFirst ? forOther : forSelf;
                }
                // entered is set only when the enter is delivered, so until then the pair is
                // reported as new and its exit is left out.
                found.push_back({key, pair.order, pair.entered ? Kind::Stay : Kind::Enter, trigger, pair.a, pair.b,
                                 pair.forA, pair.forB});
            }
        }
    }
    std::vector<Event> exits;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        const Pair& p = it->second;
        if (p.entered) exits.push_back({it->first, p.order, Kind::Exit, p.trigger, p.a, p.b, p.forA, p.forB});
        it = _pairs.erase(it);
    }
    // Exits go first, so handlers hear what ended before what began in this step.
    SortAndQueue(exits, _pending);
    SortAndQueue(found, _pending);
}

void PhysicsWorld::DropPairsOf(Collider& c) {
    std::vector<Event> exits;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        const Pair& p = it->second;
        if (p.a.Get() != &c && p.b.Get() != &c) {
            ++it;
            continue;
        }
        if (p.entered) exits.push_back({it->first, p.order, Kind::Exit, p.trigger, p.a, p.b, p.forA, p.forB});
        it = _pairs.erase(it);
    }
    SortAndQueue(exits, _pending);
}

void PhysicsWorld::Flush() {
    // A handler that disables a collider lands here again through Unregister. The nested call
    // returns, and the running loop, which reads the size each time, delivers what was added.
    if (_delivering || _pending.empty()) return;
    _delivering = true;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        // A copy, since handlers may grow _pending and move its elements.
        const Event e = _pending[i];
        if (e.kind != Kind::Exit) {
            // Dropped meanwhile (a handler disabled one of the colliders): nothing to say.
            auto it = _pairs.find(e.key);
            // Keys come from handles, which are reused, so the colliders must match as well.
            if (it == _pairs.end() || it->second.a != e.a || it->second.b != e.b) continue;
            // Set before the call, so that a handler that disables the collider on enter still
            // leads to an exit.
            it->second.entered = true;
        }
        DeliverOne(e);
    }
    _pending.clear();
    _delivering = false;
}

void PhysicsWorld::DeliverOne(const Event& e) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    auto deliver = [&](Collider* self, Collider* other, const Collision& record) {
        if (!self || !other) return;
        SceneObject* targets[2] = {self->sceneObject(), nullptr};
        // Asked anew rather than read from _body, which Unregister has already cleared when the
        // exits of a disabled collider arrive.
        if (Rigidbody* body = self->attachedRigidbody(); body && body->sceneObject() != targets[0])
            targets[1] = body->sceneObject();
        for (SceneObject* object : targets) {
            if (!object || !object->activeInHierarchy()) continue;
            // Collected before the first call, because a handler may add or remove components of
            // this object while it runs.
            std::vector<Ref<Component>> handlers;
            for (int i = 0; i < object->componentCount(); ++i) {
                Component* component = object->GetComponentAt(i);
                if (detail::ComponentCast<IContactHandler>::From(component)) handlers.emplace_back(component);
            }
            for (const Ref<Component>& ref : handlers) {
                Component* component = ref.Get();
                // An earlier handler may have destroyed this component or one of the colliders.
                if (!component || !e.a || !e.b) continue;
                auto* h = detail::ComponentCast<IContactHandler>::From(component);
                if (e.trigger) {
                    switch (e.kind) {
                        case Kind::Enter: h->OnTriggerEnter(other); break;
                        case Kind::Stay: h->OnTriggerStay(other); break;
                        case Kind::Exit: h->OnTriggerExit(other); break;
                    }
                } else {
                    switch (e.kind) {
                        case Kind::Enter: h->OnCollisionEnter(record); break;
                        case Kind::Stay: h->OnCollisionStay(record); break;
                        case Kind::Exit: h->OnCollisionExit(record); break;
                    }
                }
            }
        }
    };
    deliver(a, b, e.forA);
    deliver(b, a, e.forB);
}

}  // namespace Eng
