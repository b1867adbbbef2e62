// Documents and data assets from arbitrary bytes, among the project's own assets: the bytes as a
// template (loaded, cloned, a few frames), as a scene (loaded, a few frames) and as the framework's
// settings. A malformed document is a logged error; what crashes or trips a sanitizer is a finding.
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzSupport.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace {

constexpr const char* kKey = "fuzz";

void Frames(Eng::Engine& engine) {
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
}

// The project's assets beside the fuzzed one, so that its references can be followed.
const std::filesystem::path& AssetsRoot() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path made = Fuzz::ScratchFolder() / "assets";
        std::filesystem::create_directory(made);
        for (const auto& entry : std::filesystem::directory_iterator(PRECINCT_SOURCE_ASSETS))
            std::filesystem::create_directory_symlink(entry.path(), made / entry.path().filename());
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Eng::Assets::SetRoot(AssetsRoot());
    Eng::Debug::SetConsoleEnabled(false);
    std::ofstream(Eng::Assets::PathOf(kKey), std::ios::binary) << Fuzz::Text(data, size);
    {
        Eng::Engine engine;
        if (Eng::SceneObject* original = Eng::Assets::LoadTemplate(kKey)) {
            Eng::Instantiate(original);
            Frames(engine);
        }
        Eng::Assets::UnloadAll();
        Eng::Scene* scene = engine.CreateScene("Fuzzed");
        if (Eng::Assets::LoadScene(kKey, *scene)) Frames(engine);
        (void)Eng::Assets::Load<OrvikCore::Game::GameCoreSettings>(kKey);
        Eng::Assets::UnloadAll();  // templates go before the engine
    }
    // Each input starts from a process as it began.
    Eng::ProcessState::Reset();
    return 0;
}
