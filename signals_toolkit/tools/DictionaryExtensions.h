#pragma once

#include <utility>
#include <vector>

namespace OrvikCore::Tools {

// Shortcuts over map types (std::map, std::unordered_map, or any with the same interface).
struct DictionaryExtensions {
    // The key's list, stored empty first when the key is missing.
    template <class Map, class Key>
    static auto& GetList(Map& dictionary, const Key& key) {
        return dictionary.try_emplace(key).first->second;
    }

    template <class Map, class Key, class Value>
    static void AddToList(Map& dictionary, const Key& key, Value&& value) {
        GetList(dictionary, key).push_back(std::forward<Value>(value));
    }

    // Adds the entry, or overwrites the value when the key exists.
    template <class Map, class Key, class Value>
    static void Set(Map& dictionary, const Key& key, Value&& value) {
        dictionary.insert_or_assign(key, std::forward<Value>(value));
    }

    // Removes every entry whose value equals value; the keys are collected first.
    template <class Map, class Value>
    static void RemoveAllByValue(Map& dictionary, const Value& value) {
        std::vector<typename Map::key_type> keys;
        for (const auto& [key, v] : dictionary) {
            if (v == value) keys.push_back(key);
        }
        for (const auto& key : keys) dictionary.erase(key);
    }

    // True for the empty pair, which a first-or-default search returns when nothing matches.
    template <class Key, class Value>
    static bool IsNull(const std::pair<Key, Value>& pair) {
        return pair.first == Key{} && pair.second == Value{};
    }
};

}  // namespace OrvikCore::Tools
