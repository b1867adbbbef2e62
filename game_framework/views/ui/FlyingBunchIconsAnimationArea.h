#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace OrvikCore::Game {

class FlyingBunchIconsAnimationPresenter;

// A part of the screen where bunches of flying icons live, registered with the presenter under its
// id while it exists. Its icons are made from `_itemBlueprint` as its children; each bursts out
// between the two radii and flies for between the two durations (seconds).
class FlyingBunchIconsAnimationArea : public CoreUIView {
public:
    FlyingBunchIconsAnimationPresenter* presenter = nullptr;

    const std::string& id() const { return _id; }
    const Eng::SceneObject* itemBlueprint() const { return _itemBlueprint.Get(); }
    Eng::Vector2 radiusMinMax() const { return _radiusMinMax; }
    Eng::Vector2 durationMinMax() const { return _durationMinMax; }

    void Construct() override;
    void OnDestroy() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

    std::string _id;
    Eng::Ref<Eng::SceneObject> _itemBlueprint;
    Eng::Vector2 _radiusMinMax{50, 150};
    Eng::Vector2 _durationMinMax{0.5f, 1.0f};
};

}  // namespace OrvikCore::Game
