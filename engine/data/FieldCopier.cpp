/*
 * Copies the fields of one object to another through an intermediate list. A recorder walks the
 * source and flattens it into a sequence of entries, with structs and lists written as a marker
 * followed by their contents; a writer then walks the target and consumes the entries in the same
 * order. Fields are matched by position and kind, not by name. Plain values are recorded as
 * pointers into the source, so the source must stay alive and unchanged until the writer is done.
 */
#include "engine/data/FieldCopier.h"

#include <stdexcept>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Eng {

// Hands every plain value kind to Derived::Plain(kind, value), for the recorder and the writer alike.
template <class Derived>
class FieldCopier::PlainValues : public FieldVisitor {
public:
    void Visit(std::string_view, int& v) override { Self().Plain(Kind::Int, v); }
    void Visit(std::string_view, std::int64_t& v) override { Self().Plain(Kind::Int64, v); }
    void Visit(std::string_view, float& v) override { Self().Plain(Kind::Float, v); }
    void Visit(std::string_view, double& v) override { Self().Plain(Kind::Double, v); }
    void Visit(std::string_view, std::string& v) override { Self().Plain(Kind::String, v); }
    void Visit(std::string_view, Vector2& v) override { Self().Plain(Kind::Vector2, v); }
    void Visit(std::string_view, Vector2Int& v) override { Self().Plain(Kind::Vector2Int, v); }
    void Visit(std::string_view, Vector3& v) override { Self().Plain(Kind::Vector3, v); }
    void Visit(std::string_view, Vector4& v) override { Self().Plain(Kind::Vector4, v); }
    void Visit(std::string_view, Quaternion& v) override { Self().Plain(Kind::Quaternion, v); }
    void Visit(std::string_view, Color& v) override { Self().Plain(Kind::Color, v); }
    void Visit(std::string_view, AssetRef& v) override { Self().Plain(Kind::AssetRef, v); }

private:
    // The cast is valid because each derived class passes itself as Derived. It reaches Plain
    // without a virtual call, which a template member could not have.
    Derived& Self() { return static_cast<Derived&>(*this); }
};

class FieldCopier::Recorder final : public PlainValues<Recorder> {
public:
    explicit Recorder(Recording& out) : _out(out) {}

    // By value: list elements of vector<bool> are temporaries.
    void Visit(std::string_view, bool& v) override { _out.push_back(Entry{.kind = Kind::Bool, .number = v}); }
    void Visit(std::string_view, EnumField& f) override { _out.push_back(Entry{.kind = Kind::Enum, .number = f.Get()}); }
    void Visit(std::string_view, StructField& f) override {
        _out.push_back(Entry{.kind = Kind::Struct});
        f.Visit(*this);
    }
    // The size goes ahead of the elements so that the writer can make room first. A list of two
    // ints becomes List with number 2, Int, Int.
    void Visit(std::string_view, ListField& f) override {
        _out.push_back(Entry{.kind = Kind::List, .number = static_cast<std::int64_t>(f.Size())});
        for (std::size_t i = 0; i < f.Size(); ++i) f.VisitElement(i, *this);
    }
    void Visit(std::string_view, SharedAssetField& f) override {
        _out.push_back(Entry{.kind = Kind::SharedAsset, .asset = f.Get()});
    }
    void Visit(std::string_view, ReferenceField& f) override {
        _out.push_back(Entry{.kind = Kind::Reference, .target = f.Get()});
    }

    template <class T>
    void Plain(Kind kind, const T& value) {
        // Stores the address, not a copy, so `value` must outlive the writer's walk and must not
        // be a temporary.
        _out.push_back(Entry{.kind = kind, .value = &value});
    }

private:
    Recording& _out;
};

class FieldCopier::Writer final : public PlainValues<Writer> {
public:
    Writer(const Recording& in, const Remap& remap) : _in(in), _remap(remap) {}

    // Catches a target that visited fewer fields than the source; Take catches extra or different
    // ones.
    void Finish() const {
        if (_next != _in.size()) Mismatch();
    }

    void Visit(std::string_view, bool& v) override { v = Take(Kind::Bool).number != 0; }
    void Visit(std::string_view, EnumField& f) override { f.Set(Take(Kind::Enum).number); }
    void Visit(std::string_view, StructField& f) override {
        Take(Kind::Struct);
        f.Visit(*this);
    }
    void Visit(std::string_view, ListField& f) override {
        const auto size = static_cast<std::size_t>(Take(Kind::List).number);
        // Resizing comes before the visits, since each element must exist to be written to.
        // Surplus elements of the target are dropped.
        f.Resize(size);
        for (std::size_t i = 0; i < size; ++i) f.VisitElement(i, *this);
    }
    void Visit(std::string_view, SharedAssetField& f) override { f.Set(Take(Kind::SharedAsset).asset); }
    void Visit(std::string_view, ReferenceField& f) override {
        Object* target = Take(Kind::Reference).target;
        // Null stays null without asking `remap`, and an empty `remap` keeps the source's target;
        // calling an empty std::function would throw.
        f.Set(target && _remap ? _remap(target) : target);
    }

    template <class T>
    void Plain(Kind kind, T& value) {
        // Take has checked the kind, and each plain kind stands for one C++ type, so the cast
        // restores the type that was recorded.
        value = *static_cast<const T*>(Take(kind).value);
    }

private:
    // Throws before the mismatched field is written, but fields already visited keep their new
    // values. The number in the message counts entries from 0, including struct and list markers.
    const Entry& Take(Kind kind) {
        if (_next >= _in.size() || _in[_next].kind != kind) Mismatch();
        return _in[_next++];
    }
    // Both sides run the same Fields, so this only happens when Fields depends on the values.
    [[noreturn]] void Mismatch() const {
        throw std::logic_error("Fields visited different fields on two instances of one class (field " +
                               std::to_string(_next) + ")");
    }

    const Recording& _in;
    const Remap& _remap;
    std::size_t _next = 0;
};

void FieldCopier::Copy(const Walk& visitSource, const Walk& visitTarget, const Remap& remap) {
    // Clearing at the start, not the end, means shared assets from the previous copy are held
    // until now.
    _recording.clear();
    Recorder recorder(_recording);
    visitSource(recorder);
    Writer writer(_recording, remap);
    visitTarget(writer);
    writer.Finish();
}

}  // namespace Eng
