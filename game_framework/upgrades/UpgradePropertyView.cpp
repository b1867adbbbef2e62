/*
 * Connects one row's elements to its upgrade model. Init stores the dialog and model, subscribes
 * to the model's changes, hands the row to the elements and draws them once; after that each
 * change code refreshes them and then calls their OnUpgrade hook. The subscription is dropped on
 * the next Init or on destruction.
 */
#include "game_framework/upgrades/UpgradePropertyView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradesDialog.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UpgradePropertyView);

UpgradePropertyView* UpgradePropertyViewElement::view() const { return _view.Get(); }

void UpgradePropertyViewElement::Init(UpgradePropertyView* view) {
    _view = view;
    InitInternal();
}

const std::vector<Eng::Ref<UpgradePropertyViewElement>>& UpgradePropertyView::items() {
    // Searched once and kept, so elements added under the row after the first call are not picked
    // up.
    if (!_items) {
        _items.emplace();
        for (UpgradePropertyViewElement* element : sceneObject()->GetComponentsInChildren<UpgradePropertyViewElement>(true))
            _items->emplace_back(element);
    }
    return *_items;
}

void UpgradePropertyView::Init(UpgradesDialog* dialog, UpgradePropertyModel* model) {
    _dialog = dialog;
    _model = model;
    if (_onModel) _onModel->Off();
    // Also ends by itself, for a row destroyed before it ever woke (OnDestroy does not run then).
    const Eng::Ref<UpgradePropertyView> self(this);
    _onModel =
        model->onChange.On([this](std::uint32_t code) { OnUpgrade(code); })->OffWhen([self] { return !self; }, false);
    // Elements need their row before Validate, since they reach the model through view().
    for (const auto& element : items())
        if (element) element->Init(this);
    Validate(false);
}

void UpgradePropertyView::Validate(bool animate) {
    for (const auto& element : items())
        if (element) element->Validate(animate);
}

// Every change code alike: a purchase, a new level or the lock.
void UpgradePropertyView::OnUpgrade(std::uint32_t code) {
    (void)code;
    // A purchase that raises the level sends LevelUp and then Upgrade, so the elements are
    // refreshed twice for it.
    Validate(true);
    for (const auto& element : items())
        if (element) element->OnUpgrade();
}

void UpgradePropertyView::OnLevelUp() {
    for (const auto& element : items())
        if (element) element->OnLevelUp();
}

void UpgradePropertyView::OnDestroy() {
    if (_onModel) _onModel->Off();
    _onModel.reset();
    Behaviour::OnDestroy();
}

}  // namespace OrvikCore::Game
