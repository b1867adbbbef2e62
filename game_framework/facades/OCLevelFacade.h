#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

class Level;

// The level template's facade, through which controllers reach the current Level.
class OCLevelFacade : public Eng::Behaviour {
public:
    // The Level component on the facade's own object, looked up on first read (or once the cached
    // one is gone).
    template <class L = Level>
    L* level() {
        if (Eng::Component* cached = _levelCached.Get()) return static_cast<L*>(cached);
        L* found = GetComponent<L>();
        _levelCached = found;
        return found;
    }

protected:
    OCLevelFacade() = default;

private:
    Eng::Ref<Eng::Component> _levelCached;
};

}  // namespace OrvikCore::Game
