#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "signals_toolkit/utils/MeshExtensions.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/support/TestSupport.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Color32;

// A 2 x 2 PNG written by hand: top row red, green; bottom row blue, half-transparent white.
const std::uint8_t kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before anyone reads it. Opening it this way empties an existing file, and a smaller size writes
// only the beginning of the data.
void Write(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

TEST(TextureSpriteUtilsTest, APngFileLoadsWithItsSizeAndTheBottomRowFirst) {
    TestSupport::TempDir dir;
    const auto path = dir.path() / "icon.png";
    Write(path, kPng, sizeof kPng);

    const auto texture = TextureSpriteUtils::LoadTexturePNG(path.string());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // PNG stores its rows from the top, while the texture counts y from the bottom. The second row
    // of the file is therefore found at y = 0.
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel32(1, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));

    const auto sprite = TextureSpriteUtils::LoadSpritePNG(path.string());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 2.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    // The pivot is a fraction of the size; in pixels the centre of this sprite would be (1, 1).
    EXPECT_EQ(sprite->pivot(), Eng::Vector2(0.5f, 0.5f));
}

TEST(TextureSpriteUtilsTest, MissingAndBrokenFilesGiveNothing) {
    TestSupport::TempDir dir;
    EXPECT_EQ(TextureSpriteUtils::LoadTexturePNG((dir.path() / "none.png").string()), nullptr);
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG((dir.path() / "none.png").string()), nullptr);
    const auto cut = dir.path() / "cut.png";
    // Leaving out the last 20 bytes removes the 12-byte end chunk and 8 bytes before it. The
    // beginning still looks like a PNG, so the loader has to notice the damage later on.
    Write(cut, kPng, sizeof kPng - 20);
    EXPECT_EQ(TextureSpriteUtils::LoadTexturePNG(cut.string()), nullptr);
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG(cut.string()), nullptr);
}

TEST(TextureSpriteUtilsTest, EncodedPixelsDecodeToTheSameTexture) {
    // Unequal sides reveal an exchange of width and height.
    Eng::Texture2D texture(3, 2);
    std::vector<Color32> pixels;
    // Each pixel differs in red and green, so one that lands in the wrong place is noticed. The
    // largest red, 40 * 5 = 200, still fits a byte.
    for (std::uint8_t i = 0; i < 6; ++i) pixels.push_back({static_cast<std::uint8_t>(40 * i), i, 200, 255});
    ASSERT_TRUE(texture.SetPixels32(pixels));
    // A list of the wrong length is refused, here 0 pixels where 6 are needed. The comparison
    // after decoding also shows that the refusal left the earlier pixels alone.
    EXPECT_FALSE(texture.SetPixels32({}));
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // Starts at another size, so loading has to resize the texture to 3 x 2.
    Eng::Texture2D loaded(2, 2);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), pixels);
    EXPECT_FALSE(loaded.LoadImage(std::vector<std::uint8_t>{1, 2, 3}));
    // A failed load keeps the size of the image loaded before it.
    EXPECT_EQ(loaded.width(), 3);
}

TEST(MeshExtensionsTest, ClonesCopyTheChannelsAndKeepOrMergeSubMeshes) {
    Eng::Mesh mesh;
    mesh.name = "Quad";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh.SetNormals(std::vector<Eng::Vector3>(4, {0, 0, -1}));
    mesh.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh.SetTangents(std::vector<Eng::Vector4>(4, {1, 0, 0, 1}));
    mesh.SetSubMeshCount(2);
    // The two triangles share corners 0 and 2 but lie in separate sub-meshes, which gives the
    // clone something to keep or merge.
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);

    const auto kept = MeshExtensions::Clone(mesh, true);
    // The clone gets a name of its own and does not take over that of the source.
    EXPECT_EQ(kept->name, "Clone");
    EXPECT_EQ(kept->vertices(), mesh.vertices());
    EXPECT_EQ(kept->uv(), mesh.uv());
    EXPECT_EQ(kept->normals(), mesh.normals());
    EXPECT_EQ(kept->tangents(), mesh.tangents());
    ASSERT_EQ(kept->subMeshCount(), 2);
    EXPECT_EQ(kept->GetTriangles(1), (std::vector<int>{0, 2, 3}));

    const auto merged = MeshExtensions::Clone(mesh, false);
    ASSERT_EQ(merged->subMeshCount(), 1);
    // The lists are joined in sub-mesh order. The indices need no shift, because both sub-meshes
    // refer to the same four vertices.
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    MeshExtensions::SetVertexColor(*merged, Eng::Color::red);
    // One colour is stored per vertex, hence four.
    EXPECT_EQ(merged->colors(), std::vector<Eng::Color>(4, Eng::Color::red));
    EXPECT_TRUE(mesh.colors().empty());  // the clone has its own channels
    // Four vertices allow the indices 0 to 3, so 9 is rejected.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 9}, 0), std::invalid_argument);
}

// Paints each render's target in the next colour of its list and notes the target.
struct PaintingBackend : Eng::IRenderBackend {
    std::vector<Color32> colours{{0, 200, 0, 255}, {0, 0, 200, 255}};
    // These pointers are kept for comparison only and do not keep a target alive. A temporary
    // target may be gone by the time a test looks, so they must not be dereferenced.
    std::vector<Eng::RenderTexture*> targets;
    void Render(Eng::Camera& camera) override {
        targets.push_back(camera.targetTexture.get());
        // A null target means the screen. It is recorded and uses up a turn in the colour list,
        // but there are no pixels to paint.
        if (!camera.targetTexture) return;
        // The current target is already in the list, so the first render takes colour 0, the
        // second colour 1, and a third starts over.
        const Color32 c = colours[(targets.size() - 1) % colours.size()];
        for (Color32& p : camera.targetTexture->pixelsForWriting()) p = c;
    }
};

class TextureSpriteUtilsSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Eng::Graphics::SetBackend(&backend);
        camera = Eng::SceneObject::Create("Camera")->AddComponent<Eng::Camera>();
    }
    // The backend is a member of the fixture and dies with it, so the address handed to Graphics
    // is withdrawn first.
    void TearDown() override { Eng::Graphics::SetBackend(nullptr); }
    Eng::Engine engine;
    PaintingBackend backend;
    Eng::Camera* camera = nullptr;
    TestSupport::TempDir dir;
};

TEST_F(TextureSpriteUtilsSaveTest, TheCameraIsRenderedIntoAFileThenBackIntoItsTarget) {
    auto target = std::make_shared<Eng::RenderTexture>(8, 4, 16);
    const auto path = dir.path() / "shot.png";
    // A short file already stands at the path, so Save has to replace it, not append to it or
    // refuse.
    Write(path, kPng, 3);  // replaced
    ASSERT_TRUE(TextureSpriteUtils::Save(*camera, target, path.string()));

    const auto saved = TextureSpriteUtils::LoadTexturePNG(path.string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 8);
    EXPECT_EQ(saved->height(), 4);
    // The first colour of the list shows that the file holds the first render and not the repeat.
    EXPECT_EQ(saved->GetPixel32(7, 3), (Color32{0, 200, 0, 255}));  // the first render, into the temporary target
    ASSERT_EQ(backend.targets.size(), 2u);
    EXPECT_NE(backend.targets[0], target.get());
    EXPECT_EQ(backend.targets[1], target.get());
    EXPECT_EQ(target->pixels()[0], (Color32{0, 0, 200, 255}));  // rendered once more
    EXPECT_EQ(camera->targetTexture, target);
    // The camera's target is also left as the active render texture, so code that runs after Save
    // finds it set.
    EXPECT_EQ(Eng::RenderTexture::active(), target.get());
}

TEST_F(TextureSpriteUtilsSaveTest, WithoutATargetTheScreenSizeIsTakenAndTheScreenRenderedAgain) {
    // A width unlike the height, and unlike the 8 x 4 of the other test, shows that the size
    // really comes from the screen.
    Eng::Screen::SetSize(6, 10);
    const auto path = dir.path() / "screen.png";
    ASSERT_TRUE(TextureSpriteUtils::Save(*camera, nullptr, path.string()));
    const auto saved = TextureSpriteUtils::LoadTexturePNG(path.string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 6);
    EXPECT_EQ(saved->height(), 10);
    // The repeat render goes to the screen, recorded as a null target.
    EXPECT_EQ(backend.targets.back(), nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(Eng::RenderTexture::active(), nullptr);
}

TEST_F(TextureSpriteUtilsSaveTest, AFileThatCannotBeWrittenIsLoggedAndReported) {
    Write(dir.path() / "file", kPng, 3);
    // Must exist before Save is called so that the error is captured.
    Eng::LogCapture log;
    const auto path = (dir.path() / "file" / "shot.png").string();  // a file stands where a folder should
    EXPECT_FALSE(TextureSpriteUtils::Save(*camera, nullptr, path));
    ASSERT_EQ(log.Messages(Eng::LogType::Error).size(), 1u);
    // Finding the text at position 0 checks only how the message begins. The reason after the
    // colon is left open, since its wording can differ between systems.
    EXPECT_EQ(log.Messages(Eng::LogType::Error)[0].rfind("Could not save \"" + path + "\": ", 0), 0u);
    EXPECT_EQ(backend.targets.size(), 2u) << "the camera is still pointed back and rendered";
}

}  // namespace
}  // namespace OrvikCore::Tools
