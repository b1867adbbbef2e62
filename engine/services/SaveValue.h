#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeKey.h"
#include "engine/services/DateTime.h"

namespace Eng {

// A stored value that does not have the shape its type needs.
class SaveValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored number beyond the range of its type (a double too large for a float). The readers of
// whole keys and of record fields log it and keep the default rather than fail.
class SaveValueOutOfRange : public SaveValueError {
public:
    using SaveValueError::SaveValueError;
};

// Names that stored values carry. The program may give some types fixed names (aliases);
// every naming and every resolution asks those first and falls back on the store's own names.
class ISaveTypeAliases {
public:
    virtual ~ISaveTypeAliases() = default;
    virtual bool TryGetAliasTypeString(TypeKey type, std::string& name) = 0;
    virtual bool TryGetAliasType(std::string_view name, TypeKey& type) = 0;
};

class SaveTypeNames {
public:
    // The program's alias registry; none by default. Not owned.
    static void SetAliases(ISaveTypeAliases* aliases);
    static ISaveTypeAliases* Aliases();
    // The name written with a value of `type`.
    static std::string NameOf(TypeKey type, std::string_view ownName);
    // Whether a value stored under `storedName` is a value of `type`.
    static bool Matches(std::string_view storedName, TypeKey type, std::string_view ownName);
};

class SaveFieldVisitor;

// How one type is written into and read back from a save file. Read throws SaveValueError
// when the stored value has the wrong shape.
template <class T>
struct SaveValueTraits;

template <class T>
concept SaveValue = requires(const nlohmann::json& j, nlohmann::json& out, const T& v) {
    { SaveValueTraits<T>::Name() } -> std::convertible_to<std::string>;
    SaveValueTraits<T>::Write(out, v);
    { SaveValueTraits<T>::Read(j) } -> std::same_as<T>;
};

namespace detail {

template <class T>
T ReadInteger(const nlohmann::json& j, const char* name) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
    }
    throw SaveValueError(std::string("expected ") + name + ", found " + j.dump());
}

template <class T>
T ReadNumber(const nlohmann::json& j, const char* name) {
    if (!j.is_number()) throw SaveValueError(std::string("expected ") + name + ", found " + j.dump());
    if constexpr (std::is_same_v<T, float>) {
        // Converting it would give infinity (or undefined behaviour).
        const double wide = j.get<double>();
        if (std::fabs(wide) > std::numeric_limits<float>::max())
            throw SaveValueOutOfRange(j.dump() + " is beyond the range of " + name);
        return static_cast<float>(wide);
    } else {
        return j.get<T>();
    }
}

// Logs that the saved field `name` was out of range and keeps its default.
void LogFieldKeepsDefault(const char* name, const SaveValueOutOfRange& error);

}  // namespace detail

template <>
struct SaveValueTraits<bool> {
    static std::string Name() { return "bool"; }
    static void Write(nlohmann::json& j, bool v) { j = v; }
    static bool Read(const nlohmann::json& j) {
        if (!j.is_boolean()) throw SaveValueError("expected bool, found " + j.dump());
        return j.get<bool>();
    }
};

template <>
struct SaveValueTraits<int> {
    static std::string Name() { return "int"; }
    static void Write(nlohmann::json& j, int v) { j = v; }
    static int Read(const nlohmann::json& j) { return detail::ReadInteger<int>(j, "int"); }
};

template <>
struct SaveValueTraits<std::int64_t> {
    static std::string Name() { return "long"; }
    static void Write(nlohmann::json& j, std::int64_t v) { j = v; }
    static std::int64_t Read(const nlohmann::json& j) { return detail::ReadInteger<std::int64_t>(j, "long"); }
};

template <>
struct SaveValueTraits<float> {
    static std::string Name() { return "float"; }
    static void Write(nlohmann::json& j, float v) { j = v; }
    static float Read(const nlohmann::json& j) { return detail::ReadNumber<float>(j, "float"); }
};

template <>
struct SaveValueTraits<double> {
    static std::string Name() { return "double"; }
    static void Write(nlohmann::json& j, double v) { j = v; }
    static double Read(const nlohmann::json& j) { return detail::ReadNumber<double>(j, "double"); }
};

template <>
struct SaveValueTraits<std::string> {
    static std::string Name() { return "string"; }
    static void Write(nlohmann::json& j, const std::string& v) { j = v; }
    static std::string Read(const nlohmann::json& j) {
        if (!j.is_string()) throw SaveValueError("expected string, found " + j.dump());
        return j.get<std::string>();
    }
};

template <>
struct SaveValueTraits<DateTime> {
    static std::string Name() { return "DateTime"; }
    static void Write(nlohmann::json& j, const DateTime& v) { j = v.ToIsoString(); }
    static DateTime Read(const nlohmann::json& j) {
        if (j.is_string())
            if (auto date = DateTime::ParseIso(j.get_ref<const std::string&>())) return *date;
        throw SaveValueError("expected DateTime, found " + j.dump());
    }
};

template <SaveValue T>
struct SaveValueTraits<std::vector<T>> {
    static std::string Name() { return "List<" + SaveValueTraits<T>::Name() + ">"; }
    static void Write(nlohmann::json& j, const std::vector<T>& v) {
        j = nlohmann::json::array();
        for (const T& item : v) SaveValueTraits<T>::Write(j.emplace_back(), item);
    }
    static std::vector<T> Read(const nlohmann::json& j) {
        if (!j.is_array()) throw SaveValueError("expected a list, found " + j.dump());
        std::vector<T> v;
        v.reserve(j.size());
        for (const auto& item : j) v.push_back(SaveValueTraits<T>::Read(item));
        return v;
    }
};

template <SaveValue T>
struct SaveValueTraits<std::map<std::string, T>> {
    static std::string Name() { return "Dictionary<string," + SaveValueTraits<T>::Name() + ">"; }
    static void Write(nlohmann::json& j, const std::map<std::string, T>& v) {
        j = nlohmann::json::object();
        for (const auto& [key, item] : v) SaveValueTraits<T>::Write(j[key], item);
    }
    static std::map<std::string, T> Read(const nlohmann::json& j) {
        if (!j.is_object()) throw SaveValueError("expected a dictionary, found " + j.dump());
        std::map<std::string, T> v;
        for (const auto& [key, item] : j.items()) v.emplace(key, SaveValueTraits<T>::Read(item));
        return v;
    }
};

// An absent list or map is stored as null.
template <SaveValue T>
struct SaveValueTraits<std::optional<T>> {
    static std::string Name() { return SaveValueTraits<T>::Name(); }
    static void Write(nlohmann::json& j, const std::optional<T>& v) {
        if (v) SaveValueTraits<T>::Write(j, *v);
        else j = nullptr;
    }
    static std::optional<T> Read(const nlohmann::json& j) {
        if (j.is_null()) return std::nullopt;
        return SaveValueTraits<T>::Read(j);
    }
};

// A value of any stored type together with its type name, for maps whose values differ in type.
class SaveTypedValue {
public:
    SaveTypedValue() = default;

    template <SaveValue T>
    static SaveTypedValue From(const T& value) {
        SaveTypedValue typed;
        typed._typeName = SaveTypeNames::NameOf(TypeKeyOf<T>(), SaveValueTraits<T>::Name());
        SaveValueTraits<T>::Write(typed._value, value);
        return typed;
    }

    // False when the value is of another type (or unreadable as T).
    template <SaveValue T>
    bool TryGet(T& out) const {
        if (!SaveTypeNames::Matches(_typeName, TypeKeyOf<T>(), SaveValueTraits<T>::Name())) return false;
        try {
            out = SaveValueTraits<T>::Read(_value);
            return true;
        } catch (const SaveValueError&) {
            return false;
        }
    }

    const std::string& typeName() const { return _typeName; }
    const nlohmann::json& json() const { return _value; }
    bool operator==(const SaveTypedValue&) const = default;

    // Type used to ask the alias registry about T; a record shared by pointer is named as the record.
    template <class T>
    static TypeKey TypeKeyOf();

private:
    friend struct SaveValueTraits<SaveTypedValue>;
    std::string _typeName;
    nlohmann::json _value;
};

template <class T>
struct SaveRecordPointer : std::false_type {};
template <class R>
struct SaveRecordPointer<std::shared_ptr<R>> : std::true_type {
    using Record = R;
};

template <class T>
TypeKey SaveTypedValue::TypeKeyOf() {
    if constexpr (SaveRecordPointer<T>::value) return TypeKey::Of<typename SaveRecordPointer<T>::Record>();
    else return TypeKey::Of<T>();
}

template <>
struct SaveValueTraits<SaveTypedValue> {
    static std::string Name() { return "object"; }
    static void Write(nlohmann::json& j, const SaveTypedValue& v) {
        j = nlohmann::json::object();
        j["__type"] = v._typeName;
        j["value"] = v._value;
    }
    static SaveTypedValue Read(const nlohmann::json& j) {
        if (!j.is_object() || !j.contains("__type") || !j["__type"].is_string() || !j.contains("value"))
            throw SaveValueError("expected a typed value, found " + j.dump());
        SaveTypedValue v;
        v._typeName = j["__type"].get<std::string>();
        v._value = j["value"];
        return v;
    }
};

// Records list their stored fields once, in `void SaveFields(Eng::SaveFieldVisitor&)`; the same
// list writes and reads them. A field missing from the file, or holding a number beyond its type's
// range (logged), keeps the record's own default.
class SaveFieldVisitor {
public:
    static SaveFieldVisitor Writer(nlohmann::json& out) { return SaveFieldVisitor(&out, nullptr); }
    static SaveFieldVisitor Reader(const nlohmann::json& in) { return SaveFieldVisitor(nullptr, &in); }

    template <SaveValue T>
    void Field(const char* name, T& field) {
        if (_out) {
            SaveValueTraits<T>::Write((*_out)[name], field);
            return;
        }
        const auto it = _in->find(name);
        if (it == _in->end()) return;
        try {
            field = SaveValueTraits<T>::Read(*it);
        } catch (const SaveValueOutOfRange& e) {
            detail::LogFieldKeepsDefault(name, e);
        } catch (const SaveValueError& e) {
            throw SaveValueError(std::string("field ") + name + ": " + e.what());
        }
    }

private:
    SaveFieldVisitor(nlohmann::json* out, const nlohmann::json* in) : _out(out), _in(in) {}
    nlohmann::json* _out;
    const nlohmann::json* _in;
};

template <class R>
concept SaveRecord = std::is_default_constructible_v<R> && requires(R& r, SaveFieldVisitor& v) { r.SaveFields(v); };

// Records are shared objects (the property, its owner and listeners hold the same one).
template <SaveRecord R>
struct SaveValueTraits<std::shared_ptr<R>> {
    static std::string Name() { return std::string(TypeKey::Of<R>().Name()); }
    static void Write(nlohmann::json& j, const std::shared_ptr<R>& record) {
        if (!record) {
            j = nullptr;
            return;
        }
        j = nlohmann::json::object();
        SaveFieldVisitor visitor = SaveFieldVisitor::Writer(j);
        record->SaveFields(visitor);
    }
    static std::shared_ptr<R> Read(const nlohmann::json& j) {
        if (j.is_null()) return nullptr;
        if (!j.is_object()) throw SaveValueError("expected a record, found " + j.dump());
        auto record = std::make_shared<R>();
        SaveFieldVisitor visitor = SaveFieldVisitor::Reader(j);
        record->SaveFields(visitor);
        return record;
    }
};

}  // namespace Eng
