#include "engine/services/SaveDocument.h"

namespace Eng {
namespace {

constexpr const char* kTypeField = "__type";
constexpr const char* kValueField = "value";

}  // namespace

std::string SaveDocument::EntryText(std::string_view key, const nlohmann::json& stored) {
    std::string text = "  ";
    text += nlohmann::json(std::string(key)).dump();
    text += ": ";
    text += stored.dump();
    return text;
}

bool SaveDocument::Parse(const std::string& text) {
    _entries.clear();
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return false;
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
    return true;
}

void SaveDocument::Set(std::string_view key, std::string typeName, nlohmann::json value) {
    nlohmann::json stored = nlohmann::json::object();
    stored[kTypeField] = typeName;
    stored[kValueField] = std::move(value);
    auto it = _entries.find(key);
    if (it == _entries.end()) it = _entries.emplace(std::string(key), Entry{}).first;
    Entry& entry = it->second;
    entry.text = EntryText(key, stored);
    entry.stored = StoredValue{std::move(typeName), std::move(stored[kValueField]), true};
}

const StoredValue* SaveDocument::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second.stored;
}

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
