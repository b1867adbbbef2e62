/*
 * Holds the roulette's sector template and colours as a settings type of their own. The colour
 * list starts empty, so its entries have to come from the asset.
 */
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game_framework/settings/Settings.h"

#include <vector>

namespace OrvikCore::Game {

class ColorRouletteSettings : public Settings<ColorRouletteSettings>, public DoNotAutoCreateSettingsAssetAttribute {
public:
    Eng::AssetRef sectorBlueprint;
    std::vector<Eng::Color> colors;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
