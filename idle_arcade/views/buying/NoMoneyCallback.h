#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/CoreBehaviour.h"

namespace Eng {
class Renderer;
}

namespace OrvikSDK::Modules::IdleArcade {

// How a buy spot tells the player there is no money to pay with.
class NoMoneyCallback : public OrvikCore::Game::CoreBehaviour {
public:
    virtual void Alert() = 0;

protected:
    NoMoneyCallback() = default;
};

// Flashes a shape in the alert colour: `_loops` flashes of `_durationPerFlash` each.
class FlashShapeNoMoneyCallback : public NoMoneyCallback {
public:
    void Alert() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void SetColor(const Eng::Color& color);

    Eng::Ref<Eng::Renderer> _shapeRenderer;
    Eng::Color _alertColor{1, 0.2f, 0.2f, 1};
    float _durationPerFlash = 0.1f;
    int _loops = 3;
    Eng::Color _originColor{1, 1, 1, 1};
};

}  // namespace OrvikSDK::Modules::IdleArcade
