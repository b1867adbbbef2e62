#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class VirtualCamera;
}

namespace OrvikSDK::Modules::IdleArcade {

// A set piece of the scene the player enters by standing at it: the camera goes to the mini
// game's own virtual camera and the player plays with the finger until the exit button. The run
// controller moves it through prepare, play, stop and complete; its controller listens.
class MiniGameView : public OrvikCore::Game::LevelItem {
public:
    OrvikSignals::TheSignal<> onPrepare;
    OrvikSignals::TheSignal<> onPlay;
    OrvikSignals::TheSignal<> onStop;
    OrvikSignals::TheSignal<> onComplete;

    Eng::VirtualCamera* vCam() const { return _vCam.Get(); }
    bool hideCharacterAtPlay() const { return _hideCharacterAtPlay; }
    bool playing() const { return _playing; }
    void playing(bool value) { _playing = value; }

    void Prepare();
    // Only when not playing.
    void Play();
    // Only when playing.
    void Stop();
    void Complete();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    MiniGameView() = default;

    Eng::Ref<Eng::VirtualCamera> _vCam;
    bool _hideCharacterAtPlay = true;

private:
    bool _playing = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
