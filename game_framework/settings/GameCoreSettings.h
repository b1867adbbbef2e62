/*
 * Gathers the feature groups into a single settings type, which code reaches through def(), as the
 * soft currency save property does for its start amount. Values come in through Fields, which
 * passes each group to the visitor, and readers then use the public members directly. The aliases
 * let code name a group's type through this class without knowing the struct behind it.
 */
#pragma once

#include "game_framework/settings/AdsSettings.h"
#include "game_framework/settings/AppReviewSettings.h"
#include "game_framework/settings/BonusLevelsSettings.h"
#include "game_framework/settings/BoostersSettings.h"
#include "game_framework/settings/ControlsSettings.h"
#include "game_framework/settings/CoreSettings.h"
#include "game_framework/settings/EventCatcherSettings.h"
#include "game_framework/settings/GameComplexityTunerSettings.h"
#include "game_framework/settings/InternetConnectionCheckSettings.h"
#include "game_framework/settings/LevelsSettings.h"
#include "game_framework/settings/OverlayScreensSettings.h"
#include "game_framework/settings/PopUpsSettings.h"
#include "game_framework/settings/PushNotificationsSettings.h"
#include "game_framework/settings/RemoteConfigsSettings.h"
#include "game_framework/settings/ReviveSettings.h"
#include "game_framework/settings/Settings.h"
#include "game_framework/settings/SoftCurrencySettings.h"
#include "game_framework/settings/ThemesSettings.h"
#include "game_framework/settings/TransitionOverlaySettings.h"
#include "game_framework/settings/UIWindowsSettings.h"
#include "game_framework/settings/UpgradesSettings.h"
#include "game_framework/settings/UserSettings.h"

namespace OrvikCore::Game {

// The framework's central tunables: one asset, one group per feature, each group declared in its
// own file beside this one. Fields left out of the asset keep the groups' defaults; templates are
// referenced by asset key. A new group is an include, an alias, a member and a field line here.
class GameCoreSettings : public Settings<GameCoreSettings> {
public:
    using Core = CoreSettings;
    using EventCatcher = EventCatcherSettings;
    using UIWindows = UIWindowsSettings;
    using UIWindowRef = OrvikCore::Game::UIWindowRef;
    using OverlayScreens = OverlayScreensSettings;
    using TransitionOverlaySettings = OrvikCore::Game::TransitionOverlaySettings;
    using SoftCurrency = SoftCurrencySettings;
    using Controls = ControlsSettings;
    using Levels = LevelsSettings;
    using Ads = AdsSettings;
    using InternetConnectionCheck = InternetConnectionCheckSettings;
    using PushNotifications = PushNotificationsSettings;
    using AppReview = AppReviewSettings;
    using Themes = ThemesSettings;
    using UserSettings = OrvikCore::Game::UserSettings;
    using PopUps = PopUpsSettings;
    using RemoteConfigs = RemoteConfigsSettings;
    using GameComplexityTuner = GameComplexityTunerSettings;
    using Revive = ReviveSettings;
    using BonusLevels = BonusLevelsSettings;
    using Boosters = BoostersSettings;
    using Upgrades = UpgradesSettings;

    // The groups are held by value, so their full definitions must be included above, and each one
    // starts with its own defaults: ads.interstitialInterval at 25 and bonusLevels.startFrom at
    // 10, for example.
    Core core;
    EventCatcher eventCatcher;
    UIWindows uiWindows;
    OverlayScreens overlayScreens;
    TransitionOverlaySettings transitionOverlay;
    SoftCurrency softCurrency;
    Controls controls;
    Levels levels;
    Ads ads;
    InternetConnectionCheck internetConnectionCheck;
    PushNotifications pushNotifications;
    AppReview appReview;
    Themes themes;
    // Inside the class this type name means the alias above, which stands for the namespace's type
    // of the same name.
    UserSettings userSettings;
    PopUps popUps;
    RemoteConfigs remoteConfigs;
    GameComplexityTuner gameComplexityTuner;
    Revive revive;
    BonusLevels bonusLevels;
    Boosters boosters;
    Upgrades upgrades;

    // Has to name every member above. The compiler does not notice one that is left out; that
    // group would simply never receive a value from the asset.
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
