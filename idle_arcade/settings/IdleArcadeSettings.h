#pragma once

#include <memory>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/tween/Ease.h"
#include "game_framework/settings/Settings.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// The module's tunables: pop-up timing, the player's speeds, and the templates the module makes.
class IdleArcadeSettings : public OrvikCore::Game::Settings<IdleArcadeSettings> {
public:
    // Rich-text code of the currency icon put before a buy spot's price.
    std::string softCurrencyIconCodeText;
    Eng::AssetRef processingIcon;  // a sprite
    float popUpAppearDuration = 0.3f;
    Eng::Ease popUpAppearEase = Eng::Ease::OutQuad;
    float popUpDisappearDuration = 0.3f;
    Eng::Ease popUpDisappearEase = Eng::Ease::InBack;
    // Least time between two "Max" pop-ups.
    float popUpMinRepeatInterval = 1;
    // The main character's speeds in world units per second: with empty hands, and carrying.
    float runningSpeed = 0;
    float walkingSpeed = 0;
    Eng::AssetRef discPointer;  // a DiscPointer template
    Eng::AssetRef aboveArrow;   // an AboveArrow template
    // What a served visitor pays by default: its value curve.
    std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> defaultPaymentConfig;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
