#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

// Surfaces for in-play advertising (no runner exists in this game).
class InPlayBillboard : public Eng::Behaviour {
public:
    Eng::Renderer* renderer() {
        if (!_rendererCached) _rendererCached = GetComponent<Eng::Renderer>();
        return _rendererCached.Get();
    }
    void Fields(Eng::FieldVisitor&) override {}

private:
    Eng::Ref<Eng::Renderer> _rendererCached;
};

class InPlaySpot : public Eng::Behaviour {
protected:
    InPlaySpot() = default;
};

}  // namespace OrvikCore::Game
