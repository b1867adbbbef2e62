#pragma once

#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// Designer data of one product kind. An infinite kind is an endless source: its amount is -1 and
// never changes.
class ProductDataConfig : public OrvikCore::Game::DataConfig {
public:
    // The kind's key everywhere: the save record, panel rows, carriers, storages, orders.
    std::string id;
    bool infinite = false;
    Eng::AssetRef icon;           // a sprite, for the HUD panel and order pop-ups
    Eng::AssetRef viewBlueprint;  // a ProductView template, which storages instantiate

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
