/*
 * Tests the reset that puts process-wide engine state back. One test hands a support helper a
 * table of cases, each a label, a change to one piece of global state and a check that the change
 * is gone. Another registers numbered hooks to see in which order the stages run, and the last
 * shows that a reset is refused while an engine exists.
 */
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Dravokit.h"
#include "engine/services/GameAnalytics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/ProcessStateCases.h"
#include "tests/support/TestSupport.h"

namespace {

using Eng::ProcessState;

struct Marker {};

TEST(ProcessState, OneResetBringsEveryPieceOfTheEnginesStateBack) {
    TestSupport::TempDir elsewhere;
    // The starting values are read before a case changes them, so the checks compare with what
    // this process really began with and not with fixed numbers.
    const int width = Eng::Screen::width();
    const std::string version = Eng::AppInfo::Version();
    const std::filesystem::path root = Eng::Assets::Root();
    float tweened = 0.0f;
    Eng::RenderTexture target(2, 2);
    // Numbers may have been drawn earlier in the process, so the source is seeded first. The
    // "random source" case draws one value and expects the reset to return to this very state.
    Eng::Random::InitState(Eng::Random::kDefaultSeed);
    const Eng::Random::State seeded = Eng::Random::state();
    // The lambdas hold the locals above by reference, so the cases are valid within this test
    // alone and must not be stored beyond it.
    TestSupport::ExpectEachResetBack({
        {"active render target", [&] { Eng::RenderTexture::SetActive(&target); },
         [] { return Eng::RenderTexture::active() == nullptr; }},
        {"GUI context", [] { Eng::ImmediateGui::Context(); }, [] { return ImGui::GetCurrentContext() == nullptr; }},
        {"screen", [] { Eng::Screen::SetSize(123, 45); }, [&] { return Eng::Screen::width() == width; }},
        {"input",
         [] {
             Eng::Input::FeedTouchDown(0, {1, 1});
             Eng::Input::BeginFrame();
         },
         [] { return Eng::Input::touchCount() == 0; }},
        {"application", [] { Eng::Application::Quit(3); }, [] { return !Eng::Application::quitRequested(); }},
        {"version", [] { Eng::AppInfo::SetVersion("9.9.9"); }, [&] { return Eng::AppInfo::Version() == version; }},
        {"assets root", [&] { Eng::Assets::SetRoot(elsewhere.path()); }, [&] { return Eng::Assets::Root() == root; }},
        {"log console", [] { Eng::Debug::SetConsoleEnabled(false); }, [] { return Eng::Debug::IsConsoleEnabled(); }},
        {"clocks", [] { Eng::Time::SetTimeScale(0.5f); }, [] { return Eng::Time::timeScale() == 1.0f; }},
        {"random source", [] { Eng::Random::value(); }, [&] { return Eng::Random::state() == seeded; }},
        {"tweens",
         [&] { Eng::Tweens::To<float>([&] { return tweened; }, [&](float v) { tweened = v; }, 1.0f, 1.0f); },
         [] { return Eng::Tweens::ActiveCount() == 0; }},
        {"root container", [] { Eng::Di::StaticContext::Container().Bind<Marker>().AsSingle(); },
         [] { return Eng::Di::StaticContext::Container().TryResolve<Marker>() == nullptr; }},
        {"mediation kit",
         [] {
             Eng::DravokitSettings mobile;
             mobile.mobile = true;
             Eng::Dravokit::Configure(mobile);
         },
         [] { return !Eng::Dravokit::settings().mobile; }},
        {"game analytics", [] { Eng::GameAnalytics::Initialize(); }, [] { return !Eng::GameAnalytics::isInitialized(); }},
        {"project context template",
         [] { Eng::Di::ProjectContext::SetResourcePath("Elsewhere"); },
         [] { return Eng::Di::ProjectContext::resourcePath() == Eng::Di::ProjectContext::kResourcePath; }},
    });
}

// Registered for the order test below; silent in every other reset of the test program.
std::vector<std::string>* heard = nullptr;
// Each N makes a separate function, so a plain function pointer is enough to tell which hook ran.
template <int N>
void Note() {
    if (heard) heard->push_back(std::to_string(N));
}

TEST(ProcessState, StagesRunInOrderWhateverTheRegistrationOrder) {
    // Registered as 4, 3, 1, 2, 5 and expected as 1 to 5: Services, Containers, Data, then
    // Platform. Hooks 4 and 5 share a stage and keep the order in which they were registered.
    ProcessState::Register(&Note<4>, ProcessState::Stage::Platform);
    ProcessState::Register(&Note<3>, ProcessState::Stage::Data);
    ProcessState::Register(&Note<1>, ProcessState::Stage::Services);
    ProcessState::Register(&Note<2>, ProcessState::Stage::Containers);
    ProcessState::Register(&Note<5>, ProcessState::Stage::Platform);
    std::vector<std::string> order;
    heard = &order;
    ProcessState::Reset();
    // Cleared before `order` goes out of scope, or a later reset would write through a dangling
    // pointer.
    heard = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST(ProcessState, IsNotResetWhileAnEngineRuns) {
    Eng::Engine engine;
    EXPECT_THROW(ProcessState::Reset(), std::logic_error);
}

}  // namespace
