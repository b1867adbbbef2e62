#pragma once

#include "engine/services/SaveDocument.h"

#include <filesystem>
#include <string>

namespace Eng {

// A load that cannot give back a value of the asked type (wrong stored type, bad shape).
class SaveStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key-value save store: typed values by key in one default file, and a backup of that file.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    // Writes at once.
    template <SaveValue T>
    void Save(std::string_view key, const T& value) {
        nlohmann::json json;
        SaveValueTraits<T>::Write(json, value);
        WriteEntry(key, SaveTypeNames::NameOf(SaveTypedValue::TypeKeyOf<T>(), SaveValueTraits<T>::Name()),
                   std::move(json));
    }

    // The value under `key`, or `defaultValue` when the key is absent. Throws SaveStoreError
    // when the key holds something that is not a T.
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
        } catch (const SaveValueError& e) {
            throw SaveStoreError(Where(key) + " can't be read as \"" + wanted + "\": " + e.what());
        }
    }

    virtual bool HasKey(std::string_view key) = 0;
    // Copies the default file beside itself; false when there was nothing to copy or it failed.
    virtual bool Backup() = 0;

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

// The store as one JSON file in the player's data folder (see SaveDocument). The file is read at the first access. Every write replaces the whole file atomically. A file
// that is not valid JSON is moved aside (".corrupt") before anything is written, and the
// values start from their defaults.
class SaveStore final : public ISaveStore {
public:
    explicit SaveStore(SaveStoreOptions options);

    bool HasKey(std::string_view key) override;
    bool Backup() override;

    const std::filesystem::path& filePath() const { return _path; }
    std::filesystem::path backupPath() const;

protected:
    void WriteEntry(std::string_view key, std::string typeName, nlohmann::json value) override;
    const StoredValue* FindEntry(std::string_view key) override;
    std::string Where(std::string_view key) const override;

private:
    void EnsureLoaded();
    void WriteFile();

    SaveStoreOptions _options;
    std::filesystem::path _path;
    SaveDocument _document;
    bool _loaded = false;
    // Off when the file on disk could neither be read nor moved aside, so that it is not lost.
    bool _writable = true;
};

}  // namespace Eng
