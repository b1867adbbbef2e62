/*
 * Keeps the registry of theme kinds and uses it to make themes by name when loading and by type
 * when copying. Loading goes through ThemeAsset, which reads the kind's name, makes an empty theme
 * of that kind and lets it read its own fields. ThemeAssetField wraps a theme pointer as such an
 * asset so that field visitors can handle it.
 */
#include "game_framework/themes/OCTheme.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/FieldCopier.h"
#include "engine/data/TypeInfo.h"

namespace OrvikCore::Game {

namespace {
// A static inside the function is created on first use, so registrars in other source files can
// add kinds during static initialisation in whatever order they run.
std::vector<OCTheme::Kind>& Kinds() {
    static std::vector<OCTheme::Kind> kinds;
    return kinds;
}
}  // namespace

void OCTheme::RegisterKind(Kind kind) { Kinds().push_back(std::move(kind)); }

// The pointer leads into the registry's vector, so a later RegisterKind may leave it dangling; use
// it at once.
const OCTheme::Kind* OCTheme::FindKind(std::string_view name) {
    for (const Kind& k : Kinds()) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

const OCTheme::Kind* OCTheme::FindKind(const std::type_info& type) {
    for (const Kind& k : Kinds()) {
        if (*k.type == type) return &k;
    }
    return nullptr;
}

std::shared_ptr<OCTheme> OCTheme::Copy() const {
    // typeid on a polymorphic object gives its most derived class, so that exact class must be
    // registered; a registered base isn't enough.
    const Kind* kind = FindKind(typeid(*this));
    if (!kind) {
        Eng::Debug::LogError(std::string("Theme ") + typeid(*this).name() + " is not registered (OC_REGISTER_THEME); it cannot be copied.");
        return nullptr;
    }
    std::shared_ptr<OCTheme> copy = kind->make();
    auto* source = const_cast<OCTheme*>(this);  // the walk only reads the source
    // Both sides are walked through their own Fields, so a member that Fields doesn't visit keeps
    // its default in the copy. Object references map to themselves, so the copy points to the same
    // objects.
    Eng::FieldCopier().Copy([source](Eng::FieldVisitor& v) { source->Fields(v); },
                            [&copy](Eng::FieldVisitor& v) { copy->Fields(v); }, [](Eng::Object* o) { return o; });
    return copy;
}

void ThemeAsset::Fields(Eng::FieldVisitor& v) {
    // The type must be visited before the theme is made, since on loading this is what fills it
    // in. With an unknown kind the theme stays null and its fields aren't visited.
    v.Field("type", type);
    if (!theme && !type.empty()) {
        if (const OCTheme::Kind* kind = OCTheme::FindKind(type)) theme = kind->make();
        else Eng::Debug::LogError("Unknown theme kind \"" + type + "\"");
    }
    if (theme) theme->Fields(v);
}

}  // namespace OrvikCore::Game

namespace Eng {

namespace {
using OrvikCore::Game::OCTheme;
using OrvikCore::Game::ThemeAsset;

// Shows a theme to the visitors as the ThemeAsset it was loaded from.
class ThemeAssetField final : public SharedAssetField {
public:
    explicit ThemeAssetField(std::shared_ptr<OCTheme>& value) : _value(value) {}
    const TypeInfo& Info() const override { return DescribeType<ThemeAsset>(); }
    std::shared_ptr<void> Get() const override {
        if (!_value) return nullptr;
        const OCTheme::Kind* kind = OCTheme::FindKind(typeid(*_value));
        // A theme of an unregistered kind still gets an asset, but with an empty type name.
        return std::make_shared<ThemeAsset>(ThemeAsset{kind ? kind->name : std::string(), _value});
    }
    // A null asset clears the field. The cast relies on the asset being a ThemeAsset, the type
    // that Info describes.
    void Set(std::shared_ptr<void> asset) override {
        _value = asset ? std::static_pointer_cast<ThemeAsset>(asset)->theme : nullptr;
    }

private:
    std::shared_ptr<OCTheme>& _value;
};
}  // namespace

void FieldTraits<std::shared_ptr<OCTheme>>::Visit(FieldVisitor& v, std::string_view name, std::shared_ptr<OCTheme>& value) {
    ThemeAssetField field(value);
    v.Visit(name, static_cast<SharedAssetField&>(field));
}

}  // namespace Eng
