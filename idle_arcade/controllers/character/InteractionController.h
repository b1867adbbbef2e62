#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace Eng {
class Collider;
}

namespace OrvikCore::Game {
class IHapticService;
class PopUpsController;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class IInteractionValidator;
class InteractorCharacterModel;

// The interaction loop of one character. When the character stops, it takes the items around it,
// keeps those of the highest priority (only the first instant one, if any), lets the validators
// drop some, and uses them: at once, or after a filling pop-up over each. Repeatable items are used
// again after a pause while the character stays; moving cancels fills and repeats and stops the
// continued items. An instant item that touches the sensor is used at once, also on the run.
class InteractionController : public OrvikCore::Game::ControllerInternal<> {
public:
    struct PopUpItemPair {
        Eng::Ref<InteractPopUp> popUp;
        Eng::Ref<InteractItem> interactItem;
    };

    // One batch of items in use, with the pop-ups it shows; repeats reuse it.
    class InteractionHub {
    public:
        InteractionHub(OrvikCore::Game::PopUpsController* popUpsController, std::vector<Eng::Ref<InteractItem>> items)
            : _popUpsController(popUpsController), _interactionItems(std::move(items)) {}

        const std::vector<Eng::Ref<InteractItem>>& interactionItems() const { return _interactionItems; }
        void SetItems(std::vector<Eng::Ref<InteractItem>> items) { _interactionItems = std::move(items); }
        bool Contains(const InteractItem* item) const;
        const std::vector<PopUpItemPair>& interactPairs() const { return _interactPairs; }
        void AddPair(InteractPopUp* popUp, InteractItem* item) { _interactPairs.push_back({popUp, item}); }
        void SetFill(float value);
        // Every pop-up is pinned where it is, shrinks away, tells its item and goes back to its
        // pool; the hub forgets its pairs and items.
        void Clear();

    private:
        OrvikCore::Game::PopUpsController* _popUpsController;
        std::vector<Eng::Ref<InteractItem>> _interactionItems;
        std::vector<PopUpItemPair> _interactPairs;
    };

    static constexpr int kSurroundingsCapacity = 50;

    OrvikCore::Game::PopUpsController* popUpsController = nullptr;
    InteractorCharacterModel* interactor = nullptr;
    std::vector<IInteractionValidator*> validators;
    Eng::Di::Optional<OrvikCore::Game::IHapticService> hapticService;

    ~InteractionController() override;
    void Construct() override;

    // What the loop holds now, for the character's own tools and tests.
    const std::vector<std::shared_ptr<InteractionHub>>& interactionHubs() const { return _interactionHubs; }
    const std::vector<Eng::Ref<InteractItem>>& continuedItems() const { return _continuedItems; }
    const std::vector<Eng::Ref<InteractItem>>& repeatableItems() const { return _repeatableItems; }

    // The item a collider offers: none for an ignored collider, or for a collider that is not one
    // of the spots of an item that uses spots.
    static InteractItem* ItemOf(Eng::Collider* collider);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    bool IsValidCandidate(InteractItem* item);
    void Filter(std::vector<InteractItem*>& items);
    void Process(const std::vector<InteractItem*>& items);
    void RunTimed(const std::shared_ptr<InteractionHub>& hub);
    void Use(const std::shared_ptr<InteractionHub>& hub);
    void UseItem(InteractItem* item);

    void OnStopMoving();
    void OnStartMoving();
    void OnContactInstant(Eng::Collider* other);
    void OnContact(Eng::Collider* other);

    std::array<Eng::Collider*, kSurroundingsCapacity> _surroundings{};
    std::vector<std::shared_ptr<InteractionHub>> _interactionHubs;
    std::vector<InteractItem*> _interactItemsResult;
    std::vector<Eng::Ref<InteractItem>> _continuedItems;
    std::vector<Eng::Ref<InteractItem>> _repeatableItems;
    // The item the first contact subscription has just used, so the second does not use it again.
    Eng::Ref<InteractItem> _usedOnContact;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
};

}  // namespace OrvikSDK::Modules::IdleArcade
