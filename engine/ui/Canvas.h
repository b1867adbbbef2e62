#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/EnumNames.h"

namespace Eng {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
ENG_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree. An overlay canvas spans the screen with one world unit per pixel (times
// the scale factor), so its elements' world positions are screen pixels; a camera canvas stands
// `planeDistance` in front of its camera, filling the view.
//
// What placing reads is set through setters, so frames in which nothing changed skip placing
// altogether (a camera canvas still compares its camera's lens, a public field, each frame).
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    // Grows with every change to a canvas's or a scaler's settings (and every visit of their
    // fields, which may load them): while it stays, placing has nothing new from them.
    static std::uint64_t settingsVersion() { return s_settingsVersion; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera pointer rays come through: none for an overlay canvas (or one without a camera).
    Camera* eventCamera() const { return _renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera(); }
    // Sorting order that decides which canvas is on top.
    int renderOrder() const;
    // Places a root screen-space canvas over the screen as it is now.
    void UpdateFromScreen();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    static void SettingsChanged() { ++s_settingsVersion; }
    template <class T>
    static void Change(T& setting, const T& value) {
        if (setting == value) return;  // (a NaN always changes)
        setting = value;
        SettingsChanged();
    }
    static inline std::uint64_t s_settingsVersion = 1;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _scaleFactor = 1.0f;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;

    // What placing needs from the hierarchy, looked up again only once the hierarchy changed.
    struct Lookups {
        std::uint64_t version = 0;
        bool root = false;
        RectTransform* rect = nullptr;
        CanvasScaler* scaler = nullptr;
    };
    const Lookups& lookups() const {
        return _lookups.version == SceneObject::hierarchyVersion() ? _lookups : LookUp();
    }
    const Lookups& LookUp() const;
    void Place(const Lookups& found, const Camera* camera);

    // What the canvas was last placed from, the world pose version of its rectangle just after,
    // and anyPoseVersion when it was last found in place. While the screen, the scale and the
    // camera stay so and no pose changed anywhere, placing again would change nothing.
    struct Lens {
        bool orthographic = false;
        float orthographicSize = 0.0f;
        float fieldOfView = 0.0f;
        float aspect = 0.0f;
        bool operator==(const Lens&) const = default;
    };
    static Lens LensOf(const Camera& camera);
    // The inputs asked every frame, floats by their bits: whole-word comparisons are cheap.
    struct Inputs {
        std::uint64_t anyPoses = 0;
        std::uint64_t hierarchy = 0;  // 0: never placed
        const Camera* camera = nullptr;
        int screenWidth = 0;
        int screenHeight = 0;
        std::uint32_t scaleFactor = 0;
        std::uint32_t planeDistance = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs InputsNow(const Lookups& found, const Camera* camera) const;
    struct Placement {
        Inputs inputs;
        std::uint64_t poses = 0;
        Lens lens;
        Vector3 center;
        Quaternion rotation;
        float viewHeight = 0.0f;
    };

    mutable Lookups _lookups;
    Placement _placed;
};

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    // 0 scales with the width, 1 with the height, between the two in log space.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor() const;
    void Apply();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _matchWidthOrHeight = 0.0f;

    // The last scale worked out with screen size, and what it came from: asked every frame,
    // it changes only with the screen or the settings.
    struct Computed {
        int screenWidth = -1;
        int screenHeight = -1;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0.0f;
        float scale = 1.0f;
    };
    mutable Computed _computed;
};
ENG_ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// Fades and gates a UI subtree.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;
};

}  // namespace Eng
