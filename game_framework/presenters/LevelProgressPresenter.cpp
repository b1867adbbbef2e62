/*
 * Pushes the model's progress into the view once at construction and again on each change signal.
 */
#include "game_framework/presenters/LevelProgressPresenter.h"

#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

LevelProgressPresenter::~LevelProgressPresenter() {
    if (_onChange) _onChange->Off();
}

void LevelProgressPresenter::Construct() {
    PresenterMV::Construct();
    view->SetProgress(model->progress());
    // The Ref lets OffWhen detect a destroyed bar, which a raw pointer could not show.
    Eng::Ref<LevelProgressDisplay> display(view);
    _onChange = model->onChange.On([this, display](std::uint32_t) { display->SetProgress(model->progress()); })
                    ->OffWhen([display] { return !display; }, false);
}

}  // namespace OrvikCore::Game
