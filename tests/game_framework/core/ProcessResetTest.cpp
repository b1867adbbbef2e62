// What the framework keeps for the whole process starts again after one process reset, as it
// does for the next test and after a game ends.
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/Context.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/SaveStore.h"
#include "game_framework/installers/PreProjectContext.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "tests/support/ProcessStateCases.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikCore::Game;

// Each entry pairs a step that disturbs one piece of process-wide state with a check that holds
// only when that piece is back at its start.
TEST(FrameworkProcessState, OneResetBringsEveryPieceBack) {
    TestSupport::TempDir saves;
    // Read before anything changes it, so the check compares with the real starting value and not
    // with an assumed one.
    const bool cast = GameCoreSettings::def().eventCatcher.enableCast;
    TestSupport::ExpectEachResetBack({
        {"settings", [&] { GameCoreSettings::def().eventCatcher.enableCast = !cast; },
         [&] { return GameCoreSettings::def().eventCatcher.enableCast == cast; }},
        {"level manager",
         [&] {
             Eng::PlatformServices services;
             services.saveStore = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{saves.path()});
             // The services go into the root container before the level manager is first
             // requested, so its saves land in the temporary directory.
             services.BindTo(Eng::Di::StaticContext::Container());
             LevelManager::instance();
         },
         [] {
             // Both the instance and the two bindings it left in the root container must be gone;
             // TryResolve gives null for a type that is not bound.
             return !LevelManager::initialized() &&
                    !Eng::Di::StaticContext::Container().TryResolve<LevelManager>() &&
                    !Eng::Di::StaticContext::Container().TryResolve<LevelNumSaveProperty>();
         }},
        {"level run listeners", [] { LevelManager::onLevelRun.On([](Level*) {}); },
         [] { return LevelManager::onLevelRun.count() == 0; }},
        {"pre-project context", [] { PreProjectContext::ValidateOnNextRun = true; },
         [] { return !PreProjectContext::ValidateOnNextRun; }},
    });
}

}  // namespace
