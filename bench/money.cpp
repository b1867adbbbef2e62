// One frame (a 0.02 s step) of the money in the world, against the pieces' physics alone:
//   MoneyFrame_PiecesPhysicsOnly  300 bodies with a piece's colliders (a solid box and a sensor)
//                                 on a floor: the baseline
//   MoneyFrame_300Pieces          300 live pieces from the pool with 20 consumers (pop-up and
//                                 carrier kinds) and 5 magnets pulling pieces into five of them,
//                                 with the presenter, the counter and the coin pop-ups; every piece
//                                 picked is thrown back onto the floor, so 300 stay live
// The money logic must stay small next to physics: the second costs at most twice the first.
// Counter: picks = pieces picked per frame.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/di/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/arrangers/StraightBoundsMBArrangeChildren.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyConsumer.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetUser.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "game_framework/softcurrency/StackingSoftCurrencyCarrierContainer.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace {

using namespace OrvikCore::Game;
using Eng::Vector3;

constexpr int kPieces = 300;
constexpr float kArea = 8;  // pieces land within ±8 m
// Seconds per step, the same in both benchmarks and while settling, so their times can be
// compared.
constexpr float kStep = 0.02f;

class BenchLevelFacade : public OCLevelFacade {};

// A consumer and a carrier as a scene's data would set them up.
class BenchConsumer : public PlayerSoftCurrencyConsumer {
public:
    // Fills in fields that a scene's data would otherwise give. Called while the object is still
    // dormant, so the values are there when it wakes.
    void Set(PickUpType type, SoftCurrencyCarrierContainer* carrier) {
        _pickUpType = type;
        _carrierContainer = carrier;
    }
};
class BenchCounter : public SoftCurrencyDisplay {
public:
    // Sets the kind of amount shown along with the two graphics; called before the canvas wakes.
    void Set(Eng::Image* icon, Eng::Text* text) {
        _type = SoftCurrencyDisplayType::Collected;
        _imgIcon = icon;
        _txtAmount = text;
    }
};
class BenchCarrier : public StackingSoftCurrencyCarrierContainer {
public:
    // The arranger belongs to a child object of the carrier; maxAmount is the carrier's limit.
    void Set(BoundsMBArrangeChildren* arranger, int maxAmount) {
        _arrangeChildrenContainer = arranger;
        _maxAmount = maxAmount;
    }
};

// The framework's money and pop-up steps, with the scene hub and a level.
class MoneyBenchInstaller : public OrvikCoreSceneInstaller {
public:
    std::string currSceneName() const override { return "GameScene"; }
    // Left empty on purpose: the benchmark has no season progress to show.
    void BindSeasonStepProgressDisplayBuilder() override {}
    // Replaces the full list of steps with just those that the money needs, so nothing else is
    // bound.
    void InstallBindings() override {
        BindSignalHub();
        Container().Bind<OCLevelFacade>().FromInstance(facade);
        BindSoftCurrency();
        BindPopUps();
    }
    // Not owned. It must be set before the context runs, because InstallBindings hands the pointer
    // to the container.
    OCLevelFacade* facade = nullptr;
};

// A fresh engine with a floor, a save store off the disk's flush path, and the process reset
// when it goes.
struct World {
    World() {
        folder = std::filesystem::temp_directory_path() / "precinct-bench-money";
        // The folder has a fixed name, so anything left by an interrupted run is removed before
        // the store is made.
        std::filesystem::remove_all(folder);
        Eng::PlatformServices services;
        services.saveStore = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{folder, "SaveFile.json", false});
        // Bound in the static container before any scene context exists, so that contexts find the
        // services when they run.
        services.BindTo(Eng::Di::StaticContext::Container());
        scene = engine->CreateScene("GameScene");
        engine->SetActiveScene(scene);
        auto* floor = Eng::SceneObject::Create("Floor", *scene)->AddComponent<Eng::BoxCollider>();
        // Half the floor's thickness below zero, so its top lies at y = 0. At 40 by 40 it reaches
        // well beyond the ±8 where pieces land.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->size = {40, 1, 40};
    }
    ~World() {
        // The engine goes first, so that its objects are gone before the process state they may
        // use is reset and the folder is deleted.
        engine.reset();
        Eng::ProcessState::Reset();
        std::filesystem::remove_all(folder);
    }
    // A random point above the floor, between 0.3 and 1.28 high. The braces fix the order of the
    // draws as x, height, z, so the same seed gives the same places.
    Vector3 Drop() { return {xz(rng), 0.3f + 0.02f * static_cast<float>(rng() % 50), xz(rng)}; }
    void Settle() {
        // 150 steps of 0.02 are 3 seconds of game time for the pieces to fall and come to rest.
        for (int i = 0; i < 150; ++i) engine->Step(kStep);
    }

    std::filesystem::path folder;
    std::unique_ptr<Eng::Engine> engine = std::make_unique<Eng::Engine>();
    Eng::Scene* scene = nullptr;
    // A fixed seed gives every run the same drops, and so comparable work.
    std::mt19937 rng{7};
    std::uniform_real_distribution<float> xz{-kArea, kArea};
};

void MoneyFrame_PiecesPhysicsOnly(benchmark::State& state) {
    World world;
    for (int i = 0; i < kPieces; ++i) {
        Eng::SceneObject* piece = Eng::SceneObject::Create("Piece", *world.scene);
        piece->transform()->SetPosition(world.Drop());
        piece->AddComponent<Eng::Rigidbody>();
        Eng::SceneObject* look = Eng::SceneObject::Create("Bill", piece->transform());
        auto* box = look->AddComponent<Eng::BoxCollider>();
        // Half the thickness of 0.05, so the underside of the box lies level with the piece's
        // origin.
        box->center = {0, 0.025f, 0};
        box->size = {0.6f, 0.05f, 0.3f};
        auto* sensor = Eng::SceneObject::Create("Sensor", look->transform())->AddComponent<Eng::SphereCollider>();
        // A trigger only reports overlaps and doesn't push, so the box alone holds the piece up.
        sensor->isTrigger = true;
        sensor->center = {0, 0.025f, 0};
        sensor->radius = 0.35f;
    }
    // Runs before timing starts, so the fall of 300 bodies is not part of the measured frames.
    world.Settle();
    for (auto _ : state) world.engine->Step(kStep);
}
BENCHMARK(MoneyFrame_PiecesPhysicsOnly)->Unit(benchmark::kMicrosecond);

void MoneyFrame_300Pieces(benchmark::State& state) {
    World world;
    // A reference to the shared settings and not a copy, so these changes reach the code that
    // reads them later. They are made before the scene is put together.
    GameCoreSettings& settings = GameCoreSettings::def();
    settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
    settings.softCurrency.blueprint3D = Eng::AssetRef("softcurrency/Bill");
    settings.softCurrency.variantsMaxCapacity = {5, 20, 100};
    settings.softCurrency.enableMagnet = true;
    settings.popUps.enable = true;
    settings.popUps.blueprints = {Eng::AssetRef("ui/popups/SoftCurrencyPopUp")};

    OrvikSignals::SignalHub projectHub("Project");
    Eng::Di::StaticContext::Container().Bind<OrvikSignals::SignalHub>().FromInstance(&projectHub);
    // Created dormant, so the containers and the counter are complete, references included, before
    // Wake starts them.
    Eng::SceneObject* canvas = Eng::SceneObject::CreateDormant("Canvas", nullptr, world.scene);
    canvas->AddComponent<Eng::RectTransform>();
    canvas->AddComponent<Eng::Canvas>();
    Eng::SceneObject::Create("PopUpsWorld", canvas->transform())->AddComponent<PopUpContainerForWorld>();
    Eng::SceneObject::Create("PopUpsUI", canvas->transform())->AddComponent<PopUpContainerForUI>();
    Eng::SceneObject* counter = Eng::SceneObject::Create("Counter", canvas->transform());
    counter->AddComponent<Eng::RectTransform>();
    auto* icon = Eng::SceneObject::Create("Icon", counter->transform())->AddComponent<Eng::Image>();
    auto* amount = Eng::SceneObject::Create("Amount", counter->transform())->AddComponent<Eng::Text>();
    icon->transform()->SetPosition({900, 1800, 0});
    counter->AddComponent<BenchCounter>()->Set(icon, amount);
    canvas->Wake();

    // 20 consumers on a grid: the player's pop-up kind and carriers; magnets on five of them.
    for (int i = 0; i < 20; ++i) {
        // Dormant until its collider, carrier and magnet are in place; Wake at the end of the loop
        // starts it whole.
        Eng::SceneObject* o = Eng::SceneObject::CreateDormant("Consumer", nullptr, world.scene);
        // Five columns from x = -6 to 6 and four rows from z = -4.5 to 4.5: consumer 7 stands at x
        // = 0, z = -1.5. All lie inside the area where pieces drop.
        o->transform()->SetPosition(
            {-6.0f + 3.0f * static_cast<float>(i % 5), 0.5f, -4.5f + 3.0f * static_cast<float>(i / 5)});
        auto* box = o->AddComponent<Eng::BoxCollider>();
        box->isTrigger = true;
        // At a spacing of 3, zones 1.5 wide leave gaps of 1.5, so not every piece lands in a
        // consumer.
        box->size = {1.5f, 1, 1.5f};
        Eng::SceneObject* carrier = Eng::SceneObject::Create("Carrier", o->transform());
        carrier->transform()->SetLocalPosition({0, 1, 0});
        auto* stack =
            Eng::SceneObject::Create("Stack", carrier->transform())->AddComponent<StraightBoundsMBArrangeChildren>();
        stack->SetAxis(Vector3::up);
        auto* carried = carrier->AddComponent<BenchCarrier>();
        carried->Set(stack, 20);
        // Numbers 3, 7, 11, 15 and 19 are carriers and the other fifteen are of the pop-up kind.
        // All get a carrier container, whichever kind they are.
        o->AddComponent<BenchConsumer>()->Set(i % 4 == 3 ? PickUpType::Carrier : PickUpType::PopUp, carried);
        // Numbers 0, 4, 8, 12 and 16. None of them is a carrier, so the magnets pull only towards
        // consumers of the pop-up kind.
        if (i % 4 == 0) {
            auto* magnet = Eng::SceneObject::Create("Magnet", o->transform())->AddComponent<SoftCurrencyMagnetUser>();
            magnet->radius = 3;
            magnet->force = 2;
            // Lets the magnet's query report trigger colliders as well as solid ones.
            magnet->queryTriggerInteraction = Eng::QueryTriggerInteraction::Collide;
        }
        o->Wake();
    }
    Eng::SceneObject* level = Eng::SceneObject::Create("Level", *world.scene);
    // Kept dormant while the installer is added and its facade set, since the bindings need that
    // pointer.
    Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, world.scene);
    auto* context = root->AddComponent<Eng::Di::SceneContext>();
    auto* installer = root->AddComponent<MoneyBenchInstaller>();
    installer->facade = level->AddComponent<BenchLevelFacade>();
    root->Wake();
    context->Run();
    // Fetched after Run, when the installer's bindings are there to be resolved.
    Eng::Di::Container& c = *context->GetContainer();
    auto* pool = c.Resolve<SoftCurrencyView::Pool>();
    OrvikSignals::SignalHub* hub = c.Resolve<OrvikSignals::SignalHub>();
    long picks = 0;
    // Counts through the same signal that the game's own code uses; the count is kept in a local
    // that outlives the loop.
    hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->On([&](SoftCurrencyView*, SoftCurrencyConsumer*) { ++picks; });

    std::uniform_int_distribution<int> capacity(1, 30);
    // Tops the pool up to 300 active pieces. A picked piece leaves the active count, so each pick
    // leads to one new drop with a fresh capacity from 1 to 30.
    auto refill = [&] {
        while (static_cast<int>(pool->NumActive()) < kPieces) {
            SoftCurrencyView* piece = pool->Spawn();
            piece->SetCapacity(capacity(world.rng));
            piece->SetDynamic();
            piece->transform()->SetPosition(world.Drop());
        }
    };
    refill();
    world.Settle();
    // Pieces are already picked while the world settles; those must not count towards the average.
    picks = 0;
    for (auto _ : state) {
        world.engine->Step(kStep);
        // Inside the timed loop, so spawning and placing the replacements is part of the frame's
        // cost.
        refill();
    }
    // The average per measured step, so it doesn't depend on how many iterations the library
    // chose.
    state.counters["picks"] = benchmark::Counter(static_cast<double>(picks) / static_cast<double>(state.iterations()));
}
BENCHMARK(MoneyFrame_300Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
