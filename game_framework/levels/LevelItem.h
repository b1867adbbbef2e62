#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"

#include <vector>

namespace OrvikCore::Game {

class Level;

// Base of the scene objects that belong to a level: their bounds, their level, and a destroy
// that happens once and is announced.
class LevelItem : public CoreView {
public:
    // The box of a BoundsMB on the item's object, else the renderers' box of the object and its
    // children; computed once it is not empty (zero centre and size), then kept; CacheBounds or
    // GetBounds(false) refresh it.
    const Eng::Bounds& bounds();
    // The first Level on this object or its ancestors, cached.
    Level* level();
    void CacheBounds(const std::vector<Eng::Renderer*>& except = {});
    Eng::Bounds GetBounds(bool cached, const std::vector<Eng::Renderer*>& except = {});

    // A second call logs "This Level Item has been already destroyed." and does nothing.
    void Destroy(float delay) override;

protected:
    LevelItem() = default;

private:
    bool BoundsEmpty() const;

    Eng::Bounds _cachedBounds;
    Eng::Ref<Level> _cachedLevel;
};

}  // namespace OrvikCore::Game
