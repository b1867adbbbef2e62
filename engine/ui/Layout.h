#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/EnumNames.h"

namespace Eng {

class RectTransform;

// Sizes an element asks of layout groups; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
};

// Something that sets rectangles during a layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that lays out its children.
class ILayoutGroup : public ILayoutController {};

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1.0f, minHeightValue = -1.0f;
    float preferredWidthValue = -1.0f, preferredHeightValue = -1.0f;
    float flexibleWidthValue = -1.0f, flexibleHeightValue = -1.0f;

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    void SetPreferredWidth(float v) { preferredWidthValue = v; }
    void SetPreferredHeight(float v) { preferredHeightValue = v; }

    void Fields(FieldVisitor& v) override;
};

class LayoutUtility {
public:
    // The largest opinion of the element's layout components (a LayoutElement's set value wins);
    // without any, the rectangle's current size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Fields(FieldVisitor& v);
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
ENG_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
               LowerCenter, LowerRight)

// Base of the layout groups: collects the children it lays out in the horizontal input pass.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float preferredWidth() const override { return _preferred.x; }
    float preferredHeight() const override { return _preferred.y; }
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    // Asks for a layout pass (at the end of the frame).
    void SetDirty();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // Places a child along an axis from the top (y) or left (x) edge of this rectangle.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    float GetAlignmentOnAxis(int axis) const;

    std::vector<RectTransform*> _rectChildren;
    Vector2 _preferred{-1.0f, -1.0f};
};

// Stacks children along one axis with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Lay(0); }
    void SetLayoutVertical() override { Lay(1); }

    void Fields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void CalculateAlongAxis(int axis);
    void Lay(int axis);
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override {
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0);
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override {
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0);
    }
};

// Runs layout passes: at once, or for marked roots at the end of the frame.
class LayoutRebuilder {
public:
    // Horizontal input (children first), horizontal layout (parents first), then the same
    // vertically, over the rectangle's subtree.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // True while marked layouts are being rebuilt.
    static bool IsRebuildingLayout();
    // Rebuilds what was marked (the UI system calls it once per frame).
    static void RebuildMarked();
};

}  // namespace Eng
