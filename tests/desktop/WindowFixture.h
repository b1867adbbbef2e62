#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace DesktopTest {

using PixelTest = std::function<bool(const Eng::Color32&)>;

// Pixels of `image` inside [x0, x1) x [y0, y1) (clipped to the image) that pass the test.
int Count(const Eng::Texture2D& image, int x0, int y0, int x1, int y1, const PixelTest& test);
// The smallest pixel rectangle holding every pixel that passes; zero size when none does.
Eng::Rect BoundsOf(const Eng::Texture2D& image, const PixelTest& test);
// Within `tolerance` per channel.
PixelTest Near(const Eng::Color32& colour, int tolerance = 3);
PixelTest Not(const PixelTest& test);
Eng::Color32 ToColor32(const Eng::Color& c);
// Each edge of `actual` within a pixel of the same edge of `expected`.
void ExpectWithinAPixel(const Eng::Rect& actual, const Eng::Rect& expected);

// A fresh engine and a window of a fixed size, with the engine's Screen matching it.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    void SetUp() override;
    void TearDown() override;

    // One engine frame as the window runs it (events, GUI, step by 1/60 s, picture).
    void Frame(int count = 1);
    // The window's picture as it would be shown now (drawn again, nothing stepped), with the
    // GUI's last frame over it when asked.
    Eng::Texture2D Picture(bool withGui = false);
    // The camera rendered into a target of the window's size, as screenshots are taken.
    Eng::Texture2D Render(Eng::Camera& camera);

    std::unique_ptr<Eng::Engine> engine;
    std::unique_ptr<Desktop::FrontEnd> front;
};

}  // namespace DesktopTest
