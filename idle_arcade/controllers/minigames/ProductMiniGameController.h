#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/controllers/minigames/MiniGameController.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/minigames/InteractMiniGame.h"
#include "idle_arcade/views/popups/OrderPopUp.h"
#include "idle_arcade/views/products/ProductsPanel.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;

// A mini game that makes one limited product kind. An order pop-up with the product's icon stands
// over it while nobody uses it; it gives way to the item's filling pop-up and comes back when
// that one goes, unless the mini game is starting. The game's subclasses add the products they
// make, then show the max label once the kind is full.
template <class TView>
class ProductMiniGameController : public MiniGameController<TView> {
    using Base = MiniGameController<TView>;

public:
    static constexpr const char* kInfiniteProduct =
        "Product mini game could be run only for limited products. Not for infinite!";
    static constexpr float kMaxAppearDuration = 0.5f;
    static constexpr float kMaxAppearDelay = 0.1f;
    static constexpr float kPopUpDisappearDuration = 0.05f;

    ProductsController* productsController = nullptr;
    OrvikCore::Game::PopUpsController* popUpsController = nullptr;

    void Construct() override {
        Base::Construct();
        const auto& config = this->miniGame->dataConfig();
        if (!config || config->infinite) {
            Eng::Debug::LogError(kInfiniteProduct);
            return;
        }
        if (InteractMiniGame* item = this->miniGame->interactItem()) {
            this->Keep(item->onShowPopUp.On([this] { HidePopUp(); }));
            this->Keep(item->onHidePopUp.On([this] { ShowPopUp(); }));
        }
        ShowPopUp();
    }

    void ShowPopUp() {
        if (_orderPopUp || this->isPreparing) return;
        OrderPopUp* popUp = popUpsController->SpawnForWorld<OrderPopUp>();
        if (!popUp) return;
        _orderPopUp = popUp;
        InteractMiniGame* item = this->miniGame->interactItem();
        if (auto* follower = popUp->worldSpace(); follower && item) follower->followWorldObject(item->interactPopUpPoint());
        popUp->SetIcon(this->miniGame->dataConfig()->icon.key());
        popUp->AppearAnimation();
    }

    void HidePopUp() {
        OrderPopUp* popUp = _orderPopUp.Get();
        if (!popUp) return;
        _orderPopUp = nullptr;
        const Eng::Ref<OrderPopUp> hidden(popUp);
        OrvikCore::Game::PopUpsController* popUps = popUpsController;
        // Quicker than the module's own disappear: it makes way for the filling pop-up.
        OrvikCore::Game::PopUpView* base = popUp;
        Eng::Sequence seq = base->DisappearAnimation(kPopUpDisappearDuration, Eng::Ease::Linear);
        seq.SetId(popUp).SetLink(popUp->sceneObject()).OnComplete([hidden, popUps] {
            if (OrderPopUp* done = hidden.Get()) popUps->Despawn(done);
        });
    }

    bool IsMaxAmount() const { return productsController->model->IsMaxAmount(id()); }

    void ShowMax() {
        if (Eng::SceneObject* label = this->miniGame->txtMax()) {
            Eng::Transform* t = label->transform();
            Eng::Tweens::Kill(t);
            label->SetActive(true);
            t->SetLocalScale(Eng::Vector3::zero);
            Eng::Tweens::Scale(t, 1.0f, kMaxAppearDuration)
                .SetDelay(kMaxAppearDelay)
                .SetEase(Eng::Ease::OutBack)
                .SetId(t)
                .SetLink(label);
        }
        if (ProductsPanel* panel = productsController->panel) panel->PulseAnimationLooped(id());
    }

    void HideMax() {
        if (Eng::SceneObject* label = this->miniGame->txtMax()) {
            Eng::Tweens::Kill(label->transform());
            label->SetActive(false);
        }
        if (ProductsPanel* panel = productsController->panel) panel->StopPulseAnimation(id());
    }

    // The shown order pop-up, or none.
    OrderPopUp* orderPopUp() const { return _orderPopUp.Get(); }

protected:
    void Inject(Eng::Di::Injector& in) override {
        Base::Inject(in);
        in(productsController)(popUpsController);
    }

    void OnComplete() override { Base::OnComplete(); }

    const std::string& id() const { return this->miniGame->dataConfig()->id; }

    // What the mini game has made, for the game's subclasses.
    std::vector<ProductView*> _completedProducts;
    int _completedProductsVirtual = 0;
    Eng::Ref<OrderPopUp> _orderPopUp;
};

}  // namespace OrvikSDK::Modules::IdleArcade
