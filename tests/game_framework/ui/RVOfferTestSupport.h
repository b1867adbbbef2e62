#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IBonusLevelState.h"
#include "game_framework/api/IFlyingBunchIconsSpawner.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/factories/BlueprintFactory.h"
#include "game_framework/levels/Level.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/ui/windows/WindowContainer.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "tests/game_framework/ads/AdsTestSupport.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace RVOfferTest {

using namespace OrvikCore::Game;

// The three buttons of an offer panel, each with its caption: "RV" (two lines), "Continue",
// "NoThanks", 200 units apart.
inline std::string OfferButtons() {
    auto button = [&](const char* name, float y, const std::string& labels) {
        return std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [0, )" +
               std::to_string(y) + R"(], "sizeDelta": [420, 140]}},
            {"type": "Image", "fields": {"color": [0.2, 0.7, 0.3, 1]}}, {"type": "Button"}],
            "children": [)" +
               labels + "]}";
    };
    auto label = [](const char* name, float y) {
        return std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [0, )" +
               std::to_string(y) + R"(], "sizeDelta": [400, 60]}}, {"type": "Text"}]})";
    };
    return button("RV", 0, label("Top", 30) + ", " + label("Bottom", -30)) + ", " +
           button("Continue", -200, label("Label", 0)) + ", " + button("NoThanks", -400, label("Label", 0));
}

// The panel fields that point at OfferButtons under `path`.
inline std::string OfferFields(const std::string& path) {
    return R"("_txtRVTop": {"ref": ")" + path + R"(/RV/Top"}, "_txtRVBottom": {"ref": ")" + path +
           R"(/RV/Bottom"}, "_txtContinue": {"ref": ")" + path + R"(/Continue/Label"}, "_txtNoThanks": {"ref": ")" + path +
           R"(/NoThanks/Label"}, "_btnRV": {"ref": ")" + path + R"(/RV"}, "_btnContinue": {"ref": ")" + path +
           R"(/Continue"}, "_btnNoThanks": {"ref": ")" + path + R"(/NoThanks"})";
}

// A click of the primary button, as the event system delivers it; nothing when the button is
// off or not interactable.
inline void Click(Eng::Button* button) {
    Eng::PointerEventData e;
    e.button = Eng::InputButton::Left;
    button->OnPointerClick(e);
}

inline float Scale(const Eng::Component* c) { return c->transform()->localScale().x; }
inline bool Active(const Eng::Component* c) { return c->sceneObject()->activeSelf(); }

// Writes down the icons it was asked to fly; Arrive() ends the last flight.
class RecordingIconsSpawner : public IFlyingBunchIconsSpawner {
public:
    struct Flight {
        std::string areaId;
        int amount;
        Eng::Vector3 start, end;
    };
    std::vector<Flight> flights;
    void Spawn(const std::string& areaId, int amount, const Eng::Vector3& start, const Eng::Vector3& end,
               std::function<void()> onComplete) override {
        flights.push_back({areaId, amount, start, end});
        _complete = std::move(onComplete);
    }
    void Arrive() {
        if (auto done = std::move(_complete)) done();
    }

private:
    std::function<void()> _complete;
};

class OfferLevelFacade : public OCLevelFacade {};

class StubBonusLevelState : public IBonusLevelState {
public:
    bool bonus = false;
    bool IsCurrLevelBonus() const override { return bonus; }
};

// The scene services the offers and their windows use: a save store, the level manager, the
// scene hub, the window factory with its container, a stub rewarded-video runner (bound when the
// test asks), the player's money and a recording icon spawner. Templates are written to a
// temporary assets folder; time moves in frames of 1/100 s. The current level is on the scene hub,
// reached as controllers reach it; what it is asked to do is written down in `levelJournal`.
class OfferFixture : public LevelsTest::LevelManagerFixture {
protected:
    OfferFixture() {
        levels().storyLevelsCollection = Collection(10);
        LevelManager::instance();
        money = std::make_unique<PlayerSoftCurrencyCollectModel>(store);
        windowContainer = Eng::SceneObject::Create("Windows")->AddComponent<WindowContainer>();
        provider = Eng::SceneObject::Create("EngineEventProvider")->AddComponent<EngineEventProvider>();
        Eng::SceneObject::Create("EventSystem")->AddComponent<Eng::EventSystem>();
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        container.Bind<WindowContainer>().FromInstance(windowContainer);
        container.Bind<EngineEventProvider>().FromInstance(provider);
        container.Bind<PauseController>().FromInstance(&pause);
        container.Bind<PlayerSoftCurrencyCollectModel>().FromInstance(money.get());
        container.Bind<IFlyingBunchIconsSpawner>().FromInstance(static_cast<IFlyingBunchIconsSpawner*>(&icons));
        container.BindFactory<UIWindow*(Eng::SceneObject*, Eng::Transform*), UIWindowFactory>()
            .FromFactory<BlueprintFactoryEx<UIWindow>>();
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<OverlayScreenController>(container);

        Eng::SceneObject* levelObject = Eng::SceneObject::Create("Level");
        made.emplace_back(levelObject);
        facade = levelObject->AddComponent<OfferLevelFacade>();
        level = levelObject->AddComponent<Level>();
        level->hub = &hub;
        level->Initialize();
        container.Bind<Level>().FromInstance(level);
        container.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(facade));
        using S = OCSgnl::LevelSignals;
        hub.Get<S::Next>()->On([this](Level*) { levelJournal.push_back("next"); });
        hub.Get<S::Restart>()->On([this](Level*) { levelJournal.push_back("restart"); });
        hub.Get<S::Skip>()->On([this](Level*) { levelJournal.push_back("skip"); });
        hub.Get<OCSgnl::ReviveSignals::Apply>()->On([this] { levelJournal.push_back("revive"); });
        hub.Get<OCSgnl::ReviveSignals::Cancel>()->On([this] { levelJournal.push_back("cancel"); });
    }
    ~OfferFixture() override {
        for (auto& object : made)
            if (Eng::SceneObject* o = object.Get()) Eng::Object::DestroyImmediate(o);
    }

    static GameCoreSettings& Settings() { return GameCoreSettings::def(); }
    static void SaveLevelIndex(int index) { LevelManager::instance().levelNumSaveProperty()->value(index); }
    void BindBonusState() { container.Bind<IBonusLevelState>().FromInstance(static_cast<IBonusLevelState*>(&bonusState)); }
    void BindRewarded() { container.Bind<IAdsRVRunner>().FromInstance(static_cast<IAdsRVRunner*>(&rewarded)); }
    // Call once the test's bindings are in.
    void Resolve() {
        container.ResolveRoots();
        factory = container.Resolve<UIWindowFactory>();
    }
    // A template made and injected under the window container.
    template <class T>
    T* Make(const std::string& key) {
        Eng::SceneObject* object =
            container.InstantiatePrefab(*Eng::Assets::LoadTemplate(key), windowContainer->transform(), "");
        made.emplace_back(object);
        return object->GetComponent<T>();
    }
    // The earned amount as a new run of the game reads it from the save file.
    double EarnedAfterRestart() {
        store->Flush();
        auto reopened = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{store->filePath().parent_path()});
        return PlayerSoftCurrencyCollectModel(reopened).earned();
    }

    TestSupport::FrameDriver fine{0.01};
    std::vector<std::string> levelJournal;
    StubBonusLevelState bonusState;
    OfferLevelFacade* facade = nullptr;
    Level* level = nullptr;
    OrvikSignals::SignalHub hub{"Scene"};
    PauseController pause;
    AdsTest::StubRVRunner rewarded;
    RecordingIconsSpawner icons;
    std::unique_ptr<PlayerSoftCurrencyCollectModel> money;
    WindowContainer* windowContainer = nullptr;
    EngineEventProvider* provider = nullptr;
    Eng::Di::Container container{&Eng::Di::StaticContext::Container()};
    UIWindowFactory* factory = nullptr;
    std::vector<Eng::Ref<Eng::SceneObject>> made;
};

}  // namespace RVOfferTest
