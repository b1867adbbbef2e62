/*
 * Puts boxes, a mesh, a sprite and a particle effect before one camera, draws them off screen and
 * judges the pixels. The tests build on the camera made in SetUp, get an image from Render, and
 * then compare the area BoundsOf finds with the one Projected computes, or sample pixels at points
 * from WorldToScreenPoint. Screen points index the image directly because Render's target has the
 * window's size. Lit boxes are judged by the ratio between channels, flat colours by value.
 */
#include <array>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/data/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/desktop/WindowFixture.h"
#include "tests/support/TestSupport.h"

namespace DesktopTest {
namespace {

const Eng::Color kBackground(0.1f, 0.2f, 0.3f, 1.0f);

// A camera at (0, 0, -10) looking along +z, and helpers to place coloured things before it.
class SceneRendererTest : public WindowTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it makes the engine and window that the objects below rely
        // on.
        WindowTest::SetUp();
        Eng::SceneObject* o = Eng::SceneObject::Create("Camera");
        o->SetTag("MainCamera");
        o->transform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<Eng::Camera>();
        camera->backgroundColor = kBackground;
    }

    static std::shared_ptr<Eng::Material> MaterialOf(const Eng::Color& c) {
        auto m = std::make_shared<Eng::Material>();
        m->SetColor(c);
        return m;
    }

    Eng::Renderer* Box(const Eng::Vector3& position, const Eng::Vector3& size, std::shared_ptr<Eng::Material> material) {
        Eng::SceneObject* o = Eng::SceneObject::Create("Box");
        o->transform()->SetPosition(position);
        auto* r = o->AddComponent<Eng::Renderer>();
        // Bounds are local and given by full size, so a size of 2 reaches 1 to each side of the
        // object, as Projected assumes.
        r->localBounds = Eng::Bounds(Eng::Vector3::zero, size);
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // The pixel rectangle the camera's projection of the box's corners spans.
    Eng::Rect Projected(const Eng::Vector3& position, const Eng::Vector3& size) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // Bits 0, 1 and 2 of i pick the side on x, y and z: for size 2 at the origin, i = 5 gives
        // (1, -1, 1). All eight corners count, since in perspective the nearer face looks larger
        // and either face may set an edge once the box is off centre.
        for (int i = 0; i < 8; ++i) {
            const Eng::Vector3 corner(position.x + (i & 1 ? 0.5f : -0.5f) * size.x,
                                      position.y + (i & 2 ? 0.5f : -0.5f) * size.y,
                                      position.z + (i & 4 ? 0.5f : -0.5f) * size.z);
            const Eng::Vector3 s = camera->WorldToScreenPoint(corner);
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        return Eng::Rect::MinMaxRect(x0, y0, x1, y1);
    }

    Eng::Camera* camera = nullptr;
};

// Neither the camera's background nor the black outside its viewport.
PixelTest Drawn() {
    // Near allows 3 per channel by default, so a drawn colour must differ by more than that from
    // (26, 51, 77) and from black in some channel.
    return [](const Eng::Color32& p) { return !Near(ToColor32(kBackground))(p) && !Near({0, 0, 0, 255})(p); };
}

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Eng::Rect viewport;
    Eng::Vector3 position;
    Eng::Vector3 size;
};

TEST_F(SceneRendererTest, ABoxCoversItsProjectedRectangleUnderEitherProjection) {
    const ProjectionCase cases[] = {
        {"orthographic, centred", true, {0, 0, 1, 1}, {0, 0, 0}, {2, 2, 2}},
        {"orthographic, off centre", true, {0, 0, 1, 1}, {-3, 1.5f, 4}, {1, 2, 1}},
        {"perspective, centred", false, {0, 0, 1, 1}, {0, 0, 0}, {2, 2, 2}},
        {"perspective, off centre, sides showing", false, {0, 0, 1, 1}, {2.5f, -1, 3}, {1.5f, 1, 3}},
        {"perspective, right half of the screen", false, {0.5f, 0, 0.5f, 1}, {0.5f, 0.5f, 0}, {1, 1, 1}},
    };
    auto red = MaterialOf({0.9f, 0.2f, 0.1f, 1});
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 4.0f;
        camera->rect = c.viewport;
        Eng::Renderer* box = Box(c.position, c.size, red);
        const Eng::Texture2D image = Render(*camera);
        ExpectWithinAPixel(BoundsOf(image, Drawn()), Projected(c.position, c.size));
        // The box is lit in its material's colour: red leads, blue trails.
        const Eng::Vector3 centre = camera->WorldToScreenPoint(c.position);
        // This point is on the front face even with sides showing: for the box at (2.5, -1, 3) the
        // ray to its centre meets z = 1.5 at x = 2.5 * 11.5 / 13, about 2.2, inside 1.75 to 3.25.
        const Eng::Color32 p = image.GetPixel32(static_cast<int>(centre.x), static_cast<int>(centre.y));
        EXPECT_GT(p.r, 2 * p.g);
        EXPECT_GT(p.g, p.b);
        // The viewport shows the background around the box; outside it the target stays black.
        const Eng::Rect view = camera->pixelRect();
        // One pixel in from the corner keeps the sample off the viewport's edge; for the right
        // half that is column 241.
        EXPECT_TRUE(Near(ToColor32(kBackground))(image.GetPixel32(static_cast<int>(view.x) + 1, 1)));
        if (view.x > 1) {
            EXPECT_TRUE(Near({0, 0, 0, 255})(image.GetPixel32(0, 0)));
        }
        // Removed before the next case, or this box would widen the bounds measured there.
        Eng::Object::DestroyImmediate(box->sceneObject());
    }
}

TEST_F(SceneRendererTest, ColoursComeFromPropertyBlocksBeforeTheSharedMaterial) {
    camera->orthographic = true;
    auto shared = MaterialOf({0.1f, 0.2f, 0.9f, 1});
    Box({-2, 0, 0}, {1, 1, 1}, shared);
    // Both boxes hold the same material, so a block that leaked into it would turn the left box
    // green as well.
    Eng::Renderer* overridden = Box({2, 0, 0}, {1, 1, 1}, shared);
    Eng::MaterialPropertyBlock block;
    block.SetColor(Eng::Material::kMainColor, {0.1f, 0.9f, 0.2f, 1});
    overridden->SetPropertyBlock(block);

    const Eng::Texture2D image = Render(*camera);
    auto at = [&](float x) {
        const Eng::Vector3 s = camera->WorldToScreenPoint({x, 0, -0.5f});
        return image.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_GT(at(-2).b, 2 * at(-2).g);  // the material's blue
    EXPECT_GT(at(2).g, 2 * at(2).b);    // the block's green
}

TEST_F(SceneRendererTest, NearerBoxesHideFartherOnesWhateverTheOrderTheyWereMade) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        Eng::Renderer* boxes[2];
        boxes[nearFirst ? 0 : 1] = Box({0, 0, -2}, {1, 1, 1}, MaterialOf({0.1f, 0.9f, 0.1f, 1}));
        boxes[nearFirst ? 1 : 0] = Box({0.5f, 0, 4}, {3, 3, 1}, MaterialOf({0.9f, 0.1f, 0.1f, 1}));
        const Eng::Texture2D image = Render(*camera);
        // Both boxes cover this pixel: the ray along x = 0, y = 0 also meets the far box, which
        // spans -1 to 2 by -1.5 to 1.5. Only depth decides, 8 from the camera against 14.
        const Eng::Vector3 centre = camera->WorldToScreenPoint({0, 0, -2});
        const Eng::Color32 p = image.GetPixel32(static_cast<int>(centre.x), static_cast<int>(centre.y));
        EXPECT_GT(p.g, 2 * p.r) << "the far box shows through the near one";
        for (Eng::Renderer* r : boxes) Eng::Object::DestroyImmediate(r->sceneObject());
    }
}

TEST_F(SceneRendererTest, AMeshFilterReplacesTheLocalBox) {
    camera->orthographic = true;
    // At 6 units wide the box is larger than the mesh, so drawing it instead would show in the
    // bounds.
    Eng::Renderer* r = Box({0, 0, 0}, {6, 6, 1}, MaterialOf({0.9f, 0.9f, 0.1f, 1}));
    auto mesh = std::make_shared<Eng::Mesh>();
    // One triangle facing the camera, wound clockwise as seen from it.
    mesh->SetVertices({{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}});
    mesh->SetTriangles({0, 1, 2});
    r->sceneObject()->AddComponent<Eng::MeshFilter>()->sharedMesh = mesh;

    const Eng::Texture2D image = Render(*camera);
    ExpectWithinAPixel(BoundsOf(image, Drawn()), Projected({0, 0, 0}, {4, 4, 0}));
    // The triangle's tip, not the box's corner.
    const Eng::Vector3 topLeft = camera->WorldToScreenPoint({-1.8f, 1.8f, 0});
    // At y = 1.8 the triangle's left edge is at x = -0.1, so this point is outside the triangle
    // though inside its bounds and the box.
    EXPECT_FALSE(Drawn()(image.GetPixel32(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y))));
    // A changed mesh is uploaded again.
    mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    // The filter still holds the same mesh object, so only the changed vertices can shrink the
    // bounds from 4 to 2 units.
    ExpectWithinAPixel(BoundsOf(Render(*camera), Drawn()), Projected({0, 0, 0}, {2, 2, 0}));
}

TEST_F(SceneRendererTest, SpritesShowTheirPictureAndRunningEffectsABillboard) {
    TestSupport::TempDir assets;
    Eng::Assets::SetRoot(assets.path());
    Eng::Texture2D picture(100, 50);  // one by half a unit
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) picture.SetPixel32(x, y, {240, 30, 200, 255});
    const auto png = picture.EncodeToPNG();
    std::filesystem::create_directories(assets.path() / "sprites");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the sprite is drawn.
    std::ofstream(assets.path() / "sprites" / "Tag.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    camera->orthographic = true;
    camera->orthographicSize = 2.0f;
    Eng::SceneObject* s = Eng::SceneObject::Create("Sprite");
    s->transform()->SetPosition({-1, 0, 0});
    s->AddComponent<Eng::SpriteRenderer>()->sprite = "sprites/Tag";
    // Made dormant so that colour, size and looping are set before the object wakes.
    Eng::SceneObject* e = Eng::SceneObject::CreateDormant("Effect");
    e->transform()->SetPosition({1.5f, 0, 0});
    auto* effect = e->AddComponent<Eng::ParticleSystem>();
    effect->startColor = {0.1f, 0.95f, 0.95f, 1};
    effect->startSize.constant = 0.5f;
    effect->loop = true;
    e->Wake();

    // No engine step comes between Wake and this picture, so the billboard has to show without any
    // simulated time.
    const Eng::Texture2D image = Render(*camera);
    ExpectWithinAPixel(BoundsOf(image, Near({240, 30, 200, 255}, 4)), Projected({-1, 0, 0}, {1, 0.5f, 0}));
    const Eng::Vector3 dot = camera->WorldToScreenPoint({1.5f, 0, 0});
    EXPECT_TRUE(Near({26, 242, 242, 255}, 6)(image.GetPixel32(static_cast<int>(dot.x), static_cast<int>(dot.y))));

    effect->Stop();
    effect->Clear();
    // A tolerance of 40 also catches a faded remnant, yet leaves out the background, whose green
    // of 51 is far from 242.
    EXPECT_EQ(Count(Render(*camera), 0, 0, kWidth, kHeight, Near({26, 242, 242, 255}, 40)), 0);
}

}  // namespace
}  // namespace DesktopTest
