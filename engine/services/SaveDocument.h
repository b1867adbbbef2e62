#pragma once

#include "engine/services/SaveValue.h"

#include <map>
#include <string>

namespace Eng {

// What a key holds in a save file: the stored type name and the value.
struct StoredValue {
    std::string typeName;
    nlohmann::json value;
    // False when the file holds something under the key that is not a typed value.
    bool wellFormed = true;
};

// The contents of a save file in memory:
//   { "Level": {"__type": "int", "value": 3}, ... }
// Each entry keeps its own line of text, so that writing the file after one change serialises
// that entry alone and joins the rest.
class SaveDocument {
public:
    // False when `text` is not a JSON object (or nests too deep, see ParseJson); the document is
    // then empty.
    bool Parse(const std::string& text);

    void Set(std::string_view key, std::string typeName, nlohmann::json value);
    const StoredValue* Find(std::string_view key) const;
    std::size_t size() const { return _entries.size(); }

    // The file text for the current entries.
    const std::string& Text();

private:
    struct Entry {
        StoredValue stored;
        std::string text;
        // Where the value starts in `text` when Set wrote it; 0 for a line read from a file.
        std::size_t valueAt = 0;
    };
    static std::string EntryText(std::string_view key, const nlohmann::json& stored);
    static std::string TypedEntryPrefix(std::string_view key, std::string_view typeName);

    std::map<std::string, Entry, std::less<>> _entries;
    std::string _text;
};

}  // namespace Eng
