#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Eng {

using namespace ShapeGeometry;

namespace {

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

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

// Either two handles or two instance ids.
std::uint64_t PhysicsWorld::Key(int h1, int h2) {
    const auto lo = static_cast<std::uint32_t>(std::min(h1, h2));
    const auto hi = static_cast<std::uint32_t>(std::max(h1, h2));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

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
    _attachmentsDirty = true;
    _needsSync = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._handle < 0) return;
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
    for (Collider* c : _colliders) {
        if (c) Sync(*c);
    }
}

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    SyncTransforms();
    // Bodies may be removed by nothing here, but iterate a copy: integration only moves them.
    for (std::size_t i = 0; i < _bodies.size(); ++i) Integrate(*_bodies[i], dt);
    FindContacts();
    Flush();
}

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
        body._acceleration = body._angularAcceleration = Vector3::zero;
        return;
    }
    Vector3 v = body.velocity + body._acceleration * dt;
    if (body.useGravity) v += gravity * dt;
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
        for (int h : own) Sync(*_colliders[h]);
    }
    // Sub-steps keep a fast body from passing through thin walls.
    float extent = 0.5f;
    for (int h : own) {
        const CollisionWorld::Entry& e = _queries.Get(h);
        if (!e.isTrigger) extent = std::min(extent, std::max(0.02f, SmallestExtent(e.shape)));
    }
    const Vector3 step = v * dt;
    const int n = std::clamp(static_cast<int>(std::ceil(step.magnitude() / (0.5f * extent))), 1, 16);
    for (int i = 0; i < n; ++i) {
        MoveBody(body, step / static_cast<float>(n));
        ResolveContacts(body, v);
    }
    body.velocity = v;
    body.angularVelocity = w;
}

void PhysicsWorld::ResolveContacts(Rigidbody& body, Vector3& v) {
    const std::vector<int>& own = _bodyColliders[body._index];
    for (int iteration = 0; iteration < 4; ++iteration) {
        bool pushed = false;
        for (int h : own) {
            if (_queries.Get(h).isTrigger) continue;
            _scratch.clear();
            _queries.ForEachOverlapCandidate(BoundsOf(_queries.Get(h).shape), [&](int c) { _scratch.push_back(c); });
            for (int c : _scratch) {
                const CollisionWorld::Entry& other = _queries.Get(c);
                if (c == h || !other.live || other.isTrigger) continue;
                const Rigidbody* otherBody = _colliders[c]->_body;
                if (otherBody == &body) continue;
                Contact contact;
                if (!ComputeContact(_queries.Get(h).shape, other.shape, 0.0f, contact) || contact.depth <= 1e-5f)
                    continue;
                // Two dynamic bodies each take half of the way out.
                const float share = IsDynamic(otherBody) ? 0.5f : 1.0f;
                MoveBody(body, contact.normal * (contact.depth * share));
                const float vn = Vector3::Dot(v, contact.normal);
                if (vn < 0.0f) {
                    Vector3 tangent = v - contact.normal * vn;
                    const float speed = tangent.magnitude();
                    const float loss = std::min(speed, friction * -vn);
                    if (speed > 0.0f) tangent *= (speed - loss) / speed;
                    v = WithoutFrozen(tangent, body.constraints, false);
                }
                pushed = true;
            }
        }
        if (!pushed) break;
    }
}

void PhysicsWorld::FindContacts() {
    for (auto& [key, pair] : _pairs) pair.seen = false;
    std::vector<Event> found;
    for (std::size_t bi = 0; bi < _bodies.size(); ++bi) {
        Rigidbody* body = _bodies[bi];
        if (!body->isActiveAndEnabled()) continue;
        for (int h : _bodyColliders[bi]) {
            const CollisionWorld::Entry& self = _queries.Get(h);
            if (!self.live) continue;
            _scratch.clear();
            _queries.ForEachOverlapCandidate(BoundsOf(self.shape).Expanded(contactOffset),
                                             [&](int c) { _scratch.push_back(c); });
            std::sort(_scratch.begin(), _scratch.end());
            for (int c : _scratch) {
                const CollisionWorld::Entry& other = _queries.Get(c);
                if (c == h || !other.live) continue;
                Rigidbody* otherBody = _colliders[c]->_body;
                if (otherBody == body) continue;
                // Pairs of two bodies are found from both sides; count them once.
                if (otherBody && c < h) continue;
                const bool trigger = self.isTrigger || other.isTrigger;
                if (!trigger && !IsDynamic(body) && !IsDynamic(otherBody)) continue;
                Contact contact;
                if (!ComputeContact(self.shape, other.shape, trigger ? 0.0f : contactOffset, contact)) continue;
                if (trigger && contact.depth < 0.0f) continue;
                const std::uint64_t key = Key(h, c);
                auto [it, isNew] = _pairs.try_emplace(key);
                Pair& pair = it->second;
                const bool hFirst = _colliders[h]->GetInstanceID() < _colliders[c]->GetInstanceID();
                if (isNew) {
                    pair.a = hFirst ? _colliders[h] : _colliders[c];
                    pair.b = hFirst ? _colliders[c] : _colliders[h];
                    pair.order = Key(pair.a->GetInstanceID(), pair.b->GetInstanceID());
                }
                pair.seen = true;
                pair.trigger = trigger;
                if (!trigger) {
                    const Vector3 vSelf = body->velocity;
                    const Vector3 vOther = otherBody ? otherBody->velocity : Vector3::zero;
                    Collision forSelf, forOther;
                    forSelf.collider = _colliders[c];
                    forSelf.relativeVelocity = vSelf - vOther;
                    forSelf.contact = {contact.point, contact.normal, -contact.depth, _colliders[h], _colliders[c]};
                    forOther.collider = _colliders[h];
                    forOther.relativeVelocity = vOther - vSelf;
                    forOther.contact = {contact.point, -contact.normal, -contact.depth, _colliders[c], _colliders[h]};
                    pair.forA = hFirst ? forSelf : forOther;
                    pair.forB = hFirst ? forOther : forSelf;
                }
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
    if (_delivering) return;
    _delivering = true;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Event e = _pending[i];
        if (e.kind != Kind::Exit) {
            // Dropped meanwhile (a handler disabled one of the colliders): nothing to say.
            auto it = _pairs.find(e.key);
            if (it == _pairs.end() || it->second.a != e.a || it->second.b != e.b) continue;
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
        if (Rigidbody* body = self->attachedRigidbody(); body && body->sceneObject() != targets[0])
            targets[1] = body->sceneObject();
        for (SceneObject* object : targets) {
            if (!object || !object->activeInHierarchy()) continue;
            std::vector<Ref<Component>> handlers;
            for (int i = 0; i < object->componentCount(); ++i) {
                if (dynamic_cast<IContactHandler*>(object->GetComponentAt(i))) handlers.emplace_back(object->GetComponentAt(i));
            }
            for (const Ref<Component>& ref : handlers) {
                Component* component = ref.Get();
                if (!component || !e.a || !e.b) continue;
                auto* h = dynamic_cast<IContactHandler*>(component);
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
