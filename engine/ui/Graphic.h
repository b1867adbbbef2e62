#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Layout.h"

namespace Eng {

class Canvas;
class RectTransform;

// Something a canvas shows. With raycastTarget on it takes pointer events over its rectangle.
class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Whether a screen point falls on it (rectangle test, the camera of its canvas if any).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // Draw order inside its canvas: later in the hierarchy is drawn on top.
    int depth() const;

    void Fields(FieldVisitor& v) override;
};

// A sprite (by asset key: the PNG file <assets>/<key>.png), tinted, optionally filled only in
// part: a filled image shows fillAmount of itself, from the left (Horizontal), from the bottom
// (Vertical) or clockwise from the top (Radial360).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    // The sprite's size, for layout (the core loads no image data).
    Vector2 spriteSize;
    // Above 0, a point takes pointer hits only where the sprite's alpha is at least this much, so
    // the see-through parts of a shaped picture let clicks through (the sprite's pixels are read
    // for it). A sprite without a picture file counts as opaque.
    float alphaHitTestMinimumThreshold = 0.0f;

    float preferredWidth() const override { return spriteSize.x; }
    float preferredHeight() const override { return spriteSize.y; }

    bool Raycast(const Vector2& screenPoint) const override;

    void Fields(FieldVisitor& v) override;
};
ENG_ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)
ENG_ENUM_NAMES(Image::FillMethod, Horizontal, Vertical, Radial360)

// Wrap breaks lines at the rectangle's width; Overflow lets them run on.
enum class HorizontalWrapMode { Wrap, Overflow };
ENG_ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow)
// Truncate leaves out lines that do not fit the rectangle's height entirely.
enum class VerticalWrapMode { Truncate, Overflow };
ENG_ENUM_NAMES(VerticalWrapMode, Truncate, Overflow)

// A UI text. `font` names a TrueType font of the system's DejaVu family ("DejaVuSans-Bold");
// empty is the default font. Without font data the preferred size is an estimate: half the font
// size per character of the longest line, and the font size per line.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    std::string font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Fields(FieldVisitor& v) override;
};

// Text shown in the world (price labels over units), not on a canvas.
class TextMesh : public Behaviour {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 36.0f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace Eng
