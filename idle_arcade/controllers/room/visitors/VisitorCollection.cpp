/*
 * Keeps the room's visitor models alive and answers whether a view or model belongs to them.
 * CreateModel puts a model into the owning list and both public lists; the AddedToProcessing
 * signal later takes it out of the waiting list alone. Remove takes it out of all three. The
 * public lists hold bare pointers, so they must never outlast an entry of the owning list.
 */
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    // Keeps the order of the remaining pointers and deletes no object; an item that is not in the
    // list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

VisitorCollection::~VisitorCollection() {
    if (_addedToProcessing && _addedToProcessing->IsAddedToSignal()) _addedToProcessing->Off();
    // The room ends: so do the routines still driving its visitors.
    for (const std::shared_ptr<VisitorCharacterModel>& model : _owned) model->StopActiveRoutine();
}

void VisitorCollection::Construct() {
    ControllerInternal::Construct();
    _addedToProcessing =
        hub->Get<IASgnl::VisitorSignals::AddedToProcessing>()->On(this, &VisitorCollection::OnAddedToProcessing);
}

void VisitorCollection::OnAddedToProcessing(VisitorCharacterModel* visitor) { Erase(waiting, visitor); }

VisitorCharacterModel* VisitorCollection::CreateModel(VisitorCharacterView* view) {
    auto model = std::make_shared<VisitorCharacterModel>(view, this);
    _owned.push_back(model);
    models.push_back(model.get());
    waiting.push_back(model.get());
    return model.get();
}

bool VisitorCollection::Has(const VisitorCharacterView* view) const { return GetModelBy(view) != nullptr; }

bool VisitorCollection::Has(const VisitorCharacterModel* model) const {
    return model && std::find(models.begin(), models.end(), model) != models.end();
}

VisitorCharacterModel* VisitorCollection::GetModelBy(const VisitorCharacterView* view) const {
    if (!view) return nullptr;
    for (VisitorCharacterModel* model : models)
        if (model->view.Get() == view) return model;
    return nullptr;
}

void VisitorCollection::Remove(VisitorCharacterView* view) {
    if (VisitorCharacterModel* model = GetModelBy(view)) Remove(model);
}

void VisitorCollection::Remove(VisitorCharacterModel* model) {
    // The pointer is only compared until it is found among the owned models, so an unknown one is
    // never dereferenced.
    const auto owned = std::find_if(_owned.begin(), _owned.end(), [model](const auto& m) { return m.get() == model; });
    if (owned == _owned.end()) return;
    // A second owner: erasing the list entry below would otherwise leave the later uses of the
    // model dangling.
    std::shared_ptr<VisitorCharacterModel> keep = *owned;
    if (VisitorCharacterView* view = model->view.Get()) view->Destroy(0);
    model->Clean();
    // Read between Clean and the stop further down, because a routine that Clean left active
    // decides whether the model is kept.
    const bool unclean = model->hasActiveRoutine();
    _owned.erase(owned);
    Erase(models, model);
    Erase(waiting, model);
    // Nothing may drive a visitor that is gone: its routine and its tweens end here.
    model->StopActiveRoutine();
    Eng::Tweens::Kill(model);
    if (unclean) _unclean.push_back(std::move(keep));
}

}  // namespace OrvikSDK::Modules::IdleArcade
