#pragma once

#include <vector>

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikSDK::Modules::IdleArcade {

class ButtonDropAll;
class InteractorCharactersCollection;
class ProductsCarriersController;
class VisitorsStackingsCollection;

// Drops everything the characters carry: the player's visitors and products, then every other
// character's visitors. Shows the drop-all button while the player carries anything.
class DropAllController : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::IInitializable {
public:
    ButtonDropAll* buttonDropAll = nullptr;
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;
    // Tutorials keep the button away while they run.
    bool allowedToShowButton = true;

    ~DropAllController() override;
    // Follows the player's visitor stacks and product carriers, and the button's clicks.
    void Initialize() override;
    void DropAll();
    // Shows or hides the button for what the player carries now.
    void OnChange();

    bool isButtonShown() const { return _isButtonShown; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void HideOnClick();

    bool _isButtonShown = false;
    VisitorsStackingsCollection* _visitorsStackingsCollection = nullptr;
    ProductsCarriersController* _productsCarriersController = nullptr;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
};

}  // namespace OrvikSDK::Modules::IdleArcade
