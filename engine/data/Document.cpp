/*
 * Turns one parsed JSON document into scene objects in two passes. The first walks the tree depth
 * first, creating each object, then its components with their field values, then its children,
 * while references to other parts of the document are queued. The second resolves that queue once
 * the ids and names of the whole tree are known. A failure at any step stores one message, stops
 * the work and destroys what was built, so callers receive either the whole document or nothing.
 * Warnings are held back and logged after both passes succeed.
 */
#include "engine/data/Document.h"

#include <cstdlib>
#include <cxxabi.h>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Eng {
namespace {

using nlohmann::json;

// The initial values double as the defaults for a pose that leaves some keys out: no offset, no
// rotation, and a scale of one.
struct Pose {
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one;
    void Fields(FieldVisitor& v) {
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
    }
};

// Holds the plain values of an object node. Components and children are not described here;
// BuildObject reads them itself because they create engine objects.
struct ObjectHeader {
    std::string name;
    std::string id;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Pose transform;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("id", id);
        v.Field("active", active);
        v.Field("layer", layer);
        v.Field("tag", tag);
        v.Field("transform", transform);
    }
};

// `enabled` cannot show whether the document wrote the key, since it starts as true.
// BuildComponent looks at the node for that.
struct ComponentHeader {
    std::string type;
    std::string id;
    bool enabled = true;
    void Fields(FieldVisitor& v) {
        v.Field("type", type);
        v.Field("id", id);
        v.Field("enabled", enabled);
    }
};


// Serves one document and is then thrown away: ids, queued references, roots and the error gather
// in its members and are not reset for a second Build. It passes itself to the field readers as
// their hooks, which is how references met deep inside component fields get back to this queue.
class Builder final : public JsonReadHooks {
public:
    Builder(std::string_view file, JsonReadHooks& assets) : _file(file), _assets(assets) {}

    bool Build(const json& document, const DocumentPlace& place, std::vector<SceneObject*>& roots) {
        // The size test makes "objects" the sole key allowed at the top level, so {"objects": [],
        // "extra": 1} is refused. An empty array is accepted and gives no roots.
        const auto objects = document.is_object() && document.size() == 1 ? document.find("objects") : document.end();
        if (objects == document.end() || !objects->is_array()) {
            _error = "Cannot load '" + _file + R"(': expected {"objects": [...]})";
            return false;
        }
        // Must be set before the first BuildObject, which chooses from it where roots are created,
        // and before Discard, which chooses from it how to destroy them.
        _place = place;
        bool ok = true;
        for (std::size_t i = 0; ok && i < objects->size(); ++i)
            ok = BuildObject((*objects)[i], nullptr, "", i, 1) != nullptr;
        // Waits for the last root, because a reference in the first object may name something in
        // the last one.
        ok = ok && Resolve();
        if (!ok) {
            Discard();
            return false;
        }
        for (const std::string& warning : _warnings) Debug::LogWarning(warning);
        // Moving the owning pointers leaves the objects where they are, so the raw pointers in
        // _roots remain valid for the caller. Detached roots are appended to the caller's list,
        // whereas `roots` is replaced.
        if (place.detached) {
            for (auto& root : _detached) place.detached->push_back(std::move(root));
        }
        roots = std::move(_roots);
        return true;
    }

    const std::string& error() const { return _error; }

    std::shared_ptr<void> LoadSharedAsset(const std::string& key, const TypeInfo& type, std::string& problem) override {
        return _assets.LoadSharedAsset(key, type, problem);
    }

    // Queues {"ref": ...} nodes and leaves other forms to the asset hooks. Returning true for a
    // queued reference means only that it was well formed; a missing target is reported later by
    // Resolve. The handle is cloned because the one passed in may live just for the visit, as it
    // does in FieldVisitor::Field. The clone still writes to the same Ref variable, so that
    // variable must keep its address until Resolve has run.
    bool ReadReference(const json& node, ReferenceField& field, const std::string& fieldPath,
                       std::string& problem) override {
        const std::string* target = JsonFieldReader::RefTarget(node);
        if (!target) return _assets.ReadReference(node, field, fieldPath, problem);
        _pending.push_back({field.Clone(), *target, _where, fieldPath});
        return true;
    }

private:
    // Carries its own copy of the location, since _where will have moved on to later components by
    // the time a reference is resolved.
    struct Pending {
        std::unique_ptr<ReferenceField> field;
        std::string target;
        std::string where;
        std::string fieldPath;
    };

    // With where "object 'Desk'", field "layer" and problem "too big" this gives "object 'Desk',
    // field 'layer': too big". An empty field drops the middle part.
    static std::string Describe(const std::string& where, const std::string& field, const std::string& problem) {
        return where + (field.empty() ? "" : ", field '" + field + "'") + ": " + problem;
    }

    // Keeps the first message if called again. It returns false so that callers can fail in one
    // statement; those that return a pointer write `Fail(...), nullptr`, where the comma runs Fail
    // and yields null.
    bool Fail(const std::string& where, const std::string& field, const std::string& problem) {
        if (_error.empty()) _error = "Cannot load '" + _file + "': " + Describe(where, field, problem);
        return false;
    }

    // Kept to be logged once the whole document stands.
    void KeepNotes(const std::string& where, const std::string& fieldPrefix, const JsonFieldReader& reader) {
        for (const JsonFieldReader::Note& note : reader.notes())
            _warnings.push_back("In '" + _file + "': " + Describe(where, fieldPrefix + note.field, note.problem));
    }

    static std::string ObjectWhere(const std::string& path) { return "object '" + path + "'"; }

    // Objects and components share one set of ids, so an object "desk" and a component "desk"
    // clash. An empty id means none was given and is not recorded.
    bool RegisterId(const std::string& id, Object* object, const std::string& where) {
        if (id.empty()) return true;
        if (!_ids.emplace(id, object).second) return Fail(where, "id", "'" + id + "' is already the id of another object or component");
        return true;
    }

    // Builds one object and, by recursion, everything below it. Null means failure with the
    // message already stored; the partly built tree is left for Build to discard through its root.
    SceneObject* BuildObject(const json& node, Transform* parent, const std::string& parentPath, std::size_t index,
                             int depth) {
        const auto nameNode = node.is_object() ? node.find("name") : node.end();
        const bool named = node.is_object() && nameNode != node.end() && nameNode->is_string();
        // Nodes without a usable name still get a location for messages: the third child of "Desk"
        // is reported as "Desk/[2]".
        const std::string path = (parentPath.empty() ? "" : parentPath + "/") +
                                 (named ? nameNode->get<std::string>() : "[" + std::to_string(index) + "]");
        const std::string where = ObjectWhere(path);
        if (!node.is_object()) return Fail(where, "", "expected an object, found " + JsonFieldReader::Describe(node)), nullptr;
        // Roots come in at depth 1, so with a limit of 100 an object at depth 100 is built and one
        // at 101 is refused before it is created.
        if (depth > kMaxObjectDepth)
            return Fail(where, "", "objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep"), nullptr;

        ObjectHeader header;
        JsonFieldReader reader(this);
        if (!reader.Read(node, "SceneObject", [&](FieldVisitor& v) { header.Fields(v); }, {"components", "children"}))
            return Fail(where, reader.errorField(), reader.errorProblem()), nullptr;
        KeepNotes(where, "", reader);
        if (!named) return Fail(where, "", R"(an object needs a "name")"), nullptr;
        if (header.layer < 0 || header.layer > 31)
            return Fail(where, "layer", "expected a layer from 0 to 31, found " + std::to_string(header.layer)), nullptr;

        // Only roots are dormant: everything below them stays asleep with them and wakes with them.
        SceneObject* object = nullptr;
        // Roots are recorded as soon as they exist, ahead of the checks that can still fail, so
        // that Discard finds them. Children need no record, as they belong to the tree of their
        // root.
        if (parent) {
            object = SceneObject::Create(header.name, parent);
        } else if (_place.scene) {
            object = SceneObject::CreateDormant(header.name, nullptr, _place.scene);
            if (object) _roots.push_back(object);
        } else {
            _detached.push_back(SceneObject::CreateDetached(header.name));
            object = _detached.back().get();
            _roots.push_back(object);
        }
        if (!object) return Fail(where, "", "the object could not be created"), nullptr;
        object->SetActive(header.active);
        object->SetLayer(header.layer);
        object->SetTag(header.tag);
        if (!RegisterId(header.id, object, where)) return nullptr;

        // Before the components: a specialised transform takes this pose over, and its own fields
        // (a rectangle's anchored position) come on top of it.
        object->transform()->SetLocalPosition(header.transform.position);
        object->transform()->SetLocalEulerAngles(header.transform.rotation);
        object->transform()->SetLocalScale(header.transform.scale);
        if (const auto components = node.find("components"); components != node.end()) {
            if (!components->is_array())
                return Fail(where, "components", "expected an array, found " + JsonFieldReader::Describe(*components)), nullptr;
            for (std::size_t i = 0; i < components->size(); ++i)
                if (!BuildComponent((*components)[i], *object, where, i)) return nullptr;
        }
        // Fetched only now because a component added above may have replaced the object's
        // transform; children must be attached to the current one.
        Transform* transform = object->transform();

        if (const auto children = node.find("children"); children != node.end()) {
            if (!children->is_array())
                return Fail(where, "children", "expected an array, found " + JsonFieldReader::Describe(*children)), nullptr;
            for (std::size_t i = 0; i < children->size(); ++i)
                if (!BuildObject((*children)[i], transform, path, i, depth + 1)) return nullptr;
        }
        return object;
    }

    // Adds one component and fills it in. Until the type is known, errors locate it by position,
    // such as "components[2]"; afterwards they use the registered type name.
    bool BuildComponent(const json& node, SceneObject& object, const std::string& objectWhere, std::size_t index) {
        const std::string slot = "components[" + std::to_string(index) + "]";
        if (!node.is_object()) return Fail(objectWhere, slot, "expected an object, found " + JsonFieldReader::Describe(node));
        ComponentHeader header;
        JsonFieldReader reader(this);
        if (!reader.Read(node, "component", [&](FieldVisitor& v) { header.Fields(v); }, {"fields"}))
            return Fail(objectWhere, slot + "." + reader.errorField(), reader.errorProblem());
        KeepNotes(objectWhere, slot + ".", reader);
        if (header.type.empty()) return Fail(objectWhere, slot, R"(a component needs a "type")");
        const TypeInfo* info = TypeRegistry::Find(header.type);
        if (!info) return Fail(objectWhere, slot, "unknown component type '" + header.type + "'");
        if (!info->IsComponent()) return Fail(objectWhere, slot, "'" + header.type + "' is not a component");

        const std::string where = objectWhere + ", component " + info->name;
        Component* component = info->addComponent(object);
        if (!component) return Fail(where, "", "the component could not be added");
        // Tests for the key and not its value, so writing "enabled": true on a component that is
        // no behaviour is an error too.
        if (node.contains("enabled")) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour) return Fail(where, "enabled", "only behaviours can be enabled or disabled");
            behaviour->SetEnabled(header.enabled);
        }
        if (!RegisterId(header.id, component, where)) return false;

        const auto fields = node.find("fields");
        if (fields == node.end()) return true;
        // ReadReference is told the field path but not the component, so the location has to be in
        // place before the fields are read.
        _where = where;
        JsonFieldReader fieldReader(this);
        if (!fieldReader.Read(*fields, info->name, [&](FieldVisitor& v) { component->Fields(v); })) {
            // No field name means the problem lies with the "fields" value as a whole.
            if (fieldReader.errorField().empty()) return Fail(where, "fields", fieldReader.errorProblem());
            return Fail(where, fieldReader.errorField(), fieldReader.errorProblem());
        }
        KeepNotes(where, "", fieldReader);
        return true;
    }

    // The object at `path` (names from a root, '/' between them), or null with `problem` set.
    SceneObject* FindPath(const std::string& path, std::string& problem) const {
        // Null stands for the level above the roots. For "Desk/Top" the first turn looks for
        // "Desk" among the roots, the second for "Top" among the children of that object, and then
        // the path is used up. A name that itself contains '/' cannot be matched this way and
        // needs an id.
        SceneObject* found = nullptr;
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = path.find('/', begin);
            const std::string_view name = std::string_view(path).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            SceneObject* next = nullptr;
            int matches = 0;
            auto consider = [&](SceneObject* candidate) {
                if (candidate->name() == name && ++matches == 1) next = candidate;
            };
            if (!found) {
                for (SceneObject* root : _roots) consider(root);
            } else {
                for (int i = 0; i < found->transform()->childCount(); ++i) consider(found->transform()->GetChild(i)->sceneObject());
            }
            if (matches == 0) {
                problem = "no object '" + path + "' in this document";
                return nullptr;
            }
            // Checked at each level, not just the last: two roots named "Desk" make "Desk/Top"
            // ambiguous even if one of them alone has a child "Top".
            if (matches > 1) {
                problem = "'" + path + "' names more than one object; give the one meant an id";
                return nullptr;
            }
            found = next;
            if (end == std::string::npos) return found;
            begin = end + 1;
        }
    }

    // Works through the queue in reading order and stops at the first failure. "#spin" looks up
    // the id "spin"; text without a leading '#' is a path.
    bool Resolve() {
        for (Pending& pending : _pending) {
            std::string problem;
            Object* target = nullptr;
            if (pending.target[0] == '#') {
                auto it = _ids.find(pending.target.substr(1));
                if (it == _ids.end()) return Fail(pending.where, pending.fieldPath, "no '" + pending.target + "' in this document");
                target = it->second;
            } else {
                target = FindPath(pending.target, problem);
                if (!target) return Fail(pending.where, pending.fieldPath, problem);
            }
            if (!AssignReference(*pending.field, target, "'" + pending.target + "'", problem))
                return Fail(pending.where, pending.fieldPath, problem);
        }
        return true;
    }

    // Queued references go first, as they point into components about to be destroyed. Roots in a
    // scene are destroyed explicitly, while detached ones die with their owning pointers. The
    // message is kept for error().
    void Discard() {
        _pending.clear();
        if (_place.scene) {
            for (SceneObject* root : _roots) Object::DestroyImmediate(root);
        }
        _detached.clear();
        _roots.clear();
    }

    std::string _file;
    JsonReadHooks& _assets;
    DocumentPlace _place;
    std::vector<Pending> _pending;
    std::unordered_map<std::string, Object*> _ids;
    // In document order and not owning. When building detached, the same objects are owned by
    // _detached.
    std::vector<SceneObject*> _roots;
    std::vector<std::unique_ptr<SceneObject>> _detached;
    std::string _where;  // the component whose fields are being read
    std::string _error;
    std::vector<std::string> _warnings;
};

}  // namespace

std::string TypeNameOf(const Object& object) {
    // typeid on a reference to a polymorphic object gives its actual class, not Object.
    if (const TypeInfo* info = TypeRegistry::Find(typeid(object))) return info->name;
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. On failure it sets a
    // non-zero status, and the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                                     std::free);
    return std::string(TypeRegistry::SimpleName(status == 0 ? demangled.get() : typeid(object).name()));
}

bool AssignReference(ReferenceField& field, Object* target, const std::string& named, std::string& problem) {
    // A null target clears the reference and returns here, so the code below may dereference it. A
    // refused Set leaves the field unchanged, which allows one candidate after another to be
    // tried.
    if (field.Set(target)) return true;
    SceneObject* object = dynamic_cast<SceneObject*>(target);
    const std::string wanted(TypeRegistry::SimpleName(field.Type().Name()));
    if (!object) {
        // A component given by id stands for itself or its object, not for its siblings: a
        // reference to another component type fails even if the same object has one.
        if (auto* component = dynamic_cast<Component*>(target)) object = component->sceneObject();
        if (object && field.Set(object)) return true;
        problem = named + " is a " + TypeNameOf(*target) + ", not a " + wanted;
        return false;
    }
    // Component order decides when several would fit.
    for (int i = 0; i < object->componentCount(); ++i)
        if (field.Set(object->GetComponentAt(i))) return true;
    problem = named + " has no " + wanted;
    return false;
}

bool BuildDocument(const json& document, std::string_view file, const DocumentPlace& place, JsonReadHooks& assets,
                   std::vector<SceneObject*>& roots, std::string& error) {
    // A fresh builder per call keeps ids and errors of one document out of the next. `roots` is
    // written on success only, `error` on failure only.
    Builder builder(file, assets);
    if (builder.Build(document, place, roots)) return true;
    error = builder.error();
    return false;
}

}  // namespace Eng
