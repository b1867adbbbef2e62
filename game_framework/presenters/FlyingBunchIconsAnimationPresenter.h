#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/di/Interfaces.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/api/IFlyingBunchIconsSpawner.h"
#include "game_framework/models/FlyingBunchIconsAnimationModel.h"
#include "game_framework/presenters/Presenter.h"

namespace OrvikCore::Game {

class FlyingBunchIconsAnimationArea;
class FlyingBunchIconsAnimationController;

// The scene's registry of flying-icons areas by id, and the place to ask for a bunch of icons.
class FlyingBunchIconsAnimationPresenter : public Presenter, public IFlyingBunchIconsSpawner {
public:
    using Interfaces = Eng::Di::Interfaces<IFlyingBunchIconsSpawner>;

    FlyingBunchIconsAnimationController* controller = nullptr;

    // Ids are unique in a scene: a second area under a present id is logged and left out.
    void AddArea(FlyingBunchIconsAnimationArea* area);
    // Drops the entry under the area's id, whichever area it holds.
    void RemoveArea(FlyingBunchIconsAnimationArea* area);
    FlyingBunchIconsAnimationArea* GetArea(const std::string& id) const;

    // `amount` icons in the area of `id` burst out at `start` and fly to `end` (world points); the
    // caller subscribes to the model's onChange after the call, as the first report comes a tween
    // step later. An id without an area is logged: the model then has no icons and never reports.
    std::shared_ptr<FlyingBunchIconsAnimationModel> Spawn(const std::string& id, int amount, const Eng::Vector3& start,
                                                          const Eng::Vector3& end);
    // The same, with `onComplete` called once the animation reports its end; at once when no icon
    // flies (no area under the id, or no icons asked for), so the caller never waits for nothing.
    void Spawn(const std::string& areaId, int amount, const Eng::Vector3& start, const Eng::Vector3& end,
               std::function<void()> onComplete) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::unordered_map<std::string, Eng::Ref<FlyingBunchIconsAnimationArea>> _views;
};

}  // namespace OrvikCore::Game
