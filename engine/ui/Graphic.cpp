/*
 * Answers where a graphic can be hit, where it comes in its canvas's draw order and how large a
 * text roughly is, and lists the fields of each component for a visitor. A hit test starts with
 * the rectangle as seen by the root canvas's camera; an image may then narrow it by the alpha of
 * the pixel under the point. The canvas and rectangle are looked up again on each call, so a
 * graphic moved to another parent needs no update here.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Eng {

ENG_REGISTER_TYPE(Image);
ENG_REGISTER_TYPE(Text);
ENG_REGISTER_TYPE(TextMesh);

void Graphic::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("spriteSize", spriteSize);
    v.Field("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("lineSpacing", lineSpacing);
    v.Field("alignment", alignment);
    v.Field("horizontalOverflow", horizontalOverflow);
    v.Field("verticalOverflow", verticalOverflow);
}

void TextMesh::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("text", text);
    v.Field("color", color);
    v.Field("fontSize", fontSize);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::Raycast(const Vector2& screenPoint) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, c->rootCanvas()->eventCamera());
}

bool Image::Raycast(const Vector2& screenPoint) const {
    // Besides rejecting most points early, a pass here proves that the rectangle and the canvas
    // exist, and the code below dereferences both unchecked.
    if (!Graphic::Raycast(screenPoint)) return false;
    if (alphaHitTestMinimumThreshold <= 0.0f || sprite.empty()) return true;
    const std::shared_ptr<Texture2D> picture = Assets::LoadTexture(sprite);
    if (!picture) return true;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint,
                                                             canvas()->rootCanvas()->eventCamera(), local);
    // The whole sprite is stretched over the rectangle; pixel rows go up as the rectangle does.
    const Rect r = rectTransform()->rect();
    // An empty rectangle has no pixel to map to, and the divisions below need sizes above zero.
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const float u = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    const float w = std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f);
    // A point on the far edge gives u = 1, which is one past the last pixel: with a width of 64, u
    // = 0.5 picks column 32 and u = 1 gives 64, cut to 63.
    const int px = std::min(static_cast<int>(u * picture->width()), picture->width() - 1);
    const int py = std::min(static_cast<int>(w * picture->height()), picture->height() - 1);
    return picture->GetPixel32(px, py).a / 255.0f >= alphaHitTestMinimumThreshold;
}

int Graphic::depth() const {
    // Pre-order position below the canvas: count the objects drawn before this one.
    Canvas* c = canvas();
    if (!c) return 0;
    int index = 0, found = -1;
    auto walk = [&](auto&& self, Transform* t) -> void {
        if (found >= 0) return;
        if (t == transform()) {
            found = index;
            return;
        }
        // The canvas's own object takes 0. With children A (holding A1) and B, A gets 1, A1 gets 2
        // and B gets 3. Inactive objects are counted too.
        ++index;
        for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i));
    };
    walk(walk, c->transform());
    return found;
}

namespace {
// Returns the characters in the longest line and the number of lines: "ab\ncde" gives {3, 2}. A
// trailing newline opens one more line, and an empty text gives {0, 0}.
std::pair<std::size_t, int> Measure(const std::string& text) {
    std::size_t longest = 0, current = 0;
    int lines = text.empty() ? 0 : 1;
    for (char ch : text) {
        if (ch == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++current;  // count UTF-8 characters, not bytes
        }
    }
    return {std::max(longest, current), lines};
}
}  // namespace

// Only newlines in the text count, not wrapping: "ab\ncde" at font size 14 is 3 * 14 * 0.5 = 21
// wide.
float Text::preferredWidth() const { return static_cast<float>(Measure(text).first) * fontSize * 0.5f; }
float Text::preferredHeight() const { return static_cast<float>(Measure(text).second) * fontSize * lineSpacing; }

}  // namespace Eng
