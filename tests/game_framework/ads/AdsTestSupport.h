#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Dravokit.h"
#include "game_framework/ads/AdsController.h"
#include "game_framework/ads/AdsStarterController.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace AdsTest {

using namespace OrvikCore::Game;

// A fresh simulated kit that starts at once, loads in a tenth of a second and plays each ad for
// two seconds, unless `change` says otherwise; it is ready from the next frame.
inline void StartSimulatedKit(const std::function<void(Eng::DravokitSettings&)>& change = {}) {
    Eng::DravokitSettings settings;
    settings.initializeSeconds = 0.0f;
    settings.interstitial.loadSeconds = 0.1f;
    settings.rewardedVideo.loadSeconds = 0.1f;
    settings.interstitial.showSeconds = 2.0f;
    settings.rewardedVideo.showSeconds = 2.0f;
    if (change) change(settings);
    Eng::Dravokit::Configure(settings);
    Eng::Dravokit::Initialize();
}

// An interstitial runner that does what the test says and writes down what it was asked.
class StubInterstitialRunner : public IAdsInterstitialRunner {
public:
    bool loaded = true;
    bool givesResult = true;  // false: loaded, yet no ad comes
    std::vector<std::string> runs;
    InterstitialResultModel result;

    bool IsLoaded() override { return loaded; }
    InterstitialResultModel* TryRun(const std::string& placementName) override {
        if (!loaded || !givesResult) return nullptr;
        runs.push_back(placementName);
        result.Reset();
        onRun.Dispatch();
        result.onRun.Dispatch();
        return &result;
    }
    void Open() {
        onOpen.Dispatch();
        result.onOpen.Dispatch();
    }
    void Close() {
        result.onClose.Dispatch();
        onClose.Dispatch();
    }
    void FailShow() { onLoadFail.Dispatch(); }
};

class StubRVRunner : public IAdsRVRunner {
public:
    bool ready = true;
    int preloads = 0;
    std::vector<std::pair<ConditionId, std::function<bool()>>> conditions;
    RVResultModel result;

    ConditionId AddConditionOfAvailability(std::function<bool()> condition) override {
        conditions.emplace_back(++_lastId, std::move(condition));
        return _lastId;
    }
    void RemoveConditionOfAvailability(ConditionId condition) override {
        std::erase_if(conditions, [condition](const auto& c) { return c.first == condition; });
    }
    void TryPreload() override { ++preloads; }
    bool IsAvailable() override {
        for (const auto& [id, condition] : conditions)
            if (!condition()) return false;
        return ready;
    }
    RVResultModel* TryRun(const std::string&) override {
        if (!IsAvailable()) return nullptr;
        result.Reset();
        onRun.Dispatch();
        result.onRun.Dispatch();
        return &result;
    }
    void Earn(int amount) {
        result.isEarn = true;
        result.earnAmount = amount;
        onEarn.Dispatch(amount);
    }

private:
    ConditionId _lastId = 0;
};

class StubBannerRunner : public IAdsBannerRunner {
public:
    int requests = 0;
    void Request() override { ++requests; }
    void Load() override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

// The ads services of the project context in a container under the root, with stub runners (each
// bound only when the test asks) and a level of its own on a hub; a level manager reads the saved
// level from a store in a temporary folder. Game time moves in exact quarter seconds.
class AdsFixture : public LevelsTest::LevelManagerFixture {
protected:
    AdsFixture() {
        levels().storyLevelsCollection = Collection(10);
        LevelManager::instance();
        eep = Eng::SceneObject::Create("EngineEventProvider")->AddComponent<EngineEventProvider>();
        project.Bind<EngineEventProvider>().FromInstance(eep);
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<PauseController>(project);
    }
    ~AdsFixture() override {
        if (Eng::SceneObject* object = levelObject.Get()) Eng::Object::DestroyImmediate(object);
    }

    static GameCoreSettings::Ads& Ads() { return GameCoreSettings::def().ads; }
    static void SaveLevelIndex(int index) { LevelManager::instance().levelNumSaveProperty()->value(index); }

    void BindInterstitial() {
        project.Bind<IAdsInterstitialRunner>().FromInstance(static_cast<IAdsInterstitialRunner*>(&interstitial));
    }
    void BindRewarded() { project.Bind<IAdsRVRunner>().FromInstance(static_cast<IAdsRVRunner*>(&rewarded)); }
    void BindBanner() { project.Bind<IAdsBannerRunner>().FromInstance(static_cast<IAdsBannerRunner*>(&banner)); }

    // The controller and the starter that starts at initialisation, made; `more` binds the rest.
    void Build(const std::function<void(Eng::Di::Container&)>& more = {}) {
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<AdsController>(project);
        project.Bind<AdsStarterController, Eng::Di::IInitializable>()
            .To<AdsStarterViaInitializeController>()
            .AsSingle()
            .NonLazy();
        if (more) more(project);
        project.ResolveRoots();
        ads = project.Resolve<AdsController>();
        starter = project.Resolve<AdsStarterController>();
        pause = project.Resolve<PauseController>();
    }
    void StartAds() { project.GetKernel().Initialize(); }

    // A new level on a hub of its own, run by the level manager's signal; `ready` dispatches its Ready.
    Level* RunLevel(bool ready = true) {
        if (Eng::SceneObject* old = levelObject.Get()) Eng::Object::DestroyImmediate(old);
        hubs.push_back(std::make_unique<OrvikSignals::SignalHub>("Scene"));
        hub = hubs.back().get();
        Eng::SceneObject* object = Eng::SceneObject::Create("Level");
        levelObject = object;
        Level* level = object->AddComponent<Level>();
        level->hub = hub;
        LevelManager::onLevelRun.Dispatch(level);
        if (ready) level->Initialize();
        return level;
    }

    // Game seconds, in steps of a quarter second (exact in binary), at normal speed.
    void Play(double seconds) { frames.Run(0.25, static_cast<int>(seconds / 0.25 + 0.5)); }

    // Each level's hub; the last one is the current level's.
    std::vector<std::unique_ptr<OrvikSignals::SignalHub>> hubs;
    OrvikSignals::SignalHub* hub = nullptr;
    StubInterstitialRunner interstitial;
    StubRVRunner rewarded;
    StubBannerRunner banner;
    // After what it holds, so its objects go first.
    Eng::Di::Container project{&Eng::Di::StaticContext::Container()};
    EngineEventProvider* eep = nullptr;
    AdsController* ads = nullptr;
    AdsStarterController* starter = nullptr;
    PauseController* pause = nullptr;
    Eng::Ref<Eng::SceneObject> levelObject;
};

}  // namespace AdsTest
