#pragma once

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Eng::UiTest {

// A 1000 x 2000 screen, and input fed by the test (the process reset after each test puts both back).
struct ScreenAndInput {
    ScreenAndInput() { Screen::SetSize(1000, 2000); }
    ScreenAndInput(const ScreenAndInput&) = delete;
    ScreenAndInput& operator=(const ScreenAndInput&) = delete;
};

// An event system and a screen-space canvas spanning the screen.
inline Canvas* CreateEventSystemAndCanvas() {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* c = SceneObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    return c->AddComponent<Canvas>();
}

// One finger down in a frame and up in the next.
inline void Tap(Engine& engine, Vector2 p) {
    Input::FeedTouchDown(0, p);
    engine.Step(0.02);
    Input::FeedTouchUp(0, p);
    engine.Step(0.02);
}

}  // namespace Eng::UiTest
