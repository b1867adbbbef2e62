/*
 * Keeps a list of slide control entries in one shared asset: a reader gets the asset through
 * def(), then picks an entry with GetById and handles a null result.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "game_framework/settings/Settings.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

class SlideControlSettings : public Settings<SlideControlSettings>, public DoNotAutoCreateSettingsAssetAttribute {
public:
    // Inside this class the name Settings means this entry; it hides the base template's name.
    struct Settings {
        std::string id;
        Eng::Vector2 sensitivityDeltaInput{0, 1};
        Eng::Vector2 sensitivityDeltaOutput{1, 10};
        bool clampOffset = true;
        Eng::Vector2 offsetMinMax{-4, 4};
        void Fields(Eng::FieldVisitor& v);
    };

    std::vector<Settings> settings;

    // The first entry with this id, or none.
    const Settings* GetById(const std::string& id) const;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
