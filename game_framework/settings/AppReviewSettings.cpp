/*
 * Names the list of review level ends for the field visitor.
 */
#include "game_framework/settings/AppReviewSettings.h"

namespace OrvikCore::Game {

void AppReviewSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("promptAppReviewAfterLevelEnds", promptAppReviewAfterLevelEnds);
}

}  // namespace OrvikCore::Game
