#pragma once

namespace OrvikCore::Game {

// Base of designer-authored data assets.
class DataConfig {
public:
    virtual ~DataConfig() = default;
};

// A data config that groups other data configs.
class DataConfigGroup : public DataConfig {};

}  // namespace OrvikCore::Game
