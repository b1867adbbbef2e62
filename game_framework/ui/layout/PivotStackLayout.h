#pragma once

#include <functional>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Layout.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Which components of a 2D vector something drives, as bits.
enum class Axis2D { None = 0, X = 1, Y = 2 };
constexpr bool HasAxis(int flags, Axis2D axis) { return (flags & static_cast<int>(axis)) != 0; }

// Stacks its children by shifting their pivots: the last child at the start pivot, every earlier
// one a spacing further. Folded, the children lie almost on one another (a pile of buttons) and a
// small wave runs over the pile now and then; unfolded, they spread out, and fold back by
// themselves after a while. With no more than disableAnimationForAmount children the stack stays
// unfolded and never animates.
class PivotStackLayout : public Eng::LayoutGroup {
public:
    bool unfold = false;
    // Axis2D bits: the pivot components the layout drives.
    int pivots = 0;
    int disableAnimationForAmount = 1;
    Eng::Vector2 unfoldStartPivot;
    Eng::Vector2 unfoldSpacing;
    float unfoldDuration = 0.5f;
    Eng::Ease unfoldEase = Eng::Ease::OutBack;
    Eng::Vector2 foldStartPivot;
    Eng::Vector2 foldSpacing;
    float foldDuration = 0.35f;
    Eng::Ease foldEase = Eng::Ease::OutQuad;
    // Real seconds after an unfold until it folds by itself; 0 or less never.
    float autoFoldSec = 3.0f;
    bool attractionWhenFolded = true;
    Eng::Vector2 attractionStep{0.1f, 0.0f};
    float attractionDuration = 0.2f;
    Eng::Ease attractionEase = Eng::Ease::Linear;
    float attractionInterval = 1.5f;
    float attractionDelayStep = 0.15f;

    // True when the stack shows unfolded (unfolded, or animations disabled).
    OrvikSignals::TheSignalBool onChange;

    bool isAnimationsDisabled() const;
    bool showsUnfolded() const { return unfold || isAnimationsDisabled(); }

    void Fold() { Fold(foldDuration); }
    void Unfold() { Unfold(unfoldDuration); }
    void Fold(float duration);
    void Unfold(float duration);

    // Every layout pass re-applies the layout; the first also collects the children.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { ValidateInternal(); }
    void SetLayoutHorizontal() override { ValidateInternal(); }
    void SetLayoutVertical() override { ValidateInternal(); }

    Eng::Vector2 currentStart() const { return _currStart; }
    Eng::Vector2 currentSpacing() const { return _currSpacing; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override { ValidateInternal(); }
    void Start() override { StartAttraction(); }
    void OnDestroy() override;

private:
    void ValidateInternal();
    // The pivot the rule gives child `index` of `count` for a start and a spacing.
    Eng::Vector2 PivotOf(Eng::Vector2 current, int index, int count, Eng::Vector2 start, Eng::Vector2 spacing) const;
    void SetPivots(Eng::Vector2 start, Eng::Vector2 spacing);
    void StartAttraction();
    void PlayAttraction();
    void AnimateTo(Eng::Vector2 start, Eng::Vector2 spacing, float duration, Eng::Ease ease,
                   std::function<void()> onComplete);

    Eng::Vector2 _currStart;
    Eng::Vector2 _currSpacing;
    // The laid-out children of the last pass; animations outlive a pass.
    std::vector<Eng::Ref<Eng::RectTransform>> _children;
};

}  // namespace OrvikCore::Game
