/*
 * Forwards static calls to one process-wide DravokitSimulation, kept in Holder with the listeners
 * added through this facade. Replace swaps in a new kit and an empty listener list; Configure,
 * Reset and the creation of an engine all go through it. Configure therefore has to come before
 * adding listeners, setting a sink or initializing, since those act on the kit of the moment.
 */
#include "engine/services/Dravokit.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/services/DravokitSimulation.h"

namespace Eng {
namespace {

// Members are destroyed in reverse order, so the subscriptions go before the kit they were made
// on.
struct KitHolder {
    std::unique_ptr<DravokitSimulation> kit = std::make_unique<DravokitSimulation>();
    std::vector<std::pair<int, Subscription>> initializedListeners;
    int nextListenerId = 1;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialized.
KitHolder& Holder() {
    static KitHolder holder;
    return holder;
}

// Leaves `nextListenerId` running, so an id handed out before the swap cannot match a listener
// added after it.
void Replace(const DravokitSettings& settings) {
    KitHolder& h = Holder();
    // The new kit first: a listener dropped with the old one may still reach the facade.
    auto old = std::exchange(h.kit, std::make_unique<DravokitSimulation>(settings));
    // Emptied before the old kit is destroyed, so code reached from its destructor already sees
    // the new state.
    auto listeners = std::exchange(h.initializedListeners, {});
    old.reset();
}

// The kit belongs to the engine it runs in: each new engine starts with a fresh one.
struct FreshKitForEveryEngine final : EngineSystem {
    // Replace runs on every call, while the static system object is made once and returned for
    // each engine.
    static EngineSystem& ForNewEngine() {
        Replace(DravokitSettings{});
        static FreshKitForEveryEngine system;
        return system;
    }
};
// The comma expression gives the registration a place to run during static initialization; the
// value itself is just true.
const bool registered = (Engine::AddSystemToEveryEngine(&FreshKitForEveryEngine::ForNewEngine, 0), true);

}  // namespace

// The reference is good only until the next Replace. The same holds for what settings, Events and
// banner return, so fetch them again after Configure or Reset.
DravokitSimulation& Dravokit::Kit() { return *Holder().kit; }

void Dravokit::Configure(const DravokitSettings& settings) { Replace(settings); }
const DravokitSettings& Dravokit::settings() { return Kit().settings(); }
void Dravokit::SetAnalyticsSink(std::shared_ptr<IAnalyticsSink> sink) { Kit().SetAnalyticsSink(std::move(sink)); }
void Dravokit::Reset() { Replace(DravokitSettings{}); }
ENG_REGISTER_PROCESS_RESET(Platform, &Dravokit::Reset);

bool Dravokit::IsInitialized() { return Kit().initialized(); }

int Dravokit::AddInitializedListener(std::function<void()> listener) {
    KitHolder& h = Holder();
    // The id is stored here and advanced only on return, so both uses agree: the first listener
    // gets 1, the next 2.
    h.initializedListeners.emplace_back(h.nextListenerId, Kit().events().onInitialized.Add(std::move(listener)));
    return h.nextListenerId++;
}

void Dravokit::RemoveInitializedListener(int id) {
    // Disposes the subscription before its entry is erased. An unknown or already removed id
    // matches nothing and changes nothing.
    std::erase_if(Holder().initializedListeners, [id](auto& entry) {
        if (entry.first != id) return false;
        entry.second.Dispose();
        return true;
    });
}

// Uses the delay from the current settings; the overload below lets the caller choose it.
void Dravokit::Initialize() { Kit().Initialize(Kit().settings().initializeSeconds); }
void Dravokit::Initialize(double delaySeconds) { Kit().Initialize(delaySeconds); }

void Dravokit::LoadBanner(DravokitBannerSize size, DravokitBannerPosition position, const Color& background) {
    Kit().LoadBanner(size, position, background);
}
void Dravokit::ShowBanner() { Kit().ShowBanner(); }
void Dravokit::HideBanner() { Kit().HideBanner(); }
void Dravokit::DestroyBanner() { Kit().DestroyBanner(); }
bool Dravokit::IsInterstitialReady() { return Kit().IsInterstitialReady(); }
void Dravokit::ShowInterstitial(std::string_view placementName) { Kit().ShowInterstitial(placementName); }
bool Dravokit::IsRewardedVideoAvailable() { return Kit().IsRewardedVideoAvailable(); }
void Dravokit::ShowRewardedVideo(std::string_view placementName) { Kit().ShowRewardedVideo(placementName); }

void Dravokit::LevelStarted(std::string_view stageId) { Kit().LevelStarted(stageId); }
void Dravokit::LevelCompleted() { Kit().LevelCompleted(); }
void Dravokit::LevelFailed() { Kit().LevelFailed(); }
void Dravokit::TutorialStepStarted(std::string_view tutorialStep) { Kit().TutorialStepStarted(tutorialStep); }
void Dravokit::TutorialStepCompleted() { Kit().TutorialStepCompleted(); }
void Dravokit::SuggestedRewardedAd(std::string_view placementName) { Kit().SuggestedRewardedAd(placementName); }

DravokitEvents& Dravokit::Events() { return Kit().events(); }

const DravokitBanner& Dravokit::banner() { return Kit().banner(); }
const DravokitShowingAd* Dravokit::showingAd() { return Kit().showingAd(); }
void Dravokit::HoldAdOpen() { Kit().HoldAdOpen(); }
void Dravokit::ClickAd() { Kit().ClickAd(); }
void Dravokit::CloseAd() { Kit().CloseAd(); }
void Dravokit::ClickBanner() { Kit().ClickBanner(); }

}  // namespace Eng
