#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/text/EnumNames.h"

namespace OrvikCore::Game {

// GameCoreSettings.eventCatcher: which event catchers the scene installer binds, and how the cast catcher casts.
struct EventCatcherSettings {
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

ENG_ENUM_NAMES(EventCatcherSettings::CastType, Ray, Sphere)

}  // namespace OrvikCore::Game
