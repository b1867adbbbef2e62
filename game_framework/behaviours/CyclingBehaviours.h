#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace Eng {
class Renderer;
class SpriteRenderer;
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

// Flips through sprites (asset keys) on the sprite renderer of its object at a frame rate.
class SpritePlayer : public TinyBehaviourUpdate {
public:
    Eng::SpriteRenderer* spriteRenderer();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    std::vector<std::string> _sprites;
    float _rate = 1;  // frames per second
    Eng::Ref<Eng::SpriteRenderer> _spriteRendererCached;
    float _time = 0;
    int _num = 0;
};

}  // namespace OrvikCore::Game
