/*
 * Builds the tweens that animate UI elements by pairing each animated property with a small
 * accessor type. An accessor holds no state: its static Get reads the value from the element and
 * its static Set writes it back. The public functions pass the accessor as a template argument to
 * MakeAccessTween, along with the element, the end value and the duration. The single-axis
 * versions wrap a Vector2 accessor in Coordinate, so they need no getter or setter of their own.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TargetTweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Eng::Tweens {

namespace {

using Eng::detail::Coordinate;
using Eng::detail::MakeAccessTween;

struct GroupAlpha {
    static float Get(const CanvasGroup& g) { return g.alpha; }
    static void Set(CanvasGroup& g, float v) { g.alpha = v; }
};
// Writes only the alpha component, so a fade leaves red, green and blue alone, whereas ColorTo
// writes the whole colour, alpha included.
struct GraphicAlpha {
    static float Get(const Graphic& g) { return g.color.a; }
    static void Set(Graphic& g, float v) { g.color.a = v; }
};
struct GraphicColor {
    static Eng::Color Get(const Graphic& g) { return g.color; }
    static void Set(Graphic& g, const Eng::Color& v) { g.color = v; }
};
struct ImageFill {
    static float Get(const Image& i) { return i.fillAmount; }
    static void Set(Image& i, float v) { i.fillAmount = v; }
};
struct Anchored {
    static Vector2 Get(const RectTransform& r) { return r.anchoredPosition(); }
    static void Set(RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }
};
struct PivotPoint {
    static Vector2 Get(const RectTransform& r) { return r.pivot(); }
    static void Set(RectTransform& r, const Vector2& v) { r.SetPivot(v); }
};
}  // namespace

Tween Fade(CanvasGroup* g, float v, float d) { return MakeAccessTween<CanvasGroup, float, GroupAlpha>(g, v, d); }
Tween Fade(Graphic* g, float v, float d) { return MakeAccessTween<Graphic, float, GraphicAlpha>(g, v, d); }
Tween ColorTo(Graphic* g, const Eng::Color& v, float d) {
    return MakeAccessTween<Graphic, Eng::Color, GraphicColor>(g, v, d);
}
Tween AnchorPos(RectTransform* r, const Vector2& v, float d) {
    return MakeAccessTween<RectTransform, Vector2, Anchored>(r, v, d);
}
// Index 0 selects x and index 1 selects y, so this and AnchorPosY drive different components of
// one anchored position.
Tween AnchorPosX(RectTransform* r, float v, float d) {
    return MakeAccessTween<RectTransform, float, Coordinate<Anchored, 0>>(r, v, d);
}
Tween AnchorPosY(RectTransform* r, float v, float d) {
    return MakeAccessTween<RectTransform, float, Coordinate<Anchored, 1>>(r, v, d);
}
Tween Pivot(RectTransform* r, const Vector2& v, float d) {
    return MakeAccessTween<RectTransform, Vector2, PivotPoint>(r, v, d);
}
Tween PivotX(RectTransform* r, float v, float d) {
    return MakeAccessTween<RectTransform, float, Coordinate<PivotPoint, 0>>(r, v, d);
}
Tween PivotY(RectTransform* r, float v, float d) {
    return MakeAccessTween<RectTransform, float, Coordinate<PivotPoint, 1>>(r, v, d);
}
Tween FillAmount(Image* i, float v, float d) { return MakeAccessTween<Image, float, ImageFill>(i, v, d); }

}  // namespace Eng::Tweens
