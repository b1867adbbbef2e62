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
    bool Raycast(const Vector2& screenPoint) const;
    // Draw order inside its canvas: later in the hierarchy is drawn on top.
    int depth() const;

    void Fields(FieldVisitor& v) override;
};

// A sprite (by asset key), tinted, optionally filled only in part.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    std::string sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
    // The sprite's size, for layout (the core loads no image data).
    Vector2 spriteSize;

    float preferredWidth() const override { return spriteSize.x; }
    float preferredHeight() const override { return spriteSize.y; }

    void Fields(FieldVisitor& v) override;
};
ENG_ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)

// A UI text. Without font data the preferred size is an estimate: half the font size per
// character of the longest line, and the font size per line.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1.0f;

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
