#include "engine/services/SaveStore.h"

#include "engine/core/Debug.h"
#include "engine/services/FileIO.h"

namespace Eng {
namespace {

constexpr const char* kTypeField = "__type";
constexpr const char* kValueField = "value";

}  // namespace

SaveStore::SaveStore(SaveStoreOptions options)
    : _options(std::move(options)), _path(_options.folder / _options.fileName) {}

std::filesystem::path SaveStore::backupPath() const {
    std::filesystem::path path = _path;
    path += ".bak";
    return path;
}

std::string SaveStore::Where(const std::string& key) const {
    return "Key \"" + key + "\" in \"" + _path.string() + "\"";
}

std::string SaveStore::EntryText(const std::string& key, const nlohmann::json& stored) {
    std::string text = "  ";
    text += nlohmann::json(key).dump();
    text += ": ";
    text += stored.dump();
    return text;
}

void SaveStore::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    std::string error;
    std::optional<std::string> text = FileIO::ReadAll(_path, error);
    if (!text) {
        if (!error.empty()) {
            _writable = false;
            Debug::LogError("Save file \"" + _path.string() + "\" can't be read (" + error +
                            "); saving is off for this run so that it is not overwritten.");
        }
        return;
    }
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        std::string moveError;
        if (auto aside = FileIO::MoveAside(_path, ".corrupt", moveError)) {
            Debug::LogError("Save file \"" + _path.string() + "\" is not a valid JSON save file; it was kept as \"" +
                            aside->string() + "\" and saved values start from their defaults.");
        } else {
            _writable = false;
            Debug::LogError("Save file \"" + _path.string() + "\" is not a valid JSON save file and can't be moved aside (" +
                            moveError + "); saving is off for this run so that it is not overwritten.");
        }
        return;
    }
    for (auto& [key, item] : document.items()) {
        Entry entry;
        entry.text = EntryText(key, item);
        if (item.is_object() && item.contains(kTypeField) && item[kTypeField].is_string() &&
            item.contains(kValueField)) {
            entry.stored.typeName = item[kTypeField].get<std::string>();
            entry.stored.value = std::move(item[kValueField]);
        } else {
            // Kept as it is, so that rewriting the file does not lose it.
            entry.stored.wellFormed = false;
            entry.stored.value = std::move(item);
        }
        _entries.emplace(key, std::move(entry));
    }
}

bool SaveStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return _entries.find(key) != _entries.end();
}

const StoredValue* SaveStore::FindEntry(const std::string& key) {
    EnsureLoaded();
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second.stored;
}

void SaveStore::WriteEntry(const std::string& key, std::string typeName, nlohmann::json value) {
    EnsureLoaded();
    Entry& entry = _entries[key];
    nlohmann::json stored = nlohmann::json::object();
    stored[kTypeField] = typeName;
    stored[kValueField] = std::move(value);
    entry.text = EntryText(key, stored);
    entry.stored = StoredValue{std::move(typeName), std::move(stored[kValueField]), true};
    WriteFile();
}

void SaveStore::WriteFile() {
    if (!_writable) return;  // said once, when the file was read
    _buffer.clear();
    _buffer += "{\n";
    bool first = true;
    for (const auto& [key, entry] : _entries) {
        if (!first) _buffer += ",\n";
        first = false;
        _buffer += entry.text;
    }
    _buffer += "\n}\n";
    std::string error;
    if (!FileIO::WriteAtomically(_path, _buffer, _options.flushToDisk, error))
        Debug::LogError("Save file \"" + _path.string() + "\" could not be written: " + error);
}

bool SaveStore::Backup() {
    std::string error;
    std::optional<std::string> text = FileIO::ReadAll(_path, error);
    if (!text) {
        if (error.empty()) Debug::LogWarning("Save file \"" + _path.string() + "\" does not exist; no backup made.");
        else Debug::LogError("Save file \"" + _path.string() + "\" was not backed up: " + error);
        return false;
    }
    if (!FileIO::WriteAtomically(backupPath(), *text, _options.flushToDisk, error)) {
        Debug::LogError("Save file \"" + _path.string() + "\" was not backed up: " + error);
        return false;
    }
    return true;
}

}  // namespace Eng
