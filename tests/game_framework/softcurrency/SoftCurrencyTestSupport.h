#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyConsumer.h"
#include "game_framework/softcurrency/SoftCurrencyConsumer.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"

namespace MoneyTest {

// A consumer that keeps its own money and writes down every credit.
class TillConsumer : public OrvikCore::Game::SoftCurrencyConsumer {
public:
    double money = 0;
    std::vector<int> credits;
    double collectedAmount() override { return money; }
    void AddCurrency(int amount) override {
        money += amount;
        credits.push_back(amount);
    }
    void Fields(Eng::FieldVisitor& v) override;
};

class MoneyLevelFacade : public OrvikCore::Game::OCLevelFacade {};

// The framework's money and pop-up steps of the scene installer, with the scene hub and a level.
class MoneyTestInstaller : public OrvikCore::Game::OrvikCoreSceneInstaller {
public:
    std::string currSceneName() const override { return "GameScene"; }
    void InstallBindings() override;
    void BindSeasonStepProgressDisplayBuilder() override {}
    OrvikCore::Game::OCLevelFacade* facade = nullptr;
    std::function<void(Eng::Di::Container&)> more;
};

// A gameplay scene with the money services bound by the real installer step, templates in a
// temporary assets folder ("money/Bill": three looks over capacities 5, 20 and 100, each with a
// solid box and a sensor; "popups/Coin"), a main camera over the origin and an overlay canvas
// holding the two pop-up containers. The save file lives in a temporary folder.
class MoneyFixture : public DataTest::AssetsFixture {
protected:
    MoneyFixture();
    ~MoneyFixture() override;

    static OrvikCore::Game::GameCoreSettings& Settings() { return OrvikCore::Game::GameCoreSettings::def(); }
    // Installs and runs the scene context, then runs its first frame (the kernel's Initialize).
    Eng::Di::Container& Run();
    template <class T>
    T* Resolve() {
        return container->Resolve<T>();
    }

    // A new object of the scene made from a document's one root, injected by the scene container.
    Eng::SceneObject* Make(const std::string& key, const std::string& document, const Eng::Vector3& at = {});
    // A consumer with a trigger box of `size` around `at`; a carrier consumer gets a stacking
    // carrier (unlimited when maxAmount is -1).
    template <class C>
    C* Consumer(const std::string& name, OrvikCore::Game::PickUpType type, const Eng::Vector3& at = {}, int maxAmount = -1,
                double money = 0, float size = 1.0f) {
        return Make("consumers/" + name, ConsumerDocument(name, TypeName<C>(), type, maxAmount, money, size), at)
            ->template GetComponent<C>();
    }
    // A piece from the pool: capacity, place and physics mode set as a spawner does.
    OrvikCore::Game::SoftCurrencyView* Piece(int capacity, const Eng::Vector3& at, bool dynamic = false);
    OrvikCore::Game::SoftCurrencyView::Pool* pool();
    void Step(int frames = 1) { driver(frames); }

    static std::string ConsumerDocument(const std::string& name, const std::string& type,
                                        OrvikCore::Game::PickUpType pickUpType, int maxAmount, double money, float size);
    template <class C>
    static std::string TypeName();

    Eng::Engine engine;
    TestSupport::FrameDriver driver{0.02};
    TestSupport::TempDir saves;
    std::shared_ptr<Eng::SaveStore> store;
    OrvikSignals::SignalHub projectHub{"Project"};
    Eng::Scene* scene = nullptr;
    Eng::SceneObject* canvas = nullptr;
    MoneyTestInstaller* installer = nullptr;
    Eng::Di::Container* container = nullptr;
    OrvikSignals::SignalHub* hub = nullptr;

private:
    Eng::Di::SceneContext* _context = nullptr;
};

template <>
inline std::string MoneyFixture::TypeName<TillConsumer>() {
    return "TillConsumer";
}
template <>
inline std::string MoneyFixture::TypeName<OrvikCore::Game::PlayerSoftCurrencyConsumer>() {
    return "PlayerSoftCurrencyConsumer";
}

}  // namespace MoneyTest
