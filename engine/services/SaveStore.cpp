/*
 * Loads the save document on first use, changes it in memory and passes its whole text to a
 * background writer. A save marks the document as pending; it is handed over at once or, when the
 * store is tied to an engine's frames, at the end of the frame, so several saves in a frame need
 * one write. Flush also waits for the writer. If an existing file can be neither used nor moved
 * aside, the store goes on in memory but writes nothing.
 */
#include "engine/services/SaveStore.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/BackgroundFileWriter.h"
#include "engine/services/FileIO.h"

namespace Eng {

// Hands the frame's saves to the writer at the end of each frame.
class SaveStore::FramePacer final : public EngineSystem {
public:
    explicit FramePacer(SaveStore& store) : _store(store) {}

    void EndOfFrame() override {
        // The host may end the process once the frame is over.
        if (Application::quitRequested()) _store.Flush();
        else _store.WritePending();
    }
    void OnSceneUnloaded(Scene&) override { _store.WritePending(); }

private:
    SaveStore& _store;
};

SaveStore::SaveStore(SaveStoreOptions options)
    : _options(std::move(options)), _path(_options.folder / _options.fileName) {}

SaveStore::~SaveStore() {
    // The pacer refers to this store, so it goes first; the flush then hands over what is still
    // pending and waits for it.
    _pacer.reset();
    Flush();
}

void SaveStore::KeepToFramesOf(Engine& engine) {
    _pacer = std::make_unique<FramePacer>(*this);
    engine.AddSystem(*_pacer);
}

// A pacer without an engine does not count, so saves are then written at once instead of waiting
// for an end of frame.
bool SaveStore::keepsToFrames() const { return _pacer && _pacer->engine(); }

std::filesystem::path SaveStore::backupPath() const {
    std::filesystem::path path = _path;
    // This appends to the file name without a separator: "Save.json" becomes "Save.json.bak".
    path += ".bak";
    return path;
}

std::string SaveStore::Where(std::string_view key) const {
    return "Key \"" + std::string(key) + "\" in \"" + _path.string() + "\"";
}

void SaveStore::EnsureLoaded() {
    if (_loaded) return;
    // Set before the read, so that a failed load is not tried, and logged, again at each access.
    _loaded = true;
    std::string error;
    const std::optional<std::string> text = FileIO::ReadAll(_path, error);
    if (!text) {
        // No text and no error means that there is no file yet: the store starts empty and stays
        // writable.
        if (!error.empty()) {
            _writable = false;
            Debug::LogError("Save file \"" + _path.string() + "\" can't be read (" + error +
                            "); saving is off for this run so that it is not overwritten.");
        }
        return;
    }
    if (_document.Parse(*text)) return;
    std::string moveError;
    // Once the bad file is moved, its path is free and saving can go on from the empty document
    // that Parse left.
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
    // Also true for an entry that is not a typed value, since Parse keeps those.
    return _document.Find(key) != nullptr;
}

const StoredValue* SaveStore::FindEntry(std::string_view key) {
    EnsureLoaded();
    return _document.Find(key);
}

void SaveStore::WriteEntry(std::string_view key, std::string typeName, nlohmann::json value) {
    EnsureLoaded();
    _document.Set(key, std::move(typeName), std::move(value));
    // Marked only after Set has returned: if it throws on text that is not UTF-8, no write is
    // asked for.
    _pending = true;
    if (!keepsToFrames()) WritePending();
}

void SaveStore::WritePending() {
    // Comes before the early return, so that errors of earlier writes are logged even when nothing
    // new is pending.
    ReportWriteErrors();
    if (!_pending) return;
    _pending = false;
    if (!_writable) return;  // said once, when the file was read
    // Created with the first write, so a store that is only read has no writer.
    if (!_writer) _writer = std::make_unique<BackgroundFileWriter>(_path, _options.flushToDisk);
    _writer->Write(_document.Text());
}

void SaveStore::Flush() {
    WritePending();
    if (!_writer) return;
    _writer->Wait();
    // WritePending reported before the wait; this second call catches errors of the write that has
    // just finished.
    ReportWriteErrors();
}

void SaveStore::ReportWriteErrors() {
    if (!_writer || !_writer->hasErrors()) return;
    for (const std::string& error : _writer->TakeErrors())
        Debug::LogError("Save file \"" + _path.string() + "\" could not be written: " + error);
}

bool SaveStore::Backup() {
    // The copy is taken from the file and not from memory, so pending saves must reach the file
    // first.
    Flush();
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
