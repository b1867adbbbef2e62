#pragma once

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "idle_arcade/controllers/scene/MiniGameRunController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/minigames/ButtonExitMiniGame.h"
#include "idle_arcade/views/minigames/FastForwardMiniGameProgressSlider.h"
#include "idle_arcade/views/minigames/InteractMiniGame.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "tests/idle_arcade/support/TestMiniGames.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace IdleArcadeTest {

// The mini-game test level: "HoldMiniGame" (a piece slides along a bench in 1 s of held time and
// makes a billet) and "TapMiniGame" (each tap on its red target makes a coffee), each with its
// own camera, the HUD's exit button and progress slider. The brain blends in 0.5 s; the game is
// in Play.
class MiniGameFixture : public WorldFixture {
protected:
    static constexpr float kBlend = 0.5f;

    std::string LevelKey() const override { return World::kMiniGameLevel; }
    void SetUp() override {
        WorldFixture::SetUp();
        brain().defaultBlend.time = kBlend;
        world->Play();
    }

    template <class T>
    T& Get() const {
        return *world->sceneContainer().Resolve<T>();
    }
    Eng::CameraBrain& brain() const { return Get<Eng::CameraBrain>(); }
    OrvikSDK::Modules::IdleArcade::MiniGameRunController& run() const {
        return Get<OrvikSDK::Modules::IdleArcade::MiniGameRunController>();
    }
    TestHoldMiniGameView& holdView() const { return Get<TestHoldMiniGameView>(); }
    TestHoldMiniGameController& hold() const { return Get<TestHoldMiniGameController>(); }
    TestTapMiniGameView& tapView() const { return Get<TestTapMiniGameView>(); }
    TestTapMiniGameController& tap() const { return Get<TestTapMiniGameController>(); }
    OrvikSDK::Modules::IdleArcade::ButtonExitMiniGame& exitButton() const {
        return Get<OrvikSDK::Modules::IdleArcade::ButtonExitMiniGame>();
    }
    OrvikSDK::Modules::IdleArcade::FastForwardMiniGameProgressSlider& slider() const {
        return Get<OrvikSDK::Modules::IdleArcade::FastForwardMiniGameProgressSlider>();
    }
    OrvikSDK::Modules::IdleArcade::ProductsModel& products() const {
        return Get<OrvikSDK::Modules::IdleArcade::ProductsModel>();
    }
    std::string state() const { return Get<TestStateMachine>().state()->id(); }
    float playerScale() const { return world->player().transform()->localScale().x; }

    // What standing at the mini game ends in.
    void Interact(OrvikSDK::Modules::IdleArcade::ProductMiniGameView& view) const {
        view.interactItem()->Interact(nullptr);
    }
    // Enters and waits out the blend in.
    void Enter(OrvikSDK::Modules::IdleArcade::ProductMiniGameView& view) {
        Interact(view);
        frames.Seconds(kBlend + 0.1);
        ASSERT_TRUE(view.playing());
    }
    void Exit() { exitButton().onClick.Dispatch(); }
    void Leave() {
        Exit();
        frames.Seconds(kBlend + 0.1);
        ASSERT_EQ(run().active(), nullptr);
    }

    // A finger on the screen's touch surface, over a world point.
    static OrvikCore::Tools::PointerEvent Pointer(const Eng::Vector3& over = {}) {
        auto p = std::make_shared<Eng::PointerEventData>();
        const Eng::Vector3 s = Eng::Camera::main()->WorldToScreenPoint(over);
        p->position = Eng::Vector2(s.x, s.y);
        return p;
    }
    OrvikCore::Tools::EventCatcher& catcher() const { return Get<OrvikCore::Tools::EventCatcher>(); }
    void Press() const { catcher().onDown.Dispatch(Pointer()); }
    void Release(const Eng::Vector3& over = {}) const { catcher().onUp.Dispatch(Pointer(over)); }
    void TapOn(const Eng::Vector3& over) const {
        catcher().onDown.Dispatch(Pointer(over));
        Release(over);
    }
    void Hold(double seconds) {
        Press();
        frames.Seconds(seconds);
    }
};

}  // namespace IdleArcadeTest
