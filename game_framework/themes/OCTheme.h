#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/FieldVisitor.h"
#include "engine/di/Inject.h"
#include "game_framework/settings/DataConfig.h"

namespace OrvikCore::Game {

// A level's look. A game's themes derive from it, declare their fields and register their kind
// once (OC_REGISTER_THEME in their .cpp), so that theme assets can name them and copies can be
// made. A theme asset is a data file naming its kind: {"type": "NightTheme", ...its fields...}.
// Themes are injected before they are applied.
class OCTheme : public DataConfig, public Eng::Di::IInjectable {
public:
    struct Kind {
        std::string name;
        const std::type_info* type = nullptr;
        std::function<std::shared_ptr<OCTheme>()> make;
    };

    virtual void ApplyInternal() = 0;
    virtual void ApplyRenderSettings() {}
    virtual void Dispose() {}
    void Apply() {
        ApplyInternal();
        ApplyRenderSettings();
    }
    virtual void Fields(Eng::FieldVisitor&) {}

    // A new theme of the same kind with the same field values; none (with an error logged) for
    // a kind that was never registered.
    std::shared_ptr<OCTheme> Copy() const;

    static void RegisterKind(Kind kind);
    static const Kind* FindKind(std::string_view name);
    static const Kind* FindKind(const std::type_info& type);
};

template <class T>
struct OCThemeRegistrar {
    explicit OCThemeRegistrar(std::string_view name) {
        OCTheme::RegisterKind({std::string(name), &typeid(T), [] { return std::make_shared<T>(); }});
    }
};

#define OC_DETAIL_THEME_CAT2(a, b) a##b
#define OC_DETAIL_THEME_CAT(a, b) OC_DETAIL_THEME_CAT2(a, b)
// Registers a theme kind under its class name; write it once, in the theme's .cpp file.
#define OC_REGISTER_THEME(T) \
    static const ::OrvikCore::Game::OCThemeRegistrar<T> OC_DETAIL_THEME_CAT(ocThemeRegistrar_, __COUNTER__) { #T }

// How a theme reference is stored: the theme asset of a key, loaded through the theme's kind.
struct ThemeAsset {
    std::string type;
    std::shared_ptr<OCTheme> theme;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game

namespace Eng {

// A theme field reads {"asset": key} like any shared data asset, the asset naming its kind.
template <>
struct FieldTraits<std::shared_ptr<OrvikCore::Game::OCTheme>> {
    static void Visit(FieldVisitor& v, std::string_view name, std::shared_ptr<OrvikCore::Game::OCTheme>& value);
};

}  // namespace Eng
