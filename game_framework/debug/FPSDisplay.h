#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// The smoothed frame rate (and frame time) as text over the game, at one of nine places of the
// screen, in a font sized to the screen's height.
class FPSDisplay : public Eng::Behaviour {
public:
    // The text anchors: rows upper, middle, lower, each left, centre, right.
    enum TextAnchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    int align = UpperCenter;

    int fontSize() const { return _fontSize; }
    const Eng::Rect& rect() const { return _rect; }
    float deltaTime() const { return _deltaTime; }
    // What is drawn now.
    std::string Text() const;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    // The immediate-mode GUI step.
    void LateUpdate() override;

private:
    bool _msec = false;
    bool _metrics = false;
    int _padding = 0;
    Eng::Color _color = Eng::Color::white;
    float _deltaTime = 0.0f;
    Eng::Rect _rect;
    int _fontSize = 0;
};

}  // namespace OrvikCore::Game
