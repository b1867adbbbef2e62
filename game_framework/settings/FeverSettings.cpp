/*
 * Registers the fever settings and names their cooling time, gain and loss factors and amount
 * bounds for the visitor.
 */
#include "game_framework/settings/FeverSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FeverSettings);

void FeverSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("coolingTime", coolingTime);
    v.Field("gainFactor", gainFactor);
    v.Field("loseFactorPerSec", loseFactorPerSec);
    v.Field("amountMin", amountMin);
    v.Field("amountMax", amountMax);
}

}  // namespace OrvikCore::Game
