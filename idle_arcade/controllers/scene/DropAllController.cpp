/*
 * Ties the drop-all button to what the main character carries. Initialize takes the visitor stacks
 * and product carriers from that character and subscribes to their changes and to the button's
 * clicks. A click empties both and signals DropAll, while each change runs OnChange, which decides
 * whether the button shows.
 */
#include "idle_arcade/controllers/scene/DropAllController.h"

#include "engine/di/Container.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/ui/ButtonDropAll.h"

namespace OrvikSDK::Modules::IdleArcade {

void DropAllController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(buttonDropAll)(interactorCharactersCollection);
}

DropAllController::~DropAllController() {
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void DropAllController::Initialize() {
    // Looked up only here, so the main character must be registered before Initialize. Without one
    // both pointers stay null, and a click just sends the signal.
    if (InteractorCharacterModel* main = interactorCharactersCollection->mainCharacterModel()) {
        _visitorsStackingsCollection = main->visitorsStackingsCollection;
        _productsCarriersController = main->productsCarriersController;
    }
    if (_visitorsStackingsCollection)
        _subscriptions.push_back(_visitorsStackingsCollection->onChange.On(this, &DropAllController::OnChange));
    if (_productsCarriersController)
        _subscriptions.push_back(_productsCarriersController->onChange.On(this, &DropAllController::OnChange));
    _subscriptions.push_back(buttonDropAll->onClick.On(this, &DropAllController::DropAll));
    _subscriptions.push_back(buttonDropAll->onClick.On(this, &DropAllController::HideOnClick));
}

void DropAllController::DropAll() {
    if (_visitorsStackingsCollection) _visitorsStackingsCollection->DropAll();
    if (_productsCarriersController) _productsCarriersController->DropAll();
    hub->Get<IASgnl::Misc::DropAll>()->Dispatch();
}

// The button goes at once; what it shows next is up to the change that follows.
void DropAllController::HideOnClick() {
    // _isButtonShown is left alone, as OnChange is its only writer.
    buttonDropAll->interactable(false);
    buttonDropAll->Hide();
}

void DropAllController::OnChange() {
    if (!allowedToShowButton) {
        if (_isButtonShown) buttonDropAll->Hide();
        return;
    }
    const bool carrying = (_visitorsStackingsCollection && _visitorsStackingsCollection->visitorsCount() > 0) ||
                          (_productsCarriersController && _productsCarriersController->CountAll() > 0);
    // Set on every change, not just when the button appears, because HideOnClick switches it off.
    buttonDropAll->interactable(carrying);
    // Show and Hide run only on a transition: going from one carried item to two changes nothing,
    // going from one to none hides the button.
    if (carrying && !_isButtonShown) {
        _isButtonShown = true;
        buttonDropAll->Show();
    } else if (!carrying && _isButtonShown) {
        _isButtonShown = false;
        buttonDropAll->Hide();
    }
}

}  // namespace OrvikSDK::Modules::IdleArcade
