#pragma once

// The framework's save records, one per file beside this one.
#include "game_framework/saves/BonusLevelsSaveData.h"
#include "game_framework/saves/BoostersSaveData.h"
#include "game_framework/saves/BreloPushNotificationSaveData.h"
#include "game_framework/saves/ConfigPropertiesSaveData.h"
#include "game_framework/saves/UpgradePropertySaveData.h"
