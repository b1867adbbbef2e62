#pragma once

// The framework's save properties, one per file beside this one.
#include "game_framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "game_framework/saves/HapticEnabledSaveProperty.h"
#include "game_framework/saves/LastRunAppVersionSaveProperty.h"
#include "game_framework/saves/LevelNumSaveProperty.h"
#include "game_framework/saves/LevelPrevPlayedIndexSaveProperty.h"
#include "game_framework/saves/LevelPrevPlayedIndexWinSaveProperty.h"
#include "game_framework/saves/MusicEnabledSaveProperty.h"
#include "game_framework/saves/SoftCurrencyAmountSaveProperty.h"
#include "game_framework/saves/SoundsEnabledSaveProperty.h"
