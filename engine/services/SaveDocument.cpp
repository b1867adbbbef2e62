/*
 * Holds a save file as a map from key to parsed value, with a ready-made line of text beside each
 * value. Parse fills both from a file, Set renews one entry, and Text joins the lines in key
 * order. The line and the value of an entry must change together, since lookups use the value and
 * the file gets the line.
 */
#include "engine/services/SaveDocument.h"

#include "engine/json/ParseJson.h"

namespace Eng {
namespace {

constexpr const char* kTypeField = "__type";
constexpr const char* kValueField = "value";

}  // namespace

std::string SaveDocument::EntryText(std::string_view key, const nlohmann::json& stored) {
    std::string text = "  ";
    // Dumping the key as a JSON string escapes quotes and backslashes in it.
    text += nlohmann::json(key).dump();
    text += ": ";
    text += stored.dump();
    return text;
}

// The text up to the value of EntryText for {"__type": typeName, "value": ...}.
std::string SaveDocument::TypedEntryPrefix(std::string_view key, std::string_view typeName) {
    // Key "Level" with type "int" gives "Level": {"__type":"int","value": after the indent; Set
    // adds the value and the closing brace.
    std::string text = "  ";
    text += nlohmann::json(key).dump();
    text += ": {\"";
    text += kTypeField;
    text += "\":";
    text += nlohmann::json(typeName).dump();
    text += ",\"";
    text += kValueField;
    text += "\":";
    return text;
}

bool SaveDocument::Parse(const std::string& text) {
    _entries.clear();
    std::string error;
    std::optional<nlohmann::json> document = ParseJson(text, error);
    if (!document || !document->is_object()) return false;
    for (auto& [key, item] : document->items()) {
        Entry entry;
        // The line must be made before the moves below, which take the value out of the item.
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
    return true;
}

void SaveDocument::Set(std::string_view key, std::string typeName, nlohmann::json value) {
    std::string valueText = value.dump();  // first: it throws on text that is not UTF-8
    auto it = _entries.find(key);
    if (it == _entries.end()) it = _entries.emplace(std::string(key), Entry{}).first;
    Entry& entry = it->second;
    // A key saved again with the same type keeps the start of its line.
    if (entry.valueAt == 0 || !entry.stored.wellFormed || entry.stored.typeName != typeName) {
        // Reached for a new key, for a line that came from a file, and when the type changes.
        entry.text = TypedEntryPrefix(key, typeName);
        entry.valueAt = entry.text.size();
    }
    // Cuts the line back to its prefix: when "Level" goes from 3 to 12, the ending 3} is dropped
    // and 12} is added.
    entry.text.resize(entry.valueAt);
    entry.text += valueText;
    entry.text += '}';
    entry.stored = StoredValue{std::move(typeName), std::move(value), true};
}

const StoredValue* SaveDocument::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second.stored;
}

// Returns a reference to a buffer that the next call rewrites, so a caller that needs the text
// longer must copy it.
const std::string& SaveDocument::Text() {
    _text.clear();
    _text += "{\n";
    bool first = true;
    for (const auto& [key, entry] : _entries) {
        if (!first) _text += ",\n";
        first = false;
        _text += entry.text;
    }
    _text += "\n}\n";
    return _text;
}

}  // namespace Eng
