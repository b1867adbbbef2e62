/*
 * Checks that every feedback call of the haptic service becomes exactly one request on the
 * platform object given to Construct, and that enabled and playing change as they should around
 * those calls. The plain tests construct a service by hand over a HapticsStandIn, which records
 * requests, vibrations and listeners. The last test binds that platform in the static container,
 * runs a scene context under the project context, and follows the service's lifetime through the
 * platform's listener count.
 */
#include "signals_toolkit/haptic/HapticService.h"
#include "signals_toolkit/haptic/HapticServiceProjectInstaller.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace OrvikCore::Tools::Haptic;
using OrvikCore::Game::IHapticService;
using Eng::HapticsStandIn;
using Eng::HapticType;

namespace {

class HapticServiceTest : public ::testing::Test {
protected:
    HapticServiceTest() { service.Construct(&haptics); }

    // Declared before the service, so it is destroyed after it and the address given to Construct
    // stays valid for the service's whole life.
    HapticsStandIn haptics;
    HapticService service;
};

using Request = HapticsStandIn::Request;

}  // namespace

TEST_F(HapticServiceTest, EachFeedbackRequestsItsOwnKindWithoutFallbackOrRumble) {
    const std::vector<std::pair<void (IHapticService::*)(), HapticType>> cases = {
        {&IHapticService::Selection, HapticType::Selection},
        {&IHapticService::Success, HapticType::Success},
        {&IHapticService::Warning, HapticType::Warning},
        {&IHapticService::Failure, HapticType::Failure},
        {&IHapticService::LightImpact, HapticType::LightImpact},
        {&IHapticService::MediumImpact, HapticType::MediumImpact},
        {&IHapticService::HeavyImpact, HapticType::HeavyImpact},
        {&IHapticService::RigidImpact, HapticType::RigidImpact},
        {&IHapticService::SoftImpact, HapticType::SoftImpact},
    };
    for (const auto& [operation, type] : cases) {
        // A fresh platform and service for each case: playing must start out false, and the
        // request list may hold only this case's entry.
        HapticsStandIn platform;
        HapticService s;
        s.Construct(&platform);
        EXPECT_TRUE(s.enabled());
        EXPECT_FALSE(s.playing());
        (s.*operation)();
        EXPECT_EQ(platform.requests(), (std::vector<Request>{{type, false, false}}));
        EXPECT_TRUE(s.playing());
    }
}

TEST_F(HapticServiceTest, DisabledServiceReachesNothingAndLeavesPlayingAsItWas) {
    // Disabled from the start: the call is dropped before the platform sees it, so playing never
    // becomes true.
    service.enabled(false);
    service.LightImpact();
    EXPECT_TRUE(haptics.requests().empty());
    EXPECT_FALSE(service.playing());

    service.enabled(true);
    service.Selection();
    service.enabled(false);  // what plays is not stopped
    service.Success();
    EXPECT_TRUE(service.playing());
    // The one request is the Selection made while enabled; LightImpact before it and Success after
    // it left no trace.
    EXPECT_EQ(haptics.requests().size(), 1u);
    EXPECT_EQ(haptics.vibrations(), 0);
}

TEST_F(HapticServiceTest, PlatformStopNotificationEndsPlayingUntilTheNextRequest) {
    service.Selection();
    // The end of playback comes from the platform's side here; no method of the service is called
    // between the two checks.
    haptics.StopPattern();
    EXPECT_FALSE(service.playing());
    service.Selection();
    EXPECT_TRUE(service.playing());
}

TEST(HapticServiceProjectInstallerTest, BindsOneEagerServiceSharedByEveryContext) {
    {
        HapticsStandIn haptics;
        // Bound before the context runs, because the service is made during Run and needs its
        // platform by then.
        Eng::Di::StaticContext::Container().Bind<Eng::IHaptics>().FromInstance(static_cast<Eng::IHaptics*>(&haptics));
        Eng::Engine engine;
        Eng::Scene* scene = engine.CreateScene("Game");
        engine.SetActiveScene(scene);
        auto installer = std::make_shared<HapticServiceProjectInstaller>();
        Eng::Di::ProjectContext::Instance().AddInstaller(installer);
        auto* context = Eng::SceneObject::Create("SceneContext", *scene)->AddComponent<Eng::Di::SceneContext>();
        context->Run();
        // Counted before anything is resolved, so only an eagerly made service can have registered
        // by now.
        EXPECT_EQ(haptics.listenerCount(), 1) << "made when the project context starts";

        IHapticService* fromScene = context->GetContainer()->Resolve<IHapticService>();
        // The same pointer from both containers shows that the scene reaches the project's
        // instance and does not make its own.
        EXPECT_EQ(fromScene, Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<IHapticService>());
        EXPECT_EQ(context->GetContainer()->TryResolve<HapticService>(), nullptr) << "bound under the interface only";
        fromScene->LightImpact();
        EXPECT_EQ(haptics.requests(), (std::vector<Request>{{HapticType::LightImpact, false, false}}));

        try {
            // The line after the call is reached only when nothing was thrown, which then counts
            // as a failure.
            installer->DummyVibrate();
            ADD_FAILURE() << "DummyVibrate returned";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Never call this method!");
        }
        // The exception does not prevent the vibration: one has been counted by the time it is
        // caught.
        EXPECT_EQ(haptics.vibrations(), 1);
        // Ends the project context while haptics is still in scope, so the service can take its
        // listener off a living object.
        Eng::Object::DestroyImmediate(Eng::Di::ProjectContext::Instance().sceneObject());
        engine.Step(0.0);  // a context's objects are released once the destruction is over
        EXPECT_EQ(haptics.listenerCount(), 0) << "the service lets go of the platform when its context ends";
    }
}
