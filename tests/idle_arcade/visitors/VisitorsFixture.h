/*
 * Prepares the visitors level for tests and gives them short ways into its hall. The room's
 * container is the way to the hub, the collection and the spawner, which are resolved anew on each
 * call. Visitor signals from the hub are written as text into one list, so tests can compare both
 * what happened and in which order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/controllers/room/visitors/VisitorSpawnController.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace IdleArcadeTest {

// The visitors test level, with spawning set to one visitor every `spawnEvery` seconds and the
// room's visitor signals recorded in order ("Spawn VisitorCharacter1", "Enter ...", ...).
class VisitorsFixture : public WorldFixture {
protected:
    using Visitors = OrvikSDK::Modules::IdleArcade::IASgnl::VisitorSignals;

    std::string LevelKey() const override { return World::kVisitorsLevel; }

    // The settings are written before the base set-up, so the spawner finds them when the world is
    // made. The listeners come after it, because their hub is resolved from the hall of that
    // world. Tests can still change the settings later through the same def().
    void SetUp() override {
        auto& settings = OrvikSDK::Modules::IdleArcade::VisitorSettings::def();
        settings.spawnTimeMinMax = {spawnEvery, spawnEvery};
        // The upper bound is excluded, so {1, 2} gives batches of exactly one visitor.
        settings.spawnAmountAtOnceMinMax = {1, 2};
        settings.spawnAmountAtOnceDelayBetweenEachMinMax = {0, 0};
        WorldFixture::SetUp();
        Listen<Visitors::Spawn>("Spawn");
        Listen<Visitors::Enter>("Enter");
        Listen<Visitors::ReachedWaitSpot>("ReachedWaitSpot");
    }

    OrvikSDK::Modules::IdleArcade::Room& hall() const { return *world->room("Hall"); }
    Eng::Di::Container& hallContainer() const {
        return *hall().GetComponent<Eng::Di::SceneObjectContext>()->GetContainer();
    }
    OrvikSignals::SignalHub& hallHub() const { return *hallContainer().Resolve<OrvikSignals::SignalHub>(); }
    OrvikSDK::Modules::IdleArcade::VisitorCollection& collection() const {
        return *hallContainer().Resolve<OrvikSDK::Modules::IdleArcade::VisitorCollection>();
    }
    OrvikSDK::Modules::IdleArcade::VisitorSpawnController& spawner() const {
        return *hallContainer().Resolve<OrvikSDK::Modules::IdleArcade::VisitorSpawnController>();
    }
    // Index in creation order. Null when there are not that many yet, so it can serve as a
    // condition to wait for.
    OrvikSDK::Modules::IdleArcade::VisitorCharacterModel* visitor(std::size_t index) const {
        const auto& models = collection().models;
        return index < models.size() ? models[index] : nullptr;
    }
    static Eng::Vector3 PositionOf(const OrvikSDK::Modules::IdleArcade::VisitorCharacterModel* v) {
        return v->view->transform()->position();
    }
    // Compares whole lines, so "Spawn VisitorCharacter1" does not match "Spawn
    // VisitorCharacter10".
    bool Heard(const std::string& line) const {
        for (const std::string& l : heard)
            if (l == line) return true;
        return false;
    }

    // Read once, in SetUp, so changing it in a test body has no effect; such tests write to
    // VisitorSettings::def() instead.
    float spawnEvery = 1000;  // one batch at the start, then a long pause unless a test says otherwise
    std::vector<std::string> heard;

private:
    template <class S>
    void Listen(const std::string& what) {
        // The text is captured by value because the handler outlives this call. A null visitor, or
        // one without a view, is still recorded, with "?" for its name.
        hallHub().Get<S>()->On([this, what](OrvikSDK::Modules::IdleArcade::VisitorCharacterModel* v) {
            heard.push_back(what + " " + (v && v->view ? v->view->sceneObject()->name() : std::string("?")));
        });
    }
};

}  // namespace IdleArcadeTest
