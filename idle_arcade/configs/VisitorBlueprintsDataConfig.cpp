/*
 * Registers a list of visitor templates and picks from it at random, each call drawing anew.
 */
#include "idle_arcade/configs/VisitorBlueprintsDataConfig.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorBlueprintsDataConfig);

void VisitorBlueprintsDataConfig::Fields(Eng::FieldVisitor& v) { v.Field("visitorBlueprints", visitorBlueprints); }

Eng::AssetRef VisitorBlueprintsDataConfig::Get() const {
    // Without this return an empty list would still be indexed below, at an element it does not
    // have.
    if (visitorBlueprints.empty()) return {};
    return visitorBlueprints[Eng::Random::Range(0, static_cast<int>(visitorBlueprints.size()))];
}

}  // namespace OrvikSDK::Modules::IdleArcade
