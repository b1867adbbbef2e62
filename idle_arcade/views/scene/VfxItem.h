#pragma once

#include "engine/di/Inject.h"
#include "game_framework/controllers/scene/VfxStack.h"
#include "game_framework/core/InjCoreBehaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

// A scene item that plays an effect from the scene's effect stack.
class VfxItem : public OrvikCore::Game::InjCoreBehaviour {
public:
    OrvikCore::Game::VfxStack* vfxStack = nullptr;

    virtual void Play() = 0;

protected:
    VfxItem() = default;
    void Inject(Eng::Di::Injector& in) override;
};

class PuffVfxItem : public VfxItem {
public:
    void Play() override {}
    void Fields(Eng::FieldVisitor&) override {}
};

// Marks an item of the processing kind; nothing derives from it yet.
class ProcessingItem : public OrvikCore::Game::CoreBehaviour {
protected:
    ProcessingItem() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
