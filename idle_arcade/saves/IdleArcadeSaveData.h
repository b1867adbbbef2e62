#pragma once

// The module's save records, one per file beside this one.
#include "idle_arcade/saves/ProcessingUnitsSaveData.h"
#include "idle_arcade/saves/ProductsSaveData.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "idle_arcade/saves/UnitBuyableAndInteractSaveData.h"
