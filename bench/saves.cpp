// Save-property assignments in a save file of 200 keys: a frame of 100 assignments as the game
// makes them, the same written one by one as the store once did, and the serialisation of one
// assignment, measured apart.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/services/FileIO.h"
#include "engine/services/SaveStore.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/saves/FrameworkSaveData.h"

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

// A frame in which the game assigns a save property 100 times, with the store keeping to the
// engine's frames: the assignments and the frame's end, which hands the file text to the store's
// writer thread. The writer's disk time is not the frame's.
void HundredAssignmentsInOneFrame(benchmark::State& state) {
    Folder folder;
    Eng::Engine engine;
    auto store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{folder.path, "SaveFile.json", state.range(0) != 0});
    store->KeepToFramesOf(engine);
    Fill(*store);
    OrvikCore::Game::LevelNumSaveProperty level(store);
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) level.value(++value);
        engine.Step(1.0 / 60);
    }
    state.SetLabel(state.range(0) ? "flushed to disk" : "not flushed");
}
BENCHMARK(HundredAssignmentsInOneFrame)
    ->ArgName("flush")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A filled save file and its document as the store keeps it in memory, to time what the store
// does with one assignment without the store around it.
struct FilledDocument {
    Folder folder;
    std::filesystem::path file;
    Eng::SaveDocument document;

    FilledDocument() {
        {
            Eng::SaveStore store(Eng::SaveStoreOptions{folder.path, "SaveFile.json", false});
            Fill(store);
            store.Save("Level", 0);
            file = store.filePath();
        }
        std::string error;
        document.Parse(Eng::FileIO::ReadAll(file, error).value());
    }
    // The value to JSON and the entry's line.
    void AssignLevel(int value) {
        nlohmann::json json;
        Eng::SaveValueTraits<int>::Write(json, value);
        document.Set("Level", Eng::SaveTypeNames::NameOf(Eng::TypeKey::Of<int>(), "int"), std::move(json));
    }
};

// The same 100 assignments as the store wrote them before it had a writer thread: each one
// rewrote and flushed the whole file on the caller's thread.
void HundredAssignmentsEachWrittenAtOnce(benchmark::State& state) {
    FilledDocument filled;
    std::string error;
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            filled.AssignLevel(++value);
            Eng::FileIO::WriteAtomically(filled.file, filled.document.Text(), true, error);
        }
    }
    state.SetLabel("flushed to disk");
}
BENCHMARK(HundredAssignmentsEachWrittenAtOnce)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// What an assignment does before the file is written: the value to JSON, the entry's line,
// and the text of the whole file.
void SerialisationOfOneAssignment(benchmark::State& state) {
    FilledDocument filled;
    int value = 0;
    for (auto _ : state) {
        filled.AssignLevel(++value);
        benchmark::DoNotOptimize(filled.document.Text().data());
    }
}
BENCHMARK(SerialisationOfOneAssignment)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
