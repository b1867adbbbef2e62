/*
 * Provides sample data types whose Fields methods hand each member, with its name, to whatever
 * visitor is passed in. KindsSettings holds Entry by value and in a vector, and reaches Booster
 * through a shared pointer. Defaulted comparison lets a test check a whole object at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// A class with a field of every kind, shared by the loading and cloning tests.
namespace DataTest {

// Fast is 5 rather than 1, so an enumerator's value and its position in the list differ.
enum class Speed { Slow, Fast = 5 };
ENG_ENUM_NAMES(Speed, Slow, Fast)

enum class Unnamed { Zero, One };

struct Entry {
    std::string id = "none";
    Eng::Vector2 offset{0, 1};
    void Fields(Eng::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("offset", offset);
    }
    bool operator==(const Entry&) const = default;
};

struct Booster {
    int amount = 1;
    void Fields(Eng::FieldVisitor& v) { v.Field("amount", amount); }
};

struct KindsSettings {
    bool flag = false;
    int count = 7;
    std::int64_t big = 0;
    float ratio = 0.5f;
    double money = 2.5;
    std::string label = "default";
    Eng::Vector2 v2;
    Eng::Vector2Int cell;
    Eng::Vector3 v3;
    Eng::Vector4 v4;
    Eng::Quaternion rotation;
    Eng::Color tint;
    Eng::AssetRef level;
    Speed speed = Speed::Slow;
    Unnamed unnamed = Unnamed::Zero;
    Entry entry;
    std::vector<Entry> entries;
    // The non-empty default shows whether new contents replace the list or are appended to it.
    std::vector<int> numbers{9};
    std::vector<bool> switches;
    std::vector<std::vector<float>> grid;
    std::shared_ptr<Booster> booster;

    // A member added above must be listed here too; otherwise visitors skip it while operator==
    // still compares it.
    void Fields(Eng::FieldVisitor& v) {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("big", big);
        v.Field("ratio", ratio);
        v.Field("money", money);
        v.Field("label", label);
        v.Field("v2", v2);
        v.Field("cell", cell);
        v.Field("v3", v3);
        v.Field("v4", v4);
        v.Field("rotation", rotation);
        v.Field("tint", tint);
        v.Field("level", level);
        v.Field("speed", speed);
        v.Field("unnamed", unnamed);
        v.Field("entry", entry);
        v.Field("entries", entries);
        v.Field("numbers", numbers);
        v.Field("switches", switches);
        v.Field("grid", grid);
        v.Field("booster", booster);
    }
    // Compares booster by address, not by amount: two objects are equal only if they hold the same
    // Booster or both hold none.
    bool operator==(const KindsSettings&) const = default;
};

}  // namespace DataTest
