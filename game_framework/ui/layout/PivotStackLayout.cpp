/*
 * Places children by pivot and animates between a folded and an unfolded arrangement. Layout
 * passes collect the children and apply the current arrangement directly, while Fold and Unfold
 * tween the start pivot and spacing from the values last applied. When folded, a looping wave
 * nudges the children in turn. All of these tweens, and the delayed fold, carry this object as
 * their id, so starting one kind of motion cancels whatever was running or pending.
 */
#include "game_framework/ui/layout/PivotStackLayout.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PivotStackLayout);

void PivotStackLayout::Fields(Eng::FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("unfold", unfold);
    v.Field("pivots", pivots);
    v.Field("disableAnimationForAmount", disableAnimationForAmount);
    v.Field("unfoldStartPivot", unfoldStartPivot);
    v.Field("unfoldSpacing", unfoldSpacing);
    v.Field("unfoldDuration", unfoldDuration);
    v.Field("unfoldEase", unfoldEase);
    v.Field("foldStartPivot", foldStartPivot);
    v.Field("foldSpacing", foldSpacing);
    v.Field("foldDuration", foldDuration);
    v.Field("foldEase", foldEase);
    v.Field("autoFoldSec", autoFoldSec);
    v.Field("attractionWhenFolded", attractionWhenFolded);
    v.Field("attractionStep", attractionStep);
    v.Field("attractionDuration", attractionDuration);
    v.Field("attractionEase", attractionEase);
    v.Field("attractionInterval", attractionInterval);
    v.Field("attractionDelayStep", attractionDelayStep);
}

// Its tweens die with its object; this is for the layout removed alone.
void PivotStackLayout::OnDestroy() { Eng::Tweens::Kill(this); }

// With the default of 1, a single child disables animation and two enable it. The count comes from
// the last layout pass, so before the first one the list is empty and counts as zero.
bool PivotStackLayout::isAnimationsDisabled() const {
    return disableAnimationForAmount >= static_cast<int>(_children.size());
}

void PivotStackLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Copied after the base call, so the list used by the tweens is that of the latest pass.
    _children.assign(_rectChildren.begin(), _rectChildren.end());
    ValidateInternal();
}

Eng::Vector2 PivotStackLayout::PivotOf(Eng::Vector2 current, int index, int count, Eng::Vector2 start,
                                       Eng::Vector2 spacing) const {
    // Counts steps back from the last child. With three children, start 0.5 and spacing 0.1, the
    // pivots are 0.7, 0.6 and 0.5. An axis that isn't driven keeps its current value.
    const auto a = static_cast<float>(count - 1 - index);
    if (HasAxis(pivots, Axis2D::X)) current.x = start.x + spacing.x * a;
    if (HasAxis(pivots, Axis2D::Y)) current.y = start.y + spacing.y * a;
    return current;
}

void PivotStackLayout::SetPivots(Eng::Vector2 start, Eng::Vector2 spacing) {
    // Remembered even in mid-animation, so that AnimateTo can start from what is shown.
    _currStart = start;
    _currSpacing = spacing;
    const int count = static_cast<int>(_children.size());
    for (int i = 0; i < count; ++i)
        if (Eng::RectTransform* child = _children[i].Get())
            child->SetPivot(PivotOf(child->pivot(), i, count, start, spacing));
}

void PivotStackLayout::ValidateInternal() {
    if (showsUnfolded()) {
        SetPivots(unfoldStartPivot, unfoldSpacing);
    } else {
        SetPivots(foldStartPivot, foldSpacing);
        // This kills the running tweens, so a layout pass during a fold ends it at the folded
        // pivots and restarts the wave.
        StartAttraction();
    }
    onChange.Dispatch(showsUnfolded());
}

void PivotStackLayout::StartAttraction() {
    Eng::Tweens::Kill(this);
    if (attractionWhenFolded && !unfold) PlayAttraction();
}

void PivotStackLayout::PlayAttraction() {
    // With no driven axis the wave would have nothing to move.
    if (isAnimationsDisabled() || !(HasAxis(pivots, Axis2D::X) || HasAxis(pivots, Axis2D::Y))) return;
    Eng::Tweens::Kill(this);
    Eng::Sequence wave = Eng::Tweens::NewSequence();
    wave.SetId(this).SetLink(sceneObject());
    wave.AppendInterval(attractionInterval);
    const int count = static_cast<int>(_children.size());
    // Only the start is shifted, so each child moves by the same step and the spacing holds. The
    // wave moves the children directly and leaves _currStart as it is.
    const Eng::Vector2 start = _currStart + attractionStep;
    for (int i = 0; i < count; ++i) {
        Eng::RectTransform* child = _children[i].Get();
        if (!child) continue;
        const Eng::Vector2 to = PivotOf(child->pivot(), i, count, start, _currSpacing);
        Eng::Tween shift;
        if (HasAxis(pivots, Axis2D::X) && HasAxis(pivots, Axis2D::Y))
            shift = Eng::Tweens::Pivot(child, to, attractionDuration);
        else if (HasAxis(pivots, Axis2D::X)) shift = Eng::Tweens::PivotX(child, to.x, attractionDuration);
        else shift = Eng::Tweens::PivotY(child, to.y, attractionDuration);
        // Two yoyo loops take the child out and back, so every round ends where it began.
        shift.SetEase(attractionEase).SetLoops(2, Eng::LoopType::Yoyo);
        // With the defaults, children start at 1.5, 1.65 and 1.8 s and take 0.4 s each, so a round
        // for three lasts 2.2 s.
        wave.Insert(attractionInterval + attractionDelayStep * static_cast<float>(i), shift);
    }
    wave.SetLoops(-1);
}

void PivotStackLayout::AnimateTo(Eng::Vector2 start, Eng::Vector2 spacing, float duration, Eng::Ease ease,
                                 std::function<void()> onComplete) {
    Eng::Tweens::Kill(this);
    const Eng::Vector2 fromStart = _currStart;
    const Eng::Vector2 fromSpacing = _currSpacing;
    // The start and spacing are captured by value because the tween outlives this call. An ease
    // such as OutBack takes v past 1 for a while, which carries the stack beyond its target and
    // back.
    Eng::Tween move = Eng::Tweens::Float(0.0f, 1.0f, duration, [=, this](float v) {
        SetPivots(fromStart + (start - fromStart) * v, fromSpacing + (spacing - fromSpacing) * v);
    });
    move.SetEase(ease).SetId(this).SetLink(sceneObject());
    if (onComplete) move.OnComplete(std::move(onComplete));
}

void PivotStackLayout::Unfold(float duration) {
    // Returns before unfold is set, so a call made with too few children is not remembered for
    // later.
    if (isAnimationsDisabled()) return;
    unfold = true;
    std::function<void()> autoFold;
    // The countdown begins when the unfold tween completes: with the defaults, 0.5 s plus 3 s
    // after the call. Sharing the id lets a later Fold or Unfold cancel it.
    if (autoFoldSec > 0.0f)
        autoFold = [this] { Eng::Tweens::DelayedCall(autoFoldSec, [this] { Fold(); }).SetId(this).SetLink(sceneObject()); };
    AnimateTo(unfoldStartPivot, unfoldSpacing, duration, unfoldEase, std::move(autoFold));
    onChange.Dispatch(showsUnfolded());
}

void PivotStackLayout::Fold(float duration) {
    if (isAnimationsDisabled()) return;
    unfold = false;
    // The wave starts only after the fold has finished, since both drive the same pivots.
    AnimateTo(foldStartPivot, foldSpacing, duration, foldEase, [this] { StartAttraction(); });
    // Listeners are told as the motion starts, not when it ends.
    onChange.Dispatch(showsUnfolded());
}

}  // namespace OrvikCore::Game
