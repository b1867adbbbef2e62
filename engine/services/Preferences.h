#pragma once

#include "engine/services/SaveStore.h"

namespace Eng {

// Small integer settings of the player's machine, kept apart from the save file
// ("Preferences.json" in the data folder), with the same atomic writes.
class Preferences {
public:
    explicit Preferences(const std::filesystem::path& folder, bool flushToDisk = true);

    // `defaultValue` when the key is absent or does not hold an int (the latter is logged).
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key);

private:
    SaveStore _store;
};

}  // namespace Eng
