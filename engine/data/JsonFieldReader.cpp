/*
 * Turns JSON members into field values, with one Visit overload for each kind of field. A Visit
 * holds an Entered, which finds the node in the innermost frame or takes the pending list element,
 * and keeps the path in step while the value is checked and stored. Structs push a frame of their
 * own and lists hand over their elements one at a time, so nested data recurses through the same
 * overloads. The first failure fixes the error path and text and makes Enter return null from then
 * on, which turns the remaining visits into no-ops.
 */
#include "engine/data/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Eng {

using nlohmann::json;

// Keeps a field's name on the error path while its value is read.
class JsonFieldReader::Entered {
public:
    // A null node means that the field is absent or that the reader has already failed; in both
    // cases the Visit returns without touching the value.
    Entered(JsonFieldReader& reader, std::string_view name) : _reader(reader), _node(reader.Enter(name)) {}
    ~Entered() {
        // Enter puts a name on the path only when it returns a node, so after a null there is
        // nothing to pop.
        if (_node) _reader.Leave();
    }
    // A copy would run Leave a second time and take an enclosing field's name off the path.
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
    const json* operator->() const { return _node; }
    const json& operator*() const { return *_node; }
    explicit operator bool() const { return _node != nullptr; }

private:
    JsonFieldReader& _reader;
    const json* _node;
};

std::string JsonFieldReader::Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        default: break;
    }
    std::string text = value.dump();
    // Longer text is cut to 40 bytes plus three dots, which keeps a long string from flooding the
    // error message.
    constexpr std::size_t kMax = 40;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

const json* JsonFieldReader::Enter(std::string_view name) {
    if (_failed) return nullptr;
    if (name.empty()) {
        // The exchange clears the pending element as it hands it over, so a second unnamed visit
        // gets null instead of the same value again.
        const json* element = std::exchange(_element, nullptr);
        return element;  // the list already put the index on the path
    }
    Frame& frame = _frames.back();
    // Marks the name as declared, for PopObject to compare the members with. Only a view is kept,
    // so the name's characters must outlive the frame.
    frame.seen.push_back(name);
    auto it = frame.object->find(name);
    if (it == frame.object->end()) return nullptr;
    _path.push_back({name, 0, false});
    return &*it;
}

// Pops names only. An index stays until the loop in the ListField visit removes it, because an
// element's own Entered also ends up here.
void JsonFieldReader::Leave() {
    // Elements are popped by their list.
    if (!_path.empty() && !_path.back().isIndex) _path.pop_back();
}

void JsonFieldReader::PushObject(const json& object) { _frames.push_back({&object, {}}); }

void JsonFieldReader::PopObject(std::string_view typeName) {
    const Frame frame = std::move(_frames.back());
    _frames.pop_back();
    // After a failure the later fields were never added to `seen`, so the check below would report
    // declared members as unknown.
    if (_failed) return;
    for (const auto& [key, value] : frame.object->items()) {
        if (std::find(frame.seen.begin(), frame.seen.end(), key) != frame.seen.end()) continue;
        _path.push_back({key, 0, false});
        FailHere("not a field of " + std::string(typeName));
        return;
    }
}

// Names are joined with dots and an index follows its list directly: the segments rows, 2, 0 and
// width give "rows[2][0].width".
std::string JsonFieldReader::PathString() const {
    std::string path;
    for (const Segment& segment : _path) {
        if (segment.isIndex) {
            path += '[' + std::to_string(segment.index) + ']';
        } else {
            if (!path.empty()) path += '.';
            path += segment.name;
        }
    }
    return path;
}

void JsonFieldReader::Fail(std::string_view name, std::string problem) {
    if (_failed) return;
    if (!name.empty()) _path.push_back({name, 0, false});
    FailHere(std::move(problem));
}

void JsonFieldReader::FailHere(std::string problem) {
    if (_failed) return;
    _failed = true;
    // The path is rendered at once because the Entered objects pop their names as the calls
    // return, and the segments are only views.
    _errorField = PathString();
    _errorProblem = std::move(problem);
}

// `node` must be a number or an array of numbers, as get<double> throws on a string or an object.
// The test is done in double, before any narrowing: 1e39 is above the largest float, about 3.4e38,
// so it gets a note. One such element turns down the whole array, so a vector is never half
// updated.
bool JsonFieldReader::FitsFloats(const json& node) {
    const auto beyond = [](const json& number) {
        return std::fabs(number.get<double>()) > std::numeric_limits<float>::max();
    };
    const json* out = nullptr;
    if (!node.is_array()) {
        if (beyond(node)) out = &node;
    } else if (const auto it = std::find_if(node.begin(), node.end(), beyond); it != node.end()) {
        out = &*it;
    }
    if (!out) return true;
    _notes.push_back({PathString(), Describe(*out) + " is beyond the range of a float; the field keeps its value"});
    return false;
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_boolean()) return FailHere("expected true or false, found " + Describe(*node));
    value = node->get<bool>();
}

namespace {

// The JSON library parses a non-negative whole number as unsigned and counts it as an integer too,
// hence the double test for the signed case. A number written as 3.0 is a float to it and is
// refused. `out` is left alone when the result is false.
bool ToInt64(const json& node, std::int64_t& out) {
    if (node.is_number_integer() && !node.is_number_unsigned()) {
        out = node.get<std::int64_t>();
        return true;
    }
    if (node.is_number_unsigned()) {
        const auto u = node.get<std::uint64_t>();
        // 9223372036854775808 is one more than an int64 can hold, so it is refused here before the
        // cast.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    return false;
}

// Goes through 64 bits so that 2147483648 can be seen to be out of range and refused; narrowing it
// first would hide that.
bool ToInt(const json& node, int& out) {
    std::int64_t wide = 0;
    if (!ToInt64(node, wide)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

}  // namespace

void JsonFieldReader::Visit(std::string_view name, int& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!ToInt(*node, value)) FailHere("expected a whole number from -2147483648 to 2147483647, found " + Describe(*node));
}

void JsonFieldReader::Visit(std::string_view name, std::int64_t& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!ToInt64(*node, value)) FailHere("expected a whole number, found " + Describe(*node));
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_number()) return FailHere("expected a number, found " + Describe(*node));
    // Too large a number leaves only a note, so reading goes on with the next field.
    if (FitsFloats(*node)) value = node->get<float>();
}

void JsonFieldReader::Visit(std::string_view name, double& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_number()) return FailHere("expected a number, found " + Describe(*node));
    value = node->get<double>();
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_string()) return FailHere("expected a string, found " + Describe(*node));
    value = node->get<std::string>();
}

// Fills `out` only when it returns true; callers pass an uninitialised array and must not use it
// otherwise. An absent field, a wrong shape and a number out of range all give false, but only the
// wrong shape is an error.
bool JsonFieldReader::ReadNumbers(std::string_view name, float* out, std::size_t count, const char* expected) {
    Entered node(*this, name);
    if (!node) return false;
    bool ok = node->is_array() && node->size() == count;
    for (std::size_t i = 0; ok && i < count; ++i) ok = (*node)[i].is_number();
    if (!ok) {
        FailHere(std::string("expected ") + expected + ", found " + Describe(*node));
        return false;
    }
    if (!FitsFloats(*node)) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = (*node)[i].get<float>();
    return true;
}

void JsonFieldReader::Visit(std::string_view name, Vector2& value) {
    float v[2];
    if (ReadNumbers(name, v, 2, "[x, y]")) value = Vector2(v[0], v[1]);
}

void JsonFieldReader::Visit(std::string_view name, Vector2Int& value) {
    Entered node(*this, name);
    if (!node) return;
    // Both parts go into a local pair first, so [1, 2.5] fails without changing x. The size is
    // tested before the elements are indexed.
    int v[2] = {0, 0};
    const bool ok = node->is_array() && node->size() == 2 && ToInt((*node)[0], v[0]) && ToInt((*node)[1], v[1]);
    if (!ok) return FailHere("expected [x, y] in whole numbers, found " + Describe(*node));
    value = Vector2Int(v[0], v[1]);
}

void JsonFieldReader::Visit(std::string_view name, Vector3& value) {
    float v[3];
    if (ReadNumbers(name, v, 3, "[x, y, z]")) value = Vector3(v[0], v[1], v[2]);
}

void JsonFieldReader::Visit(std::string_view name, Vector4& value) {
    float v[4];
    if (ReadNumbers(name, v, 4, "[x, y, z, w]")) value = Vector4(v[0], v[1], v[2], v[3]);
}

void JsonFieldReader::Visit(std::string_view name, Quaternion& value) {
    // Three angles are read, not the four components of a quaternion, and Euler turns them into
    // the rotation.
    float v[3];
    if (ReadNumbers(name, v, 3, "Euler angles [x, y, z]")) value = Quaternion::Euler(v[0], v[1], v[2]);
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts 7 or 9 characters and writes `out` only on success. "#FF8000" runs the loop three times,
// giving 255/255 = 1, 128/255 = about 0.5 and 0, while alpha keeps its preset 1; two more digits
// replace alpha.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    Entered node(*this, name);
    if (!node) return;
    // A string that does not parse falls through to the array test, fails it and gets the same
    // error as any other wrong form.
    if (node->is_string() && ParseHexColor(node->get_ref<const std::string&>(), value)) return;
    bool ok = node->is_array() && (node->size() == 3 || node->size() == 4);
    for (std::size_t i = 0; ok && i < node->size(); ++i) ok = (*node)[i].is_number();
    if (!ok) {
        return FailHere(R"(expected [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA", found )" + Describe(*node));
    }
    if (!FitsFloats(*node)) return;
    const float a = node->size() == 4 ? (*node)[3].get<float>() : 1.0f;
    value = Color((*node)[0].get<float>(), (*node)[1].get<float>(), (*node)[2].get<float>(), a);
}

namespace {

// The key must be the sole member and its string must not be empty. The result points into `node`,
// so it is valid only as long as that JSON is.
const std::string* SingleString(const json& node, const char* key) {
    if (!node.is_object() || node.size() != 1) return nullptr;
    auto it = node.find(key);
    if (it == node.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return nullptr;
    return &it->get_ref<const std::string&>();
}

}  // namespace

const std::string* JsonFieldReader::AssetKey(const json& node) { return SingleString(node, "asset"); }

const std::string* JsonFieldReader::RefTarget(const json& node) { return SingleString(node, "ref"); }

void JsonFieldReader::Visit(std::string_view name, AssetRef& value) {
    Entered node(*this, name);
    if (!node) return;
    if (node->is_null()) {
        value = AssetRef();
        return;
    }
    const std::string* key = AssetKey(*node);
    if (!key) return FailHere(R"(expected {"asset": "key"} or null, found )" + Describe(*node));
    value = AssetRef(*key);
}

void JsonFieldReader::Visit(std::string_view name, EnumField& field) {
    Entered node(*this, name);
    if (!node) return;
    const EnumNameTable* names = field.Names();
    // Without a name table any whole number in range is taken; with one, the value must match an
    // entry by name or by number.
    if (!names) {
        std::int64_t v = 0;
        if (!ToInt64(*node, v)) return FailHere("expected a whole number, found " + Describe(*node));
        field.Set(v);
        return;
    }
    for (const auto& [value, valueName] : names->entries()) {
        const bool match = node->is_string() ? node->get_ref<const std::string&>() == valueName
                                             : node->is_number_integer() && node->get<std::int64_t>() == value;
        if (match) {
            field.Set(value);
            return;
        }
    }
    std::string expected;
    for (const auto& entry : names->entries()) expected += (expected.empty() ? "" : ", ") + entry.second;
    FailHere("expected one of " + expected + ", found " + Describe(*node));
}

void JsonFieldReader::Visit(std::string_view name, StructField& field) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_object()) return FailHere("expected an object, found " + Describe(*node));
    // The nested object gets its own frame, so its members are matched against the struct's fields
    // and not those of the enclosing object. PopObject must follow the visit, since it needs the
    // complete `seen` list.
    PushObject(*node);
    field.Visit(*this);
    PopObject(detail::SimpleTypeName(field.Type().Name()));
}

void JsonFieldReader::Visit(std::string_view name, ListField& field) {
    Entered node(*this, name);
    if (!node) return;
    if (!node->is_array()) return FailHere("expected an array, found " + Describe(*node));
    // The list takes the array's length before any element is read, so an error part way leaves it
    // at the new size.
    field.Resize(node->size());
    for (std::size_t i = 0; i < node->size() && !_failed; ++i) {
        _path.push_back({{}, i, true});
        // The element is passed through `_element` because it has no name to look up; VisitElement
        // is expected to visit it with an empty one.
        _element = &(*node)[i];
        field.VisitElement(i, *this);
        _element = nullptr;
        // After a failure the index is left in place, as the error path is already stored and no
        // more fields are read.
        if (!_failed) _path.pop_back();
    }
}

void JsonFieldReader::Visit(std::string_view name, SharedAssetField& field) {
    Entered node(*this, name);
    if (!node) return;
    // Null is handled before the hooks are needed, so a reader without hooks can still clear the
    // field.
    if (node->is_null()) {
        field.Set(nullptr);
        return;
    }
    const std::string* key = AssetKey(*node);
    if (!key) return FailHere(R"(expected {"asset": "key"} or null, found )" + Describe(*node));
    if (!_hooks) return FailHere("assets cannot be loaded from here");
    std::string problem;
    auto asset = _hooks->LoadSharedAsset(*key, field.Info(), problem);
    if (!asset) return FailHere(std::move(problem));
    field.Set(std::move(asset));
}

void JsonFieldReader::Visit(std::string_view name, ReferenceField& field) {
    Entered node(*this, name);
    if (!node) return;
    if (node->is_null()) {
        field.Set(nullptr);
        return;
    }
    // Only the form is checked here; finding the target is left to the hook. It gets the path as a
    // string of its own, since the segments are gone by the time a later error may need it.
    if (!RefTarget(*node) && !AssetKey(*node))
        return FailHere(R"(expected {"ref": "path"}, {"asset": "key"} or null, found )" + Describe(*node));
    if (!_hooks) return FailHere("references cannot be followed from here");
    std::string problem;
    if (!_hooks->ReadReference(*node, field, PathString(), problem)) FailHere(std::move(problem));
}

}  // namespace Eng
