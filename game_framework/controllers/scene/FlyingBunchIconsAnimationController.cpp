/*
 * Moves a group of icons in two chained passes of tweens: a scatter around each icon's own
 * position, then a flight to one shared end point. Animate starts the scatter and hangs Fly on the
 * last icon's tween. Both passes work on the same model, and Fly looks up the area and the items
 * again because the scene can go away between them.
 */
#include "game_framework/controllers/scene/FlyingBunchIconsAnimationController.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game_framework/models/FlyingBunchIconsAnimationModel.h"
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"

namespace OrvikCore::Game {

namespace {
constexpr float kFullTurn = 6.2831855f;

Eng::Transform* TransformOf(const Eng::Ref<Eng::SceneObject>& icon) {
    Eng::SceneObject* object = icon.Get();
    return object ? object->transform() : nullptr;
}
}  // namespace

void FlyingBunchIconsAnimationController::Animate(const std::shared_ptr<FlyingBunchIconsAnimationModel>& model) {
    FlyingBunchIconsAnimationArea* area = model->area.Get();
    // The empty test also guards size() - 1 below, which is unsigned and would wrap to a huge
    // index.
    if (!area || model->items.empty()) return;
    const Eng::Vector2 radius = area->radiusMinMax();
    const std::size_t last = model->items.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float r = Eng::Random::Range(radius.x, radius.y);
        const float angle = Eng::Random::Range(0.0f, kFullTurn);
        // The offset is relative to where the icon stands: a radius of 100 at a quarter turn moves
        // it by (0, 100).
        Eng::Tween burst = Eng::Tweens::Move(TransformOf(model->items[i]),
                                             Eng::Vector3(r * std::cos(angle), r * std::sin(angle), 0), kBurstDuration)
                               .SetRelative()
                               .SetDelay(kBurstStagger * static_cast<float>(i));
        // All bursts last equally long and the last starts latest, so its end is the end of them
        // all: for 10 icons, 9 * 0.005 + 0.2 = 0.245 s.
        if (i == last) burst.OnComplete([model] { Fly(model); });
    }
}

void FlyingBunchIconsAnimationController::Fly(const std::shared_ptr<FlyingBunchIconsAnimationModel>& model) {
    FlyingBunchIconsAnimationArea* area = model->area.Get();
    if (!area || model->items.empty()) return;  // gone with its scene: nothing is left to fly
    const Eng::Vector2 duration = area->durationMinMax();
    const std::size_t last = model->items.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float d = Eng::Random::Range(duration.x, duration.y);
        Eng::Ref<Eng::SceneObject> icon = model->items[i];
        const bool isLast = i == last;
        Eng::Tweens::Move(TransformOf(icon), model->end, d)
            .SetDelay(kFlightStagger * static_cast<float>(i))
            .OnComplete([model, icon, isLast] {
                // Reported before the icon is destroyed below, so listeners run first.
                model->DispatchItemComplete();
                if (Eng::SceneObject* object = icon.Get()) Eng::Object::Destroy(object);
                if (isLast) model->DispatchComplete();
            });
    }
}

}  // namespace OrvikCore::Game
