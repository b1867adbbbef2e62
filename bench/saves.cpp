// One save-property assignment in a save file of 200 keys: the whole assignment with the flush
// to disk and without it, and the in-memory serialisation that each write does, measured apart.
#include "engine/services/FileIO.h"
#include "engine/services/SaveStore.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/saves/FrameworkSaveData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kKeys = 200;

// A folder on the disk the game writes to (not a RAM disk), removed at the end.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "precinct-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// A file like a played game's: values, strings and records, 199 of them besides "Level".
void Fill(Eng::ISaveStore& store) {
    for (int i = 0; i < kKeys - 1; ++i) {
        const std::string key = "Unit" + std::to_string(i);
        switch (i % 4) {
            case 0: store.Save(key, i); break;
            case 1: store.Save(key, i % 3 == 0); break;
            case 2: store.Save(key, "room-" + std::to_string(i)); break;
            default: {
                auto record = std::make_shared<OrvikCore::Game::UpgradePropertyInternalSaveData>();
                store.Save(key, record);
            }
        }
    }
}

void SavePropertyAssignment(benchmark::State& state) {
    Folder folder;
    auto store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{folder.path, "SaveFile.json", state.range(0) != 0});
    Fill(*store);
    OrvikCore::Game::LevelNumSaveProperty level(store);
    int value = 0;
    for (auto _ : state) level.value(++value);
    state.SetLabel(state.range(0) ? "flushed to disk" : "not flushed");
}
BENCHMARK(SavePropertyAssignment)->ArgName("flush")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What an assignment does before the file is written: the value to JSON, the entry's line,
// and the text of the whole file.
void SerialisationOfOneAssignment(benchmark::State& state) {
    Folder folder;
    Eng::SaveStore store(Eng::SaveStoreOptions{folder.path, "SaveFile.json", false});
    Fill(store);
    store.Save("Level", 0);
    std::string error;
    Eng::SaveDocument document;
    document.Parse(Eng::FileIO::ReadAll(store.filePath(), error).value());
    int value = 0;
    for (auto _ : state) {
        nlohmann::json json;
        Eng::SaveValueTraits<int>::Write(json, ++value);
        document.Set("Level", Eng::SaveTypeNames::NameOf(Eng::TypeKey::Of<int>(), "int"), std::move(json));
        benchmark::DoNotOptimize(document.Text().data());
    }
}
BENCHMARK(SerialisationOfOneAssignment)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
