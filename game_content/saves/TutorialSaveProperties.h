#pragma once

// Whether each room's tutorial has been passed, one save property per file beside this one.
#include "game_content/saves/CopsTutorialPassedSaveProperty.h"
#include "game_content/saves/DetectivesTutorialPassedSaveProperty.h"
#include "game_content/saves/DogsTutorialPassedSaveProperty.h"
#include "game_content/saves/ProdTutorialPassedSaveProperty.h"
