#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/render/Mesh.h"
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
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel32(1, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));

    const auto sprite = TextureSpriteUtils::LoadSpritePNG(path.string());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 2.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    EXPECT_EQ(sprite->pivot(), Eng::Vector2(0.5f, 0.5f));
}

TEST(TextureSpriteUtilsTest, MissingAndBrokenFilesGiveNothing) {
    TestSupport::TempDir dir;
    EXPECT_EQ(TextureSpriteUtils::LoadTexturePNG((dir.path() / "none.png").string()), nullptr);
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG((dir.path() / "none.png").string()), nullptr);
    const auto cut = dir.path() / "cut.png";
    Write(cut, kPng, sizeof kPng - 20);
    EXPECT_EQ(TextureSpriteUtils::LoadTexturePNG(cut.string()), nullptr);
    EXPECT_EQ(TextureSpriteUtils::LoadSpritePNG(cut.string()), nullptr);
}

TEST(TextureSpriteUtilsTest, EncodedPixelsDecodeToTheSameTexture) {
    Eng::Texture2D texture(3, 2);
    std::vector<Color32> pixels;
    for (std::uint8_t i = 0; i < 6; ++i) pixels.push_back({static_cast<std::uint8_t>(40 * i), i, 200, 255});
    ASSERT_TRUE(texture.SetPixels32(pixels));
    EXPECT_FALSE(texture.SetPixels32({}));
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    Eng::Texture2D loaded(2, 2);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), pixels);
    EXPECT_FALSE(loaded.LoadImage(std::vector<std::uint8_t>{1, 2, 3}));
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
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);

    const auto kept = MeshExtensions::Clone(mesh, true);
    EXPECT_EQ(kept->name, "Clone");
    EXPECT_EQ(kept->vertices(), mesh.vertices());
    EXPECT_EQ(kept->uv(), mesh.uv());
    EXPECT_EQ(kept->normals(), mesh.normals());
    EXPECT_EQ(kept->tangents(), mesh.tangents());
    ASSERT_EQ(kept->subMeshCount(), 2);
    EXPECT_EQ(kept->GetTriangles(1), (std::vector<int>{0, 2, 3}));

    const auto merged = MeshExtensions::Clone(mesh, false);
    ASSERT_EQ(merged->subMeshCount(), 1);
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    MeshExtensions::SetVertexColor(*merged, Eng::Color::red);
    EXPECT_EQ(merged->colors(), std::vector<Eng::Color>(4, Eng::Color::red));
    EXPECT_TRUE(mesh.colors().empty());  // the clone has its own channels
    EXPECT_THROW(mesh.SetTriangles({0, 1, 9}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace OrvikCore::Tools
