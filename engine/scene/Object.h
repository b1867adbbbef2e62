#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Eng {

class FieldVisitor;  // defined with the data documents
template <class T>
class Ref;

namespace detail {

// One generation counter per live object. A Ref matches its target while the generation it recorded
// is still the slot's; destroying the target bumps it, so every Ref to it reads null at once.
class LiveTable {
public:
    static std::uint32_t Acquire(std::uint32_t& generation);
    static void Release(std::uint32_t slot);
    static std::uint32_t Generation(std::uint32_t slot) { return _generations[slot]; }

private:
    static std::uint32_t* _generations;
    static std::uint32_t _capacity;
    static std::uint32_t _count;
    static std::uint32_t _freeHead;
};

}  // namespace detail

// Base of everything the engine names and destroys: scene objects, components, scenes.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Components answer with their scene object's name.
    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string_view name) { _name = name; }
    // Unique for the process, never reused.
    int GetInstanceID() const { return _instanceId; }
    // True once the object's destruction has taken effect; every Ref to it reads null from then on.
    bool destroyed() const { return _released; }

    // Destroys a scene object (with its children and components) or a component at the end of the
    // frame in which `delay` seconds of game time have passed.
    static void Destroy(Object* object, float delay = 0.0f);
    // Runs the destruction now (hooks included); memory is released at the end of the frame.
    static void DestroyImmediate(Object* object);
    // Moves a root scene object (or the object of a component) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    explicit Object(std::string name = {});
    // Makes every Ref to this object read null. Called once by the engine's destruction.
    void ReleaseLiveness();

private:
    template <class T>
    friend class Ref;

    std::string _name;
    std::uint32_t _liveSlot;
    std::uint32_t _liveGeneration;
    int _instanceId;
    bool _released = false;
};

}  // namespace Eng
