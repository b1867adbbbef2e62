#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/services/SaveDocument.h"

namespace Eng {

class BackgroundFileWriter;
class Engine;

// A load that cannot give back a value of the asked type (wrong stored type, bad shape).
class SaveStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value save store: typed values by key in one default file, and a backup of that file.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    // Takes effect at once (a Load sees it); the store writes it to disk soon, without waiting for
    // the disk. Text that is not UTF-8 is a programming error (nlohmann::json::type_error).
    template <SaveValue T>
    void Save(std::string_view key, const T& value) {
        nlohmann::json json;
        SaveValueTraits<T>::Write(json, value);
        WriteEntry(key, SaveTypeNames::NameOf(SaveTypedValue::TypeKeyOf<T>(), SaveValueTraits<T>::Name()),
                   std::move(json));
    }

    // The value under `key`, or `defaultValue` when the key is absent or holds a number beyond the
    // range of T (logged). Throws SaveStoreError when the key holds something that is not a T.
    template <SaveValue T>
    T Load(std::string_view key, const T& defaultValue) {
        const StoredValue* stored = FindEntry(key);
        if (!stored) return defaultValue;
        const std::string wanted = SaveValueTraits<T>::Name();
        if (!stored->wellFormed) throw SaveStoreError(Where(key) + " is not a stored value.");
        if (!SaveTypeNames::Matches(stored->typeName, SaveTypedValue::TypeKeyOf<T>(), wanted))
            throw SaveStoreError(Where(key) + " holds a value of type \"" + stored->typeName + "\", not \"" +
                                 SaveTypeNames::NameOf(SaveTypedValue::TypeKeyOf<T>(), wanted) + "\".");
        try {
            return SaveValueTraits<T>::Read(stored->value);
        } catch (const SaveValueOutOfRange& e) {
            Debug::LogWarning(Where(key) + " can't be read as \"" + wanted + "\": " + e.what() + "; the default is used.");
            return defaultValue;
        } catch (const SaveValueError& e) {
            throw SaveStoreError(Where(key) + " can't be read as \"" + wanted + "\": " + e.what());
        }
    }

    virtual bool HasKey(std::string_view key) = 0;
    // Copies the default file, with every value saved so far, beside itself; false when there was
    // nothing to copy or it failed.
    virtual bool Backup() = 0;
    // Starts writing what was saved and is not on disk yet, without waiting for it.
    virtual void WritePending() = 0;
    // Writes what was saved and is not on disk yet, and returns once it is there.
    virtual void Flush() = 0;

protected:
    virtual void WriteEntry(std::string_view key, std::string typeName, nlohmann::json value) = 0;
    // None when the key is absent.
    virtual const StoredValue* FindEntry(std::string_view key) = 0;
    // "Key \"k\" in \"file\"", for error texts.
    virtual std::string Where(std::string_view key) const = 0;
};

struct SaveStoreOptions {
    std::filesystem::path folder;
    std::string fileName = "SaveFile.json";
    // Off only to measure what the flush costs: every write is then atomic against a crash of
    // the process but not against power loss.
    bool flushToDisk = true;
};

// The store as one JSON file in the player's data folder (see SaveDocument). The file is read at
// the first access; a file that is not valid JSON (or nests too deep) is moved aside (".corrupt")
// before anything is written, and the values start from their defaults.
//
// Values live in memory, so a load sees a save at once. The file is written by a thread of the
// store's own, each time whole and atomically, so a crash at any moment leaves the old file or the
// new one. Saves are handed to it at once, or, once the store keeps to an engine's frames, together
// at the end of the frame: at most one write per frame, however many saves it made.
class SaveStore final : public ISaveStore {
public:
    explicit SaveStore(SaveStoreOptions options);
    // Writes what is pending and waits for it.
    ~SaveStore() override;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // From now on the saves of a frame of `engine` are written once it ends; a scene that unloads
    // writes what is pending at once, and at the end of a frame in which the game asked to quit the
    // store waits until it is on disk. Back to writing each save at once when the engine dies.
    void KeepToFramesOf(Engine& engine);

    bool HasKey(std::string_view key) override;
    bool Backup() override;
    void WritePending() override;
    void Flush() override;

    const std::filesystem::path& filePath() const { return _path; }
    std::filesystem::path backupPath() const;

protected:
    void WriteEntry(std::string_view key, std::string typeName, nlohmann::json value) override;
    const StoredValue* FindEntry(std::string_view key) override;
    std::string Where(std::string_view key) const override;

private:
    class FramePacer;

    void EnsureLoaded();
    bool keepsToFrames() const;
    void ReportWriteErrors();

    SaveStoreOptions _options;
    std::filesystem::path _path;
    SaveDocument _document;
    bool _loaded = false;
    // Off when the file on disk could neither be read nor moved aside, so that it is not lost.
    bool _writable = true;
    // Saved since the text was last handed to the writer.
    bool _pending = false;
    std::unique_ptr<FramePacer> _pacer;
    std::unique_ptr<BackgroundFileWriter> _writer;  // made at the first write
};

}  // namespace Eng
