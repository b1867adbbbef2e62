/*
 * Opens a real window with an engine behind it for each test, and turns what is drawn into images
 * that small pixel predicates can count and measure. Frame advances the engine, Picture reads the
 * window's back buffer, and Render draws one camera into a texture instead. SetUp has to succeed
 * before any of these is called, since they use the engine and front end it makes.
 */
#include "tests/desktop/WindowFixture.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"

namespace DesktopTest {

int Count(const Eng::Texture2D& image, int x0, int y0, int x1, int y1, const PixelTest& test) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) n += test(image.GetPixel32(x, y)) ? 1 : 0;
    return n;
}

Eng::Rect BoundsOf(const Eng::Texture2D& image, const PixelTest& test) {
    // The limits start inside out, so the first passing pixel sets all four, and x1 still at -1
    // means none passed.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.GetPixel32(x, y))) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return Eng::Rect();
    // The far edges are exclusive: pixels 10 to 19 give a rectangle from 10 to 20, 10 wide.
    return Eng::Rect::MinMaxRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1),
                                 static_cast<float>(y1 + 1));
}

PixelTest Near(const Eng::Color32& c, int tolerance) {
    // The colour is captured by value, as callers pass temporaries and keep the predicate. Alpha
    // is not compared.
    return [c, tolerance](const Eng::Color32& p) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    };
}

PixelTest Not(const PixelTest& test) {
    return [test](const Eng::Color32& p) { return !test(p); };
}

Eng::Color32 ToColor32(const Eng::Color& c) {
    // Clamped first, since a value outside 0 to 1 would not fit a byte; adding 0.5 rounds, so 0.5
    // becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void ExpectWithinAPixel(const Eng::Rect& actual, const Eng::Rect& expected) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 1.0f);
    EXPECT_NEAR(actual.xMax(), expected.xMax(), 1.0f);
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 1.0f);
    EXPECT_NEAR(actual.yMax(), expected.yMax(), 1.0f);
}

void WindowTest::SetUp() {
    engine = std::make_unique<Eng::Engine>();
    Desktop::FrontEnd::Options options;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.vsync = false;
    options.audio = false;
    std::string why;
    front = Desktop::FrontEnd::Open(options, why);
    ASSERT_TRUE(front) << why;
    ASSERT_EQ(Eng::Screen::width(), kWidth);
    ASSERT_EQ(Eng::Screen::height(), kHeight);
    // What the window system says about a new window (the pointer entering it ...) is not the test's.
    SDL_Delay(20);
    front->PumpEvents();
    // Reset comes after pumping, so input those events brought is dropped.
    Eng::Input::Reset();
}

void WindowTest::TearDown() {
    // The front end goes first, while the engine it was opened on still exists.
    front.reset();
    engine.reset();
}

void WindowTest::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        front->PumpEvents();
        front->BeginFrame();
        engine->Step(1.0 / 60.0);
        front->EndFrame();
    }
}

Eng::Texture2D WindowTest::Picture(bool withGui) {
    // Taken from the window, not from the constants, because a test may have resized it.
    const int w = front->window().width(), h = front->window().height();
    front->renderer().DrawWindow(w, h);
    if (withGui) front->gui().Draw();
    Eng::Texture2D image(w, h);
    std::vector<Eng::Color32> pixels(static_cast<std::size_t>(w) * h);
    // Rows are read without padding, as the buffer has no room for any. OpenGL delivers the bottom
    // row first, so y = 0 is the bottom of the picture.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    image.SetPixels32(std::move(pixels));
    return image;
}

Eng::Texture2D WindowTest::Render(Eng::Camera& camera) {
    auto target = std::make_shared<Eng::RenderTexture>(front->window().width(), front->window().height());
    camera.targetTexture = target;
    camera.Render();
    // Detached again, so the camera no longer draws into this texture.
    camera.targetTexture = nullptr;
    Eng::Texture2D image(target->width(), target->height());
    image.SetPixels32(target->pixels());
    return image;
}

}  // namespace DesktopTest
