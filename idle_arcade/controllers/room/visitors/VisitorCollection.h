#pragma once

#include <memory>
#include <vector>

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;
class VisitorCharacterView;

// The visitors of one room: every one of them, and those not yet added to processing, both in
// creation order. The collection owns the models.
class VisitorCollection : public OrvikCore::Game::ControllerInternal<> {
public:
    std::vector<VisitorCharacterModel*> models;
    std::vector<VisitorCharacterModel*> waiting;

    ~VisitorCollection() override;
    void Construct() override;

    // A new model of the view, appended to both lists.
    VisitorCharacterModel* CreateModel(VisitorCharacterView* view);
    bool Has(const VisitorCharacterView* view) const;
    bool Has(const VisitorCharacterModel* model) const;
    // None when the view is not held.
    VisitorCharacterModel* GetModelBy(const VisitorCharacterView* view) const;
    // Destroys the view, cleans the model and lets it go; whatever still drives the visitor (its
    // routine, its tweens) ends with it. A view or model the collection does not hold is ignored.
    void Remove(VisitorCharacterView* view);
    void Remove(VisitorCharacterModel* model);

private:
    void OnAddedToProcessing(VisitorCharacterModel* visitor);

    std::vector<std::shared_ptr<VisitorCharacterModel>> _owned;
    // Models whose clean was refused: their spot stays claimed by them, so they stay alive.
    std::vector<std::shared_ptr<VisitorCharacterModel>> _unclean;
    OrvikSignals::CallbackHandle _addedToProcessing;
};

}  // namespace OrvikSDK::Modules::IdleArcade
