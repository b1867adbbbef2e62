#include "engine/services/SaveStore.h"

#include "engine/core/Debug.h"
#include "engine/services/FileIO.h"

namespace Eng {

SaveStore::SaveStore(SaveStoreOptions options)
    : _options(std::move(options)), _path(_options.folder / _options.fileName) {}

std::filesystem::path SaveStore::backupPath() const {
    std::filesystem::path path = _path;
    path += ".bak";
    return path;
}

std::string SaveStore::Where(std::string_view key) const {
    return "Key \"" + std::string(key) + "\" in \"" + _path.string() + "\"";
}

void SaveStore::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    std::string error;
    const std::optional<std::string> text = FileIO::ReadAll(_path, error);
    if (!text) {
        if (!error.empty()) {
            _writable = false;
            Debug::LogError("Save file \"" + _path.string() + "\" can't be read (" + error +
                            "); saving is off for this run so that it is not overwritten.");
        }
        return;
    }
    if (_document.Parse(*text)) return;
    std::string moveError;
    if (auto aside = FileIO::MoveAside(_path, ".corrupt", moveError)) {
        Debug::LogError("Save file \"" + _path.string() + "\" is not a valid JSON save file; it was kept as \"" +
                        aside->string() + "\" and saved values start from their defaults.");
    } else {
        _writable = false;
        Debug::LogError("Save file \"" + _path.string() +
                        "\" is not a valid JSON save file and can't be moved aside (" + moveError +
                        "); saving is off for this run so that it is not overwritten.");
    }
}

bool SaveStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return _document.Find(key) != nullptr;
}

const StoredValue* SaveStore::FindEntry(std::string_view key) {
    EnsureLoaded();
    return _document.Find(key);
}

void SaveStore::WriteEntry(std::string_view key, std::string typeName, nlohmann::json value) {
    EnsureLoaded();
    _document.Set(key, std::move(typeName), std::move(value));
    WriteFile();
}

void SaveStore::WriteFile() {
    if (!_writable) return;  // said once, when the file was read
    std::string error;
    if (!FileIO::WriteAtomically(_path, _document.Text(), _options.flushToDisk, error))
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
