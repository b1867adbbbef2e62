/*
 * Turns the hub's level signals and the game's tutorial and offer calls into kit calls.
 */
#include "game_framework/ads/dravokit/DKSceneMediator.h"

#include "engine/services/Dravokit.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void DKSceneMediator::Initialize() {
    hub->Get<OCSgnl::LevelSignals::Ready>()->On([](Level* level) { LevelStarted(level); });
    hub->Get<OCSgnl::LevelSignals::ReachedStage>()->On([](Level* level) {
        // The stage behind is reported complete before the next start, which takes its id from the
        // level's current stage.
        Eng::Dravokit::LevelCompleted();
        LevelStarted(level);
    });
}

// A level without a stage starts with an empty stage id.
void DKSceneMediator::LevelStarted(Level* level) {
    // A null level is reported like one without a stage.
    ILevelStage* stage = level ? level->currentStage() : nullptr;
    Eng::Dravokit::LevelStarted(stage ? stage->id() : std::string());
}

void DKSceneMediator::TutorialStepStarted(const std::string& tutorialStep) {
    Eng::Dravokit::TutorialStepStarted(tutorialStep);
}

// The kit's call takes no argument, so the step's name stops here.
void DKSceneMediator::TutorialStepCompleted(const std::string&) { Eng::Dravokit::TutorialStepCompleted(); }

void DKSceneMediator::RvSuggested(const std::string& placementName) { Eng::Dravokit::SuggestedRewardedAd(placementName); }

}  // namespace OrvikCore::Game
