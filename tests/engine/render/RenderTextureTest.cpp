/*
 * Checks pixel reads from the active render target and the way a Camera hands its rendering to a
 * backend. The read tests fill a target with pixels that encode their own coordinates, so a copied
 * pixel shows where it came from. The active target and the backend are shared global state, so
 * the tests set or clear them before relying on them.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

// A target whose pixel at (x, y) is (x, y, 7, 255).
std::shared_ptr<RenderTexture> Numbered(int w, int h) {
    auto target = std::make_shared<RenderTexture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            target->pixelsForWriting()[y * w + x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255};
    return target;
}

TEST(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetLeavingOutWhatFallsOutside) {
    auto target = Numbered(4, 3);
    RenderTexture::SetActive(target.get());
    Texture2D texture(3, 3);
    // The rectangle asks for columns 2 to 4 and rows 1 to 3 of a 4 by 3 source. Source (2, 1)
    // lands on (1, 0) and (3, 2) on (2, 1).
    texture.ReadPixels(Rect(2, 1, 3, 3), 1, 0);  // two columns and two rows exist in the source
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{2, 1, 7, 255}));
    EXPECT_EQ(texture.GetPixel32(2, 1), (Color32{3, 2, 7, 255}));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32{}) << "outside the destination rectangle";
    EXPECT_EQ(texture.GetPixel32(1, 2), Color32{}) << "past the source's top row";
    // target was the sole owner: making it active keeps a plain pointer and does not extend its
    // life.
    target.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a target that dies stops being active";
}

TEST(RenderTextureTest, ReadPixelsWithoutAnActiveTargetLogsAndChangesNothing) {
    RenderTexture::SetActive(nullptr);
    LogCapture log;
    Texture2D texture(2, 2);
    // A recognisable pixel, to show that the failed read leaves the texture as it was.
    texture.SetPixel32(0, 0, {1, 2, 3, 4});
    texture.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"ReadPixels needs an active render target."});
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
}

// Records the renders it is asked for and the target each went to.
struct RecordingBackend : IRenderBackend {
    std::vector<RenderTexture*> targets;
    void Render(Camera& camera) override { targets.push_back(camera.targetTexture.get()); }
};

TEST(RenderTextureTest, ACameraRendersThroughTheBackendAndMeasuresItsTarget) {
    Engine engine;
    Screen::SetSize(1000, 2000);
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Render();  // no backend: nothing happens
    RecordingBackend backend;
    Graphics::SetBackend(&backend);
    camera->targetTexture = std::make_shared<RenderTexture>(200, 100);
    camera->rect = Rect(0.5f, 0, 0.5f, 1);
    // rect is a fraction of the target, not of the screen: x is 0.5 * 200 = 100 and the width is
    // 100 as well. Measured on the 1000 by 2000 screen, the aspect would be 0.25.
    EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->Render();
    // backend is a local, so the global pointer to it is cleared before it goes out of scope.
    Graphics::SetBackend(nullptr);
    EXPECT_EQ(backend.targets, std::vector<RenderTexture*>{camera->targetTexture.get()});
}

}  // namespace
}  // namespace Eng
