#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/di/Inject.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/saves/CoreSaveProperties.h"

namespace OrvikCore::Game {

// Shows its object only from a given saved level on. Decided once, on its first frame; later
// changes of the saved level are not followed.
class EnableFromLevel : public Eng::Behaviour, public Eng::Di::IInjectable {
public:
    LevelNumSaveProperty* levelNum = nullptr;

    void Start() override { sceneObject()->SetActive(levelNum->value() >= _fromLevel); }
    void Fields(Eng::FieldVisitor& v) override { v.Field("_fromLevel", _fromLevel); }
    void SetFromLevel(int level) { _fromLevel = level; }

protected:
    void Inject(Eng::Di::Injector& in) override { in(levelNum); }

private:
    int _fromLevel = 0;
};

}  // namespace OrvikCore::Game
