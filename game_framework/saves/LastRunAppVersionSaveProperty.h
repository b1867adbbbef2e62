#pragma once

#include "game_framework/saves/SaveProperty.h"

#include <string>

namespace OrvikCore::Game {

// The version that ran last; a first start reads the running version.
class LastRunAppVersionSaveProperty : public SaveProperty<std::string> {
public:
    using SaveProperty::SaveProperty;
    std::string_view key() const override { return "LastRunAppVersion"; }
    std::string defaultValue() override;
};

}  // namespace OrvikCore::Game
