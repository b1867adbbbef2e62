#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.h"

namespace Eng {

// What a reader asks of whoever drives it, for fields that point outside the JSON at hand.
class JsonReadHooks {
public:
    virtual ~JsonReadHooks() = default;
    // The shared asset under `key`, as an instance of `type`; null with `problem` set on failure.
    virtual std::shared_ptr<void> LoadSharedAsset(const std::string& key, const TypeInfo& type,
                                                  std::string& problem) = 0;
    // Points `field` at what `node` ({"ref": ...} or {"asset": key}) names, now or once the
    // document is complete; false with `problem` set when it cannot. `fieldPath` is for later errors.
    virtual bool ReadReference(const nlohmann::json& node, ReferenceField& field, const std::string& fieldPath,
                               std::string& problem) = 0;
};

// Fills fields from the members of a JSON object. A member the class does not declare is an
// error; a field the object does not mention keeps its value. Stops at the first error, whose
// field path ("groups[2].radius") and problem it keeps. A number beyond the range of a float field
// is not an error: the field keeps its value and the reader keeps a note for the caller to log.
class JsonFieldReader final : public FieldVisitor {
public:
    explicit JsonFieldReader(JsonReadHooks* hooks = nullptr) : _hooks(hooks) {}

    // Reads `object` into the fields `visit(*this)` walks; `typeName` names the class in errors.
    // Members named in `otherKeys` belong to the caller and are left alone.
    template <class F>
    bool Read(const nlohmann::json& object, std::string_view typeName, F&& visit,
              std::initializer_list<std::string_view> otherKeys = {}) {
        if (!object.is_object()) {
            Fail("", "expected an object, found " + Describe(object));
            return false;
        }
        PushObject(object);
        _frames.back().seen.assign(otherKeys.begin(), otherKeys.end());
        visit(static_cast<FieldVisitor&>(*this));
        PopObject(typeName);
        return !_failed;
    }

    bool failed() const { return _failed; }
    const std::string& errorField() const { return _errorField; }
    const std::string& errorProblem() const { return _errorProblem; }

    // A value read that the field did not take.
    struct Note {
        std::string field;
        std::string problem;
    };
    const std::vector<Note>& notes() const { return _notes; }

    // A short rendering of a JSON value for error texts: "fast" in quotes, 3.5, an object ...
    static std::string Describe(const nlohmann::json& value);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, std::int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector2Int& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Vector4& value) override;
    void Visit(std::string_view name, Quaternion& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, AssetRef& value) override;
    void Visit(std::string_view name, EnumField& field) override;
    void Visit(std::string_view name, StructField& field) override;
    void Visit(std::string_view name, ListField& field) override;
    void Visit(std::string_view name, SharedAssetField& field) override;
    void Visit(std::string_view name, ReferenceField& field) override;

    // The key of {"asset": "key"}, or null when `node` is not of that form.
    static const std::string* AssetKey(const nlohmann::json& node);
    // The target of {"ref": "target"}, or null when `node` is not of that form.
    static const std::string* RefTarget(const nlohmann::json& node);

private:
    // The member for field `name` (or the pending list element when `name` is empty), or null.
    // On success the field's name is on the path until Leave().
    const nlohmann::json* Enter(std::string_view name);
    void Leave();
    void Fail(std::string_view name, std::string problem);
    void FailHere(std::string problem);
    // False, with a note, when a number of `node` is beyond the range of a float.
    bool FitsFloats(const nlohmann::json& node);

    struct Frame {
        const nlohmann::json* object;
        std::vector<std::string_view> seen;
    };
    struct Segment {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };
    class Entered;

    void PushObject(const nlohmann::json& object);
    void PopObject(std::string_view typeName);
    std::string PathString() const;
    bool ReadNumbers(std::string_view name, float* out, std::size_t count, const char* expected);

    JsonReadHooks* _hooks;
    std::vector<Frame> _frames;
    std::vector<Segment> _path;
    const nlohmann::json* _element = nullptr;
    bool _failed = false;
    std::string _errorField;
    std::string _errorProblem;
    std::vector<Note> _notes;
};

}  // namespace Eng
