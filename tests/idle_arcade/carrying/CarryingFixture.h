/*
 * Gives carrying tests direct handles on the player's hands, the start room's storages and the
 * signal hubs that link them. The accessors look their object up in the current world on each call
 * and cache nothing, so a test can go on calling hands() after Restart(). Takes are driven by
 * Interact() and Stop(), which dispatch on the room's hub, while "Max" notices are observed on the
 * scene's hub. FromPile(), Stray() and the box's Create() supply products without running an
 * interaction.
 */
#pragma once

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/storages/InfiniteProductStorage.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace IdleArcadeTest {

// The player of the test level with its hands (3 products of "Pistol" and "Billet") and the start
// room's endless "PistolBox" and "BilletPile".
class CarryingFixture : public WorldFixture {
protected:
    using Storage = OrvikSDK::Modules::IdleArcade::IASgnl::ProductStorageSignals;

    // The result of Find() is dereferenced unchecked, as in the other accessors, so the test level
    // must contain an object of this name.
    OrvikSDK::Modules::IdleArcade::MainCharacterHandsNarrowProductsCarrier& hands() const {
        return *world->Find("HandsCarrier")
                    ->GetComponent<OrvikSDK::Modules::IdleArcade::MainCharacterHandsNarrowProductsCarrier>();
    }
    // Resolved from the player's own container, unlike amounts(), which goes through the scene
    // container.
    OrvikSDK::Modules::IdleArcade::ProductsCarriersController& carriers() const {
        return *world->playerContainer().Resolve<OrvikSDK::Modules::IdleArcade::ProductsCarriersController>();
    }
    OrvikSDK::Modules::IdleArcade::InteractorCharacterModel* me() const {
        return world->playerContainer().Resolve<OrvikSDK::Modules::IdleArcade::InteractorCharacterModel>();
    }
    OrvikSDK::Modules::IdleArcade::ProductsModel& amounts() const {
        return *world->sceneContainer().Resolve<OrvikSDK::Modules::IdleArcade::ProductsController>()->model;
    }
    OrvikSDK::Modules::IdleArcade::LimitedProductStorage& pile() const {
        return *world->Find("BilletPile")->GetComponent<OrvikSDK::Modules::IdleArcade::LimitedProductStorage>();
    }
    OrvikSDK::Modules::IdleArcade::InfiniteProductStorage& box() const {
        return *world->Find("PistolBox")->GetComponent<OrvikSDK::Modules::IdleArcade::InfiniteProductStorage>();
    }
    // The hub of RoomA's own context. Interact() and Stop() dispatch here, so a storage passed to
    // them should belong to this room.
    OrvikSignals::SignalHub& roomHub() const {
        return *world->room("RoomA")
                    ->GetComponent<Eng::Di::SceneObjectContext>()
                    ->GetContainer()
                    ->Resolve<OrvikSignals::SignalHub>();
    }
    OrvikSignals::SignalHub& sceneHub() const { return *world->sceneContainer().Resolve<OrvikSignals::SignalHub>(); }
    // What the storage's interact item dispatches when the character uses it, and stops using it.
    void Interact(OrvikSDK::Modules::IdleArcade::ProductStorage& storage,
                  OrvikSDK::Modules::IdleArcade::InteractorCharacterModel* who = nullptr) const {
        // With no explicit character the signal carries the player's model. Tests pass another
        // model to check that its signals leave the player's hands alone.
        roomHub().Get<Storage::Interact>()->Dispatch(who ? who : me(), &storage);
    }
    void Stop(OrvikSDK::Modules::IdleArcade::ProductStorage& storage) const {
        roomHub().Get<Storage::StopInteraction>()->Dispatch(me(), &storage);
    }
    // Counts the "Max" notices raised on the scene hub.
    int* CountMax() {
        // The handler and the fixture share ownership of the count, so the raw pointer returned
        // stays valid for the fixture's lifetime. Notices raised before this call are not counted.
        auto count = std::make_shared<int>(0);
        sceneHub().Get<OrvikSDK::Modules::IdleArcade::IASgnl::Misc::Max>()->On([count](Eng::Vector3) { ++*count; });
        _counters.push_back(count);
        return count.get();
    }
    // The pile's top product, taken out of it.
    OrvikSDK::Modules::IdleArcade::ProductView* FromPile() const {
        // Stays null unless GetOut() runs its callback before it returns, so add to the pile
        // before calling this.
        OrvikSDK::Modules::IdleArcade::ProductView* taken = nullptr;
        pile().GetOut([&](OrvikSDK::Modules::IdleArcade::ProductView* p) { taken = p; });
        return taken;
    }
    // A product of the kind that no storage made.
    OrvikSDK::Modules::IdleArcade::ProductView* Stray(const std::string& kind) const {
        // Instantiated straight from the template, so no storage is involved and a drop has
        // nowhere to return it to.
        const Eng::SceneObject* t = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Products/" + kind);
        return Eng::Instantiate(t->GetComponent<OrvikSDK::Modules::IdleArcade::ProductView>(), nullptr);
    }

private:
    std::vector<std::shared_ptr<int>> _counters;
};

}  // namespace IdleArcadeTest
