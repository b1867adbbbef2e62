/*
 * Tests a colour wheel, from building its sectors to tapping them and turning its selector, and an
 * icon that draws a random sprite and rocks. The wheel fixture writes a wedge picture and the
 * templates to the asset folder first, then instantiates the wheel and creates its sectors. Taps
 * go through screen positions, so the picture's transparent parts decide which sector is hit. The
 * time-based checks advance frames and then read the angles.
 */
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game_framework/settings/ColorRouletteSettings.h"
#include "game_framework/ui/EmojiIcon.h"
#include "game_framework/ui/roulette/ColorRouletteView.h"
#include "tests/game_framework/ui/DialogTestSupport.h"

namespace {

using namespace OrvikCore::Game;

// An angle in (-180, 180].
float Signed(float degrees) {
    // The remainder keeps the sign of its input and lies strictly between -360 and 360, so one
    // correction is enough: 300 becomes -60, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// A wheel of 400 x 400 in the middle of the screen. The sector picture is a 60-degree wedge that
// points up from the wheel's centre, see-through elsewhere, so sector i covers the directions
// 90 + 60 i +- 30 degrees.
class ColorRouletteTest : public UITest::DialogsFixture {
protected:
    ColorRouletteTest() {
        Eng::Texture2D wedge(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Offsets are measured from the middle of the pixel to the middle of the 64-pixel
                // picture, which keeps the wedge symmetrical.
                const float dx = x + 0.5f - 32.0f, dy = y + 0.5f - 32.0f;
                const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
                // Only angles between 60 and 120 degrees within the 32-pixel radius are opaque.
                // The other pixels are white too but have zero alpha, which is what makes them
                // see-through to a tap.
                const bool inside = std::abs(angle - 90.0f) < 30.0f && dx * dx + dy * dy < 32.0f * 32.0f;
                wedge.SetPixel32(x, y, inside ? Eng::Color32{255, 255, 255, 255} : Eng::Color32{255, 255, 255, 0});
            }
        const std::vector<std::uint8_t> png = wedge.EncodeToPNG();
        // The picture has to be on disk before the sector template that names it as a sprite is
        // loaded. Binary mode keeps the bytes unchanged.
        std::ofstream(Eng::Assets::Root() / "ui/Wedge.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Every sector is as large as the whole wheel, so the six rectangles overlap completely
        // and only the opaque wedge can tell them apart.
        Write("ui/Sector", R"({"objects": [{"name": "Sector", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
            {"type": "Image", "fields": {"sprite": "ui/Wedge"}}, {"type": "Button"},
            {"type": "ColorRouletteSector", "fields": {"_btn": {"ref": "Sector"}, "_image": {"ref": "Sector"},
              "_marker": {"ref": "Sector/Marker"}}}],
            "children": [{"name": "Marker", "components": [{"type": "RectTransform"}]}]}]})");
        // The order of the children matters: the tests reach Sectors as child 0 and Selector as
        // child 1.
        Write("ui/Roulette", R"({"objects": [{"name": "Roulette", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
            {"type": "ColorRouletteView", "fields": {"_sectorsContainer": {"ref": "Roulette/Sectors"},
              "_selector": {"ref": "Roulette/Selector"}}}],
            "children": [{"name": "Sectors", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}}]},
                         {"name": "Selector", "components": [{"type": "RectTransform"}]}]}]})");
        settings.sectorBlueprint = Eng::AssetRef("ui/Sector");
        // Six colours divide the circle into steps of 360 / 6 = 60 degrees, the figure used
        // throughout these tests.
        settings.colors = {{1, 0, 0, 1}, {1, 0.5f, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.5f, 0, 1, 1}};
        roulette = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Roulette"), canvas->transform())
                       ->GetComponent<ColorRouletteView>();
        roulette->CreateRoulette(settings);
        frames(1);
    }
    float SelectorAngle() const { return Signed(roulette->transform()->GetChild(1)->localEulerAngles().z); }

    ColorRouletteSettings settings;
    ColorRouletteView* roulette = nullptr;
};

TEST_F(ColorRouletteTest, SixColoursGiveSixSectorsSixtyDegreesApartInColourOrder) {
    ASSERT_EQ(roulette->sectors.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        ColorRouletteSector* sector = roulette->sectors[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(sector->index, i);
        // The difference is wrapped before comparing, so sector 5 passes whether its angle reads
        // 300 or -60.
        EXPECT_NEAR(Signed(sector->transform()->localEulerAngles().z - 60.0f * i), 0.0f, 1e-3) << i;
        EXPECT_EQ(sector->GetComponent<Eng::Image>()->color, settings.colors[static_cast<std::size_t>(i)]);
    }

    // A second call starts the list again at six but adds six more objects to the container,
    // giving 12 children.
    roulette->CreateRoulette(settings);
    EXPECT_EQ(roulette->sectors.size(), 6u);
    EXPECT_EQ(roulette->transform()->GetChild(0)->childCount(), 12) << "an earlier call's sectors stay in place";
}

// Sector i is centred on 90 + 60 i degrees. A tap at 145 falls in sector 1, which covers 120 to
// 180; one at 20 equals 380 and falls in sector 5, which covers 360 to 420.
TEST_F(ColorRouletteTest, ATapSelectsTheSectorWhoseShapeIsUnderItAnnouncedBeforeTheSelectorTurns) {
    struct Case {
        float direction;  // degrees from the wheel's centre, 0 to the right, counter-clockwise
        int sector;
    };
    for (const Case& c : {Case{90, 0}, Case{145, 1}, Case{200, 2}, Case{268, 3}, Case{335, 4}, Case{20, 5}}) {
        SCOPED_TRACE(c.direction);
        std::vector<int> clicked;
        float angleAtClick = 0.0f;
        // Reads the selector's angle inside the callback; finding it equal to the angle before the
        // tap shows that the click is announced first.
        auto handle = roulette->onSectorClick.On([&](ColorRouletteSector* s) {
            clicked.push_back(s->index);
            angleAtClick = SelectorAngle();
        });
        const float before = SelectorAngle();
        const float rad = c.direction * 3.14159265f / 180.0f;
        // The wheel's centre is at (500, 1000), and a distance of 150 stays within its radius of
        // 200.
        Tap({500 + 150 * std::cos(rad), 1000 + 150 * std::sin(rad)});
        EXPECT_EQ(clicked, std::vector<int>{c.sector});
        EXPECT_NEAR(angleAtClick, before, 1e-3);
        frames.Seconds(0.3);
        EXPECT_NEAR(Signed(SelectorAngle() - 60.0f * c.sector), 0.0f, 1e-2) << "turned to the sector in 0.25 s";
        // The callback refers to variables of this loop pass, so it is removed before they go out
        // of scope.
        handle->Off();
    }
}

// Indexes are clamped to 0 to 5: 9 becomes 5, at 300 or -60 degrees, and -2 becomes 0. Passing
// false makes the selector jump, so its angle is right without running a frame.
TEST_F(ColorRouletteTest, SelectionClampsTheIndexAndMarkersFollowThePredicate) {
    struct Case {
        int index;
        float angle;
    };
    for (const Case& c : {Case{9, -60.0f}, Case{-2, 0.0f}, Case{2, 120.0f}}) {
        roulette->SetSelectedSectorIndex(c.index, false);
        EXPECT_NEAR(SelectorAngle(), c.angle, 1e-3) << c.index;
    }
    // The predicate receives the sector index, so markers 0, 2 and 4 show and the others are
    // hidden.
    roulette->SetMarkers([](int i) { return i % 2 == 0; });
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(roulette->sectors[static_cast<std::size_t>(i)]->transform()->GetChild(0)->sceneObject()->activeSelf(),
                  i % 2 == 0)
            << i;
}

// The view here has no container, selector or sector template assigned, so an empty colour list
// must end the work before any of them is needed.
TEST(ColorRouletteSettingsTest, NoColoursMakeNoSectors) {
    Eng::Engine engine;
    auto* view = Eng::SceneObject::Create("Roulette")->AddComponent<ColorRouletteView>();
    view->CreateRoulette(ColorRouletteSettings{});
    EXPECT_TRUE(view->sectors.empty());
}

class EmojiIconTest : public DataTest::AssetsFixture {
protected:
    EmojiIconTest() {
        Write("ui/Emoji", R"({"objects": [{"name": "Emoji", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "EmojiIcon", "fields": {"_image": {"ref": "Emoji"}, "sprites": ["emoji/Smile", "emoji/Wow", "emoji/Cool"]}}]}]})");
    }
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.01};
};

// The angle follows 15 sin(3 t), so one full swing takes 2 pi / 3, or about 2.09 seconds.
TEST_F(EmojiIconTest, DrawsOneOfItsSpritesAndRocksFifteenDegreesEachWayWithAPeriodOfAboutTwoSeconds) {
    // A fixed seed makes the thirty draws repeat from run to run, so seeing all three sprites does
    // not depend on luck.
    Eng::Random::InitState(7);
    std::set<std::string> drawn;
    EmojiIcon* icon = nullptr;
    // The last icon made is the one measured below. The thirty frames spent here must leave the
    // game clock short of 0.5 s, the first sample.
    for (int i = 0; i < 30; ++i) {
        icon = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Emoji"))->GetComponent<EmojiIcon>();
        frames(1);
        drawn.insert(icon->sprite());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"emoji/Cool", "emoji/Smile", "emoji/Wow"}));

    // Z = 15 sin(3 t), t the game time in seconds: 15 sin(3 * 0.5), 15 sin(3 * 1.0), 15 sin(3 * 1.5).
    struct Sample {
        double time;
        float z;
    };
    for (const Sample& s : {Sample{0.5, 14.962f}, Sample{1.0, 2.117f}, Sample{1.5, -14.663f}}) {
        // The small margin stops a rounding error in the summed frame times from costing an extra
        // frame. Near t = 1 the icon turns at about 45 degrees a second, so being 0.01 s late
        // would shift the angle by roughly 0.45, far over the 0.05 allowed.
        frames.Until([&] { return Eng::Time::timeAsDouble() >= s.time - 1e-6; });
        EXPECT_NEAR(Signed(icon->transform()->localEulerAngles().z), s.z, 0.05f) << s.time;
    }
    // Once playing is off the angle must stay where it was while time goes on, neither swinging
    // nor returning to zero.
    icon->playing = false;
    const float held = icon->transform()->localEulerAngles().z;
    frames(20);
    EXPECT_FLOAT_EQ(icon->transform()->localEulerAngles().z, held);
}

}  // namespace
