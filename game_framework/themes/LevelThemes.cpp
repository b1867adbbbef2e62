/*
 * Picks the level's theme, copies it and applies the copy when the level starts. The level's own
 * LevelTheme wins over the settings' list. The copy is kept until Dispose, which passes the call
 * on to it, and the appliers hear the list index.
 */
#include "game_framework/themes/LevelThemes.h"

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelTheme);

void LevelTheme::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("theme", theme);
}

LevelThemeController::LevelThemeController() : LevelThemeController(GameCoreSettings::def().themes) {}

LevelThemeController::LevelThemeController(GameCoreSettings::Themes settings) : _settings(std::move(settings)) {}

void LevelThemeController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(levelNum)(appliers)(container);
}

LevelTheme* LevelThemeController::OwnTheme() const {
    LevelTheme* own = levelFacade ? levelFacade->GetComponent<LevelTheme>() : nullptr;
    // A LevelTheme component with no theme set counts as absent, so the level falls back to the
    // list.
    return own && own->theme ? own : nullptr;
}

int LevelThemeController::ThemeIndex() {
    return Tools::NumberExtensions::Repeat(levelNum->value(),
                                           static_cast<int>(_settings.themes.size()), _settings.levelThemesStep.value());
}

std::shared_ptr<OCTheme> LevelThemeController::GetTheme(int index) const {
    // Copying keeps injection and applying away from the shared theme, which other levels may use
    // too. Copy itself returns null for an unregistered kind.
    if (LevelTheme* own = OwnTheme()) return own->theme->Copy();
    if (index < 0 || index >= static_cast<int>(_settings.themes.size()) || !_settings.themes[index]) return nullptr;
    return _settings.themes[index]->Copy();
}

void LevelThemeController::Initialize() {
    // An empty list would leave nothing to wrap the level number into.
    if (_settings.themes.empty() && !OwnTheme()) {
        Eng::Debug::LogError(kNoTheme);
        return;
    }
    const int index = ThemeIndex();
    _theme = GetTheme(index);
    if (_theme) {
        // Injection comes before ApplyInternal, because a theme may use its injected members
        // there.
        container->Inject(static_cast<Eng::Di::IInjectable&>(*_theme));
        _theme->ApplyInternal();
        _theme->ApplyRenderSettings();
    }
    // The appliers run even when no copy could be made, for example when the list's entry is null.
    // They get the list index even if the level's own theme was applied.
    for (ILevelThemeApplier* applier : appliers) applier->Apply(index);
}

void LevelThemeController::Dispose() {
    if (_theme) _theme->Dispose();
}

}  // namespace OrvikCore::Game
