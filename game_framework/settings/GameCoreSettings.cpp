/*
 * Registers the central settings type and passes its feature groups to the visitor, each under its
 * own key. The groups name their inner fields themselves, so a new field inside a group needs no
 * change here.
 */
#include "game_framework/settings/GameCoreSettings.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GameCoreSettings);

void GameCoreSettings::Fields(Eng::FieldVisitor& v) {
    // The asset's groups are matched by these strings; a group without a line here keeps its
    // defaults, whatever the asset says.
    v.Field("core", core);
    v.Field("eventCatcher", eventCatcher);
    v.Field("uiWindows", uiWindows);
    v.Field("overlayScreens", overlayScreens);
    v.Field("transitionOverlay", transitionOverlay);
    v.Field("softCurrency", softCurrency);
    v.Field("controls", controls);
    v.Field("levels", levels);
    v.Field("ads", ads);
    v.Field("internetConnectionCheck", internetConnectionCheck);
    v.Field("pushNotifications", pushNotifications);
    v.Field("appReview", appReview);
    v.Field("themes", themes);
    v.Field("userSettings", userSettings);
    v.Field("popUps", popUps);
    v.Field("remoteConfigs", remoteConfigs);
    v.Field("gameComplexityTuner", gameComplexityTuner);
    v.Field("revive", revive);
    v.Field("bonusLevels", bonusLevels);
    v.Field("boosters", boosters);
    v.Field("upgrades", upgrades);
}

}  // namespace OrvikCore::Game
