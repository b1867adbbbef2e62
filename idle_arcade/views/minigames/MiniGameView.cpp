/*
 * Turns the phase calls of a mini game into signals and keeps its playing flag. Play and Stop are
 * guarded by the flag, so a repeated call raises nothing; Prepare and Complete are unguarded and
 * leave the flag as it is.
 */
#include "idle_arcade/views/minigames/MiniGameView.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/data/FieldVisitor.h"

namespace OrvikSDK::Modules::IdleArcade {

void MiniGameView::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("_vCam", _vCam);
    v.Field("_hideCharacterAtPlay", _hideCharacterAtPlay);
}

void MiniGameView::Prepare() { onPrepare.Dispatch(); }

void MiniGameView::Play() {
    if (_playing) return;
    // Set before the dispatch, so listeners already read playing() as true and a nested Play
    // returns at once.
    _playing = true;
    onPlay.Dispatch();
}

void MiniGameView::Stop() {
    if (!_playing) return;
    _playing = false;
    onStop.Dispatch();
}

void MiniGameView::Complete() { onComplete.Dispatch(); }

}  // namespace OrvikSDK::Modules::IdleArcade
