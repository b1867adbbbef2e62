#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game_framework/levels/Level.h"

#include <string>

namespace OrvikCore::Game {

// Plain markers placed on level objects; their values are set in the template.

class LevelBossInfo : public Eng::Component {
public:
    bool hasBoss() const { return _hasBoss; }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_hasBoss", _hasBoss); }

private:
    bool _hasBoss = false;
};

// The difficulty tuner is not bound for a level that carries this.
class LevelGCTDisable : public Eng::Component {
public:
    void Fields(Eng::FieldVisitor&) override {}
};

// A stable id of the level.
class LevelId : public Eng::Component {
public:
    const std::string& guid() const { return _guid; }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_guid", _guid); }

private:
    std::string _guid;
};

class LevelSeasonInfo : public Eng::Component {
public:
    const std::string& season() const { return _season; }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_season", _season); }

private:
    std::string _season;
};

// A stage placed in the level.
class LevelStageMB : public Eng::Component, public ILevelStage {
public:
    std::string id() const override { return _id; }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_id", _id); }

private:
    std::string _id;
};

// The visual extent of the level.
class LevelVisualBounds : public Eng::Component {
public:
    const Eng::Vector3& size() const { return _size; }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_size", _size); }

private:
    Eng::Vector3 _size;
};

}  // namespace OrvikCore::Game
