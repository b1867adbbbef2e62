#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <memory>
#include <vector>

namespace Eng {
class Renderer;
}  // namespace Eng

namespace OrvikCore::Game {

// Lights one renderer of a list at a time, in list order, then a step with all of them off.
class ConsistentSwitcher : public TinyBehaviourUpdate {
public:
    // Renderer `index` gets the "on" material, every other one the "off" material.
    void SetOn(int index);
    int on() const { return _on; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override { SetOn(0); }
    void UpdateSelf(float dt) override;

    std::shared_ptr<Eng::Material> _matOff;
    std::shared_ptr<Eng::Material> _matOn;
    float _duration = 0;
    std::vector<Eng::Ref<Eng::Renderer>> _renderers;
    float _time = 0;
    int _on = 0;
};

}  // namespace OrvikCore::Game
