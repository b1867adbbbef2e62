#pragma once

#include <memory>
#include <vector>

#include "engine/di/Kernel.h"
#include "engine/scene/Component.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/themes/OCTheme.h"

namespace OrvikCore::Game {

// A level's own theme, used whatever its number.
class LevelTheme : public Eng::Component {
public:
    std::shared_ptr<OCTheme> theme;
    void Fields(Eng::FieldVisitor& v) override;
};

// Told which theme index the level got (a game's own reaction to themes).
class ILevelThemeApplier {
public:
    virtual ~ILevelThemeApplier() = default;
    virtual void Apply(int themeIndex) = 0;
};

// Applies a copy of the level's theme when the scene starts: the level's own one, else the
// settings' theme for the level number, changing every levelThemesStep levels round the list.
class LevelThemeController : public ControllerInternal<>, public Eng::Di::IInitializable, public Eng::Di::IDisposable {
public:
    static constexpr const char* kNoTheme = "[Themes] No theme to apply: the theme list is empty and the level carries no LevelTheme.";

    // Reads GameCoreSettings.
    LevelThemeController();
    explicit LevelThemeController(GameCoreSettings::Themes settings);

    LevelNumSaveProperty* levelNum = nullptr;
    std::vector<ILevelThemeApplier*> appliers;
    Eng::Di::Container* container = nullptr;

    // The applied copy; none before Initialize or when there was nothing to apply.
    const std::shared_ptr<OCTheme>& theme() const { return _theme; }
    // The index that level numbers map to: the number over the step, wrapped into the list.
    int ThemeIndex();
    // A new copy of the level's own theme, else of the list's theme at index (none when neither
    // exists).
    std::shared_ptr<OCTheme> GetTheme(int index) const;

    void Initialize() override;
    void Dispose() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    LevelTheme* OwnTheme() const;

    GameCoreSettings::Themes _settings;
    std::shared_ptr<OCTheme> _theme;
};

}  // namespace OrvikCore::Game
