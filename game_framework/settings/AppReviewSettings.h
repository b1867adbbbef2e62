#pragma once

#include "engine/data/FieldVisitor.h"

#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.appReview: the level ends after which the game may ask for a review.
struct AppReviewSettings {
    std::vector<int> promptAppReviewAfterLevelEnds;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
