// The save store over arbitrary file bytes: typed reads of the game's keys and of every key the
// file holds, then writes, which a second store must read back. A stored value of the wrong type is
// a SaveStoreError, which callers handle; anything else that escapes, crashes or trips a
// sanitizer is a finding.
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/services/SaveStore.h"
#include "fuzz/FuzzSupport.h"
#include "game_framework/saves/FrameworkSaveData.h"

namespace {

template <class T>
void Read(Eng::SaveStore& store, const std::string& key) {
    try {
        (void)store.Load<T>(key, T{});
    } catch (const Eng::SaveStoreError&) {
    }
}

void ReadEveryType(Eng::SaveStore& store, const std::string& key) {
    (void)store.HasKey(key);
    Read<int>(store, key);
    Read<std::int64_t>(store, key);
    Read<bool>(store, key);
    Read<float>(store, key);
    Read<double>(store, key);
    Read<std::string>(store, key);
    Read<Eng::DateTime>(store, key);
    Read<std::vector<int>>(store, key);
    Read<std::vector<float>>(store, key);
    Read<std::map<std::string, int>>(store, key);
    Read<std::optional<std::vector<std::string>>>(store, key);
    Read<Eng::SaveTypedValue>(store, key);
    Read<std::map<std::string, Eng::SaveTypedValue>>(store, key);
    Read<std::shared_ptr<OrvikCore::Game::UpgradePropertyInternalSaveData>>(store, key);
    Read<std::shared_ptr<OrvikCore::Game::BoostersInternalSaveData>>(store, key);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Eng::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ClearScratch();
    const std::string_view text = Fuzz::Text(data, size);
    std::ofstream(Fuzz::ScratchFolder() / "SaveFile.json", std::ios::binary) << text;

    std::vector<std::string> keys = {"Level",       "LevelPrevPlayed", "SoftCurrencyAmount", "LastRunAppVersion",
                                     "BonusLevels", "BoostersSaveData"};
    // The keys the file holds, as far as it is JSON.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object())
        for (const auto& item : parsed.items())
            if (keys.size() < 32) keys.push_back(item.key());

    // One key of the file (or of the game) is overwritten; "Fuzz" is new.
    const std::string& overwritten = keys.back() == "Fuzz" ? keys.front() : keys.back();
    const Eng::SaveStoreOptions options{Fuzz::ScratchFolder(), "SaveFile.json", false};
    {
        Eng::SaveStore store(options);
        for (const std::string& key : keys) ReadEveryType(store, key);
        store.Save("Fuzz", 42);
        store.Save(overwritten, std::string("written"));
        (void)store.Backup();
    }
    Eng::SaveStore again(options);
    if (again.Load("Fuzz", 0) != 42 || again.Load<std::string>(overwritten, "") != "written") __builtin_trap();
    return 0;
}
