/*
 * Builds the stock animations of a pop-up as tween sequences and finds the components they move.
 * The flights and the appearance go through StartSequence, which stops whatever the pop-up was
 * playing and marks the sequence with the pop-up as id. A flight ends by calling Despawn, which
 * dispatches onComplete to whoever spawned it; appearing and disappearing leave the end to the
 * caller.
 */
#include "game_framework/popups/PopUpView.h"

#include "engine/data/FieldVisitor.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"

namespace OrvikCore::Game {

void PopUpView::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_enableId", _enableId);
    v.Field("_id", _id);
}

// Null if the transform isn't a RectTransform; a null result isn't kept, so the next call looks
// again.
Eng::RectTransform* PopUpView::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

WorldSpaceToCanvasSpace* PopUpView::worldSpace() {
    if (!_worldSpace) _worldSpace = GetComponent<WorldSpaceToCanvasSpace>();
    return _worldSpace.Get();
}

Eng::CanvasGroup* PopUpView::group() {
    if (!_group) _group = GetComponent<Eng::CanvasGroup>();
    return _group.Get();
}

// Kill runs before the activity test, so a given sequence that already has this id is ended and
// replaced by a new one. Callers must go on with the returned sequence, not the one they passed.
Eng::Sequence PopUpView::StartSequence(Eng::Sequence seq) {
    Eng::Tweens::Kill(this);
    if (!seq.IsActive()) seq = Eng::Tweens::NewSequence();
    seq.SetId(this).SetLink(sceneObject());
    return seq;
}

Eng::Sequence PopUpView::FlyUpAnimation(float endValueRelative, Eng::Sequence seq) {
    seq = StartSequence(seq);
    seq.Append(Eng::Tweens::Fade(group(), 1.0f, 0.15f));
    // Join starts the rise together with the fade-in, and the next Append waits for the longer of
    // the two, so the fade-out begins at 0.75 s. The rise is relative: from y 40 with 100 it ends
    // at 140.
    seq.Join(Eng::Tweens::AnchorPosY(rectTransform(), endValueRelative, 0.75f).SetRelative());
    seq.Append(Eng::Tweens::Fade(group(), 0.0f, 0.3f));
    seq.OnComplete([this] { Despawn(); });
    return seq;
}

Eng::Sequence PopUpView::FlyUpAnimation(float endValueRelative, const Eng::Vector3& worldPosition,
                                        const Eng::Vector3& worldOffset, Eng::Sequence seq) {
    WorldSpaceToCanvasSpace* follower = worldSpace();
    if (follower) {
        follower->worldPosition(worldPosition);
        follower->offsetWorld = worldOffset;
        follower->updateMethod = Tools::UpdateMethod::EveryFrame;
        follower->Validate();
    }
    // The follower is set up before the sequence is built. Because it positions the pop-up every
    // frame, the rise goes into its offset instead of the anchored position.
    seq = StartSequence(seq);
    seq.Append(Eng::Tweens::Fade(group(), 1.0f, 0.15f));
    // The tween holds a Ref and checks it at each step, so a missing or destroyed follower just
    // skips the rise.
    Eng::Ref<WorldSpaceToCanvasSpace> followed(follower);
    seq.Join(Eng::Tweens::Float(0.0f, endValueRelative, 0.75f, [followed](float y) {
        if (WorldSpaceToCanvasSpace* f = followed.Get()) f->offset.y = y;
    }));
    seq.Append(Eng::Tweens::Fade(group(), 0.0f, 0.3f));
    seq.OnComplete([this] { Despawn(); });
    return seq;
}

Eng::Sequence PopUpView::AppearAnimation(float duration, Eng::Ease ease, Eng::Sequence seq) {
    seq = StartSequence(seq);
    // Activation is a step of the sequence: appended to a given one, the pop-up stays as it was
    // until the earlier steps are done. Scaling starts from the current scale, which isn't reset
    // here.
    seq.AppendCallback([this] { sceneObject()->SetActive(true); });
    seq.Append(Eng::Tweens::Scale(transform(), 1.0f, duration).SetEase(ease));
    return seq;
}

Eng::Sequence PopUpView::DisappearAnimation(float duration, Eng::Ease ease, Eng::Sequence seq) {
    if (!seq.IsActive()) seq = Eng::Tweens::NewSequence();
    // A given sequence that carries the pop-up as its id dies here as well.
    Eng::Tweens::Kill(this);
    seq.Append(Eng::Tweens::Scale(transform(), 0.0f, duration).SetEase(ease));
    return seq;
}

}  // namespace OrvikCore::Game
