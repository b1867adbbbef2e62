/*
 * Reads and writes ints through a save store of its own.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Debug.h"

namespace Eng {

Preferences::Preferences(const std::filesystem::path& folder, bool flushToDisk)
    : _store(SaveStoreOptions{folder, "Preferences.json", flushToDisk}) {}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    // The store's exception ends here as a log line and the default, so callers of GetInt need not
    // catch it.
    try {
        return _store.Load<int>(key, defaultValue);
    } catch (const SaveStoreError& e) {
        Debug::LogError(e.what());
        return defaultValue;
    }
}

void Preferences::SetInt(std::string_view key, int value) { _store.Save(key, value); }

bool Preferences::HasKey(std::string_view key) { return _store.HasKey(key); }

}  // namespace Eng
