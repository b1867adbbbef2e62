/*
 * Looks up a registered area by id, builds a model for one bunch of icons and hands it to the
 * controller to animate. Areas enter the map through AddArea and leave through RemoveArea, and a
 * spawn sees whatever is registered when it is called. The Spawn with a callback runs the one that
 * returns a model, then listens to that model for its end.
 */
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"

#include "engine/core/Debug.h"
#include "game_framework/controllers/scene/FlyingBunchIconsAnimationController.h"
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"

namespace OrvikCore::Game {

void FlyingBunchIconsAnimationPresenter::Inject(Eng::Di::Injector& in) {
    Presenter::Inject(in);
    in(controller);
}

void FlyingBunchIconsAnimationPresenter::AddArea(FlyingBunchIconsAnimationArea* area) {
    // When the id is taken, try_emplace leaves the present entry as it is, so the first area keeps
    // the id.
    if (!_views.try_emplace(area->id(), area).second)
        Eng::Debug::LogError("A flying icons area with id '" + area->id() + "' is already registered.");
}

void FlyingBunchIconsAnimationPresenter::RemoveArea(FlyingBunchIconsAnimationArea* area) { _views.erase(area->id()); }

FlyingBunchIconsAnimationArea* FlyingBunchIconsAnimationPresenter::GetArea(const std::string& id) const {
    const auto found = _views.find(id);
    // An unknown id gives null; a known one gives what its Ref still points to, so callers have to
    // test the result either way.
    return found == _views.end() ? nullptr : found->second.Get();
}

std::shared_ptr<FlyingBunchIconsAnimationModel> FlyingBunchIconsAnimationPresenter::Spawn(const std::string& id, int amount,
                                                                                          const Eng::Vector3& start,
                                                                                          const Eng::Vector3& end) {
    auto model = std::make_shared<FlyingBunchIconsAnimationModel>();
    model->area = GetArea(id);
    model->amount = amount;
    model->start = start;
    model->end = end;
    // The model is returned on this path too, so the caller gets an object rather than null, but
    // CreateItems and Animate are skipped.
    if (!model->area) {
        Eng::Debug::LogError("Couldn't find flying icons area with id " + id);
        return model;
    }
    model->CreateItems();
    controller->Animate(model);
    return model;
}

void FlyingBunchIconsAnimationPresenter::Spawn(const std::string& areaId, int amount, const Eng::Vector3& start,
                                               const Eng::Vector3& end, std::function<void()> onComplete) {
    const std::shared_ptr<FlyingBunchIconsAnimationModel> model = Spawn(areaId, amount, start, end);
    if (!onComplete) return;
    if (model->items.empty()) {
        onComplete();
        return;
    }
    // The tweens keep the model alive until its end; the subscription goes with it.
    model->onChange.On([onComplete = std::move(onComplete)](std::uint32_t code) {
        // Reports with any other code are passed over.
        if (code == FlyingBunchIconsAnimationModel::Complete) onComplete();
    });
}

}  // namespace OrvikCore::Game
