#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "game_framework/complexity/UserRank.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/notifications/NotificationModel.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"
#include "game_framework/settings/Settings.h"
#include "game_framework/themes/OCTheme.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvikCore::Game {

// The framework's central tunables, in groups. Fields left out of the asset keep the defaults
// below; templates are referenced by asset key.
class GameCoreSettings : public Settings<GameCoreSettings> {
public:
    struct Core {
        bool initializeOnLoadPreProjectContext = false;
        void Fields(Eng::FieldVisitor& v);
    };

    struct EventCatcher {
        enum class CastType { Ray = 0, Sphere = 1 };
        bool enableCast = false;
        CastType type = CastType::Ray;
        float radius = 0.2f;
        bool enableSwipe = false;

        bool IsEnableCast() const { return enableCast; }
        bool IsRay() const { return type == CastType::Ray; }
        bool IsSphere() const { return type == CastType::Sphere; }
        void Fields(Eng::FieldVisitor& v);
    };

    struct UIWindowRef {
        std::string id;
        Eng::AssetRef blueprintRef;
        void Fields(Eng::FieldVisitor& v);
    };

    struct UIWindows {
        float winWindowShowDelay = 0.1f;
        float failWindowShowDelay = 0.1f;
        std::vector<UIWindowRef> blueprintRefs;
        void Fields(Eng::FieldVisitor& v);
    };

    struct OverlayScreens {
        BoolPlatformDecoupledConfig appearWhenLoadingWindowAsset;
        Eng::AssetRef loadingWindowAssetOverlayScreenBlueprint;
        Eng::AssetRef interstitialOverlayScreen;
        float interstitialOverlayScreenRestoreDuration = 1.5f;
        void Fields(Eng::FieldVisitor& v);
    };

    struct TransitionOverlaySettings {
        Eng::AssetRef manager;
        Eng::AssetRef overlayBlueprint;
        void Fields(Eng::FieldVisitor& v);
    };

    struct SoftCurrency {
        struct Scatter {
            bool enable = false;
            int maxCount = 0;
            float radius = 0;
            Eng::Vector3 force;
            bool forceAbsY = false;
            float torque = 0;
            std::string vfx;
            void Fields(Eng::FieldVisitor& v);
        };
        BoolPlatformDecoupledConfig enableSoftCurrency;
        IntPlatformDecoupledConfig startAmount;
        bool splitEarnedAndCollected = false;
        Eng::AssetRef blueprint3D;
        std::vector<int> variantsMaxCapacity;
        bool enableMagnet = false;
        Scatter scatter;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Controls {
        enum class InteractToPlay { Down = 0, Drag = 1, Up = 2 };
        InteractToPlay interactToPlay = InteractToPlay::Down;
        bool enableJoystick = false;
        bool enableSlideControl = false;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Levels {
        enum class LoopType { Repeat = 0, RandomAfterFirst = 1 };
        // The collection this game plays; every level of it is loopable.
        std::shared_ptr<SimpleStoryLevelsCollection> storyLevelsCollection;
        PlatformDecoupledConfig<LoopType> levelsLoop;
        BoolPlatformDecoupledConfig enableSkip;
        BoolPlatformDecoupledConfig enableLevelProgress;
        BoolPlatformDecoupledConfig enableSeasons;
        BoolPlatformDecoupledConfig useTotalLevelNumWithSeasons{true};
        BoolPlatformDecoupledConfig resetProgressOfLoopedLevels;
        StringPlatformDecoupledConfig resetProgressForAppVersion;
        IntPlatformDecoupledConfig resetProgressToLevel{-1};
        void Fields(Eng::FieldVisitor& v);
    };

    struct Ads {
        enum class InterstitialLevelEndAppearance { AtLevelSwitch = 0, BeforeEndScreen = 1 };
        struct PlacementNames {
            std::string interstitialLevelWin;
            std::string interstitialLevelFail;
            std::string interstitialNoTouch;
            std::string interstitialMidLevel;
            std::string rvLevelWin;
            std::string rvLevelFail;
            std::string rvRevive;
            std::string rvUpgrades;
            std::string rvBooster;
            void Fields(Eng::FieldVisitor& v);
        };
        BoolPlatformDecoupledConfig enableBanner;
        BoolPlatformDecoupledConfig enableInterstitial;
        BoolPlatformDecoupledConfig enableRewardedVideo;
        BoolPlatformDecoupledConfig enableInPlay;
        BoolPlatformDecoupledConfig startViaRemoteConfig;
        IntPlatformDecoupledConfig staticRVMultiplier;
        IntPlatformDecoupledConfig addSoftCurrencyRV{500};
        FloatPlatformDecoupledConfig delayForNoThanksButtonAppear{3.0f};
        IntPlatformDecoupledConfig bannerStartsFromLevel;
        IntPlatformDecoupledConfig interstitialStartsFromLevel;
        IntPlatformDecoupledConfig rewardedVideoStartsFromLevel;
        PlatformDecoupledConfig<InterstitialLevelEndAppearance> interstitialLevelEndAppearance;
        IntPlatformDecoupledConfig interstitialInterval{25};
        IntPlatformDecoupledConfig noTouchInterstitialTimeout;
        IntPlatformDecoupledConfig midLevelInterstitialTimeout;
        BoolPlatformDecoupledConfig midLevelRunWithOverlayScreen;
        PlacementNames placementNames;

        // Whether any kind of ad is on; the ads services are bound only then.
        bool enabled() const {
            return enableBanner.value() || enableInterstitial.value() || enableRewardedVideo.value() ||
                   enableInPlay.value();
        }
        void Fields(Eng::FieldVisitor& v);
    };

    struct InternetConnectionCheck {
        BoolPlatformDecoupledConfig enable;
        BoolPlatformDecoupledConfig blockGameWhenNoConnection;
        IntPlatformDecoupledConfig interval{10};
        void Fields(Eng::FieldVisitor& v);
    };

    struct PushNotifications {
        struct Android {
            std::string channelId;
            std::string channelName;
            std::string channelDescription;
            void Fields(Eng::FieldVisitor& v);
        };
        Android android;
        BoolPlatformDecoupledConfig enableBrelo;
        std::shared_ptr<NotificationModel> breloModel;
        void Fields(Eng::FieldVisitor& v);
    };

    struct AppReview {
        std::vector<int> promptAppReviewAfterLevelEnds;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Themes {
        bool useThemes = false;
        IntPlatformDecoupledConfig levelThemesStep{3};
        std::vector<std::shared_ptr<OCTheme>> themes;
        void Fields(Eng::FieldVisitor& v);
    };

    struct UserSettings {
        BoolPlatformDecoupledConfig availableMusic;
        BoolPlatformDecoupledConfig availableSounds;
        BoolPlatformDecoupledConfig availableHaptic;
        BoolPlatformDecoupledConfig availableGameInfo;
        void Fields(Eng::FieldVisitor& v);
    };

    struct PopUps {
        bool enable = false;
        std::vector<Eng::AssetRef> blueprints;
        void Fields(Eng::FieldVisitor& v);
    };

    struct RemoteConfigs {
        struct Config {
            std::string gameKey;
            std::string serviceKey;
            bool enableFake = false;
            std::string fakeServiceValue;
            void Fields(Eng::FieldVisitor& v);
        };
        bool enable = false;
        std::vector<Config> configs;
        void Fields(Eng::FieldVisitor& v);
    };

    struct GameComplexityTuner {
        // The highest bias of a rank; the table ascends by maxBias and reaches 1.
        struct RankToBias {
            UserRank rank = UserRank::None;
            float maxBias = 0;
            void Fields(Eng::FieldVisitor& v);
        };
        BoolPlatformDecoupledConfig enable;
        FloatPlatformDecoupledConfig levelFailReduction{0.25f};
        std::vector<RankToBias> rankToBias;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Revive {
        BoolPlatformDecoupledConfig enable;
        FloatPlatformDecoupledConfig countdownSec{5.0f};
        IntPlatformDecoupledConfig startFromLevel{2};
        void Fields(Eng::FieldVisitor& v);
    };

    struct BonusLevels {
        BoolPlatformDecoupledConfig enable;
        IntPlatformDecoupledConfig startFrom{10};
        IntPlatformDecoupledConfig interval{10};
        BoolPlatformDecoupledConfig playThroughRV;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Boosters {
        BoolPlatformDecoupledConfig enable;
        void Fields(Eng::FieldVisitor& v);
    };

    struct Upgrades {
        BoolPlatformDecoupledConfig enable;
        std::string upgradesWindowId;
        void Fields(Eng::FieldVisitor& v);
    };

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
    UserSettings userSettings;
    PopUps popUps;
    RemoteConfigs remoteConfigs;
    GameComplexityTuner gameComplexityTuner;
    Revive revive;
    BonusLevels bonusLevels;
    Boosters boosters;
    Upgrades upgrades;

    void Fields(Eng::FieldVisitor& v);
};

ENG_ENUM_NAMES(GameCoreSettings::EventCatcher::CastType, Ray, Sphere)
ENG_ENUM_NAMES(GameCoreSettings::Controls::InteractToPlay, Down, Drag, Up)
ENG_ENUM_NAMES(GameCoreSettings::Levels::LoopType, Repeat, RandomAfterFirst)
ENG_ENUM_NAMES(GameCoreSettings::Ads::InterstitialLevelEndAppearance, AtLevelSwitch, BeforeEndScreen)

}  // namespace OrvikCore::Game
