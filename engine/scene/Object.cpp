/*
 * Gives each engine object a slot and generation in a shared table, which is how a Ref notices
 * that its target is gone, and routes destruction requests to the engine's runtime. Construction
 * acquires the slot; the runtime's destruction or the destructor, whichever comes first, releases
 * it. The table and the id counter are plain globals without locking.
 */
#include "engine/scene/Object.h"

#include <cstdlib>
#include <new>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Eng {

namespace detail {

std::uint32_t* LiveTable::_generations = nullptr;
std::uint32_t LiveTable::_capacity = 0;
std::uint32_t LiveTable::_count = 0;
std::uint32_t LiveTable::_freeHead = 0;

namespace {
// Free slots are chained through a side array; generations of free slots must stay untouched.
std::uint32_t* nextFree = nullptr;
constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
bool freeInitialised = false;
}  // namespace

// Reuses the most recently freed slot before taking a fresh one. If slot 5 is released at
// generation 1 it moves to 2, so its next owner gets 5 with 2 and old handles holding 1 still read
// null.
std::uint32_t LiveTable::Acquire(std::uint32_t& generation) {
    // The static initial head, 0, is a valid slot number, so it must become the end mark before
    // the first read.
    if (!freeInitialised) {
        _freeHead = kEnd;
        freeInitialised = true;
    }
    std::uint32_t slot;
    if (_freeHead != kEnd) {
        slot = _freeHead;
        _freeHead = nextFree[slot];
    } else {
        if (_count == _capacity) {
            const std::uint32_t capacity = _capacity ? _capacity * 2 : 1024;
            auto* gens = static_cast<std::uint32_t*>(std::realloc(_generations, capacity * sizeof(std::uint32_t)));
            auto* next = static_cast<std::uint32_t*>(std::realloc(nextFree, capacity * sizeof(std::uint32_t)));
            if (!gens || !next) throw std::bad_alloc();
            _generations = gens;
            nextFree = next;
            _capacity = capacity;
        }
        slot = _count++;
        _generations[slot] = 1;
    }
    generation = _generations[slot];
    return slot;
}

void LiveTable::Release(std::uint32_t slot) {
    ++_generations[slot];
    nextFree[slot] = _freeHead;
    _freeHead = slot;
}

}  // namespace detail

namespace {
int nextInstanceId = 1;
}

Object::Object(std::string name) : _name(std::move(name)), _instanceId(nextInstanceId++) {
    _liveSlot = detail::LiveTable::Acquire(_liveGeneration);
}

Object::~Object() { ReleaseLiveness(); }

// The flag lets the destructor call this again harmlessly. A second release would put the slot on
// the free list twice and hand it to two objects.
void Object::ReleaseLiveness() {
    if (_released) return;
    _released = true;
    detail::LiveTable::Release(_liveSlot);
}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->_released) return;
    Engine::Get().runtime().ScheduleDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->_released) return;
    Engine::Get().runtime().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->_released) return;
    SceneObject* target = dynamic_cast<SceneObject*>(object);
    // A component stands for its object; one without an owner leaves the target null and ends in
    // the warning.
    if (auto* c = dynamic_cast<Component*>(object)) target = c->sceneObject();
    if (!target) {
        Debug::LogWarning("DontDestroyOnLoad only works for scene objects and components: " + object->name());
        return;
    }
    Engine::Get().runtime().DontDestroyOnLoad(*target);
}

}  // namespace Eng
