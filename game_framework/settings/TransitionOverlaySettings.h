#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"

namespace OrvikCore::Game {

// GameCoreSettings.transitionOverlay: the templates of the transition overlay and of its manager.
struct TransitionOverlaySettings {
    Eng::AssetRef manager;
    Eng::AssetRef overlayBlueprint;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
