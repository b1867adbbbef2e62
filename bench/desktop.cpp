// One window frame on Mesa's software rasteriser at 1280 x 720 (run under scripts/with-xvfb.sh,
// as `make bench` does), against an empty frame in the same run:
//   Frame_Empty                                  clear and present only (the baseline)
//   Frame_1000Boxes10Materials200Images50Texts   target: CPU time at most 4 ms per frame,
//                                                no heap allocation per steady frame
// Counters: draw calls per frame and heap allocations per frame in the draw path.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CountingNew.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The engine, the window and a camera for one benchmark. When the window can't be opened, front
// stays null and why holds the reason; the scene is built all the same, and Run reports it.
struct World {
    // Made by the member initialiser, so the engine exists before the constructor opens the window
    // and creates objects.
    std::unique_ptr<Eng::Engine> engine = std::make_unique<Eng::Engine>();
    std::unique_ptr<Desktop::FrontEnd> front;
    std::string why;

    World() {
        Desktop::FrontEnd::Options options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        // Without this, Swap could wait for the display and the frame time would measure its
        // refresh.
        options.window.vsync = false;
        options.audio = false;
        front = Desktop::FrontEnd::Open(options, why);
        Eng::SceneObject* cam = Eng::SceneObject::Create("Camera");
        // The tag marks this camera as the main one.
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 18, -28});
        cam->transform()->SetEulerAngles({35, 0, 0});
        cam->AddComponent<Eng::Camera>();
    }
    ~World() {
        // The window goes before the engine whose scene it draws, and the screen state is reset
        // last, for the next World.
        front.reset();
        engine.reset();
        Eng::Screen::Reset();
    }

    // 1,000 boxes on a 40 x 25 grid, in 10 shared materials.
    void AddBoxes() {
        std::shared_ptr<Eng::Material> materials[10];
        for (int m = 0; m < 10; ++m) {
            materials[m] = std::make_shared<Eng::Material>();
            // Gives every material its own colour: red rises from 0.3 to 0.93 while green falls
            // from 0.9 to 0.36.
            materials[m]->SetColor(Eng::Color(0.3f + 0.07f * m, 0.9f - 0.06f * m, 0.5f + 0.04f * (m % 3), 1.0f));
        }
        for (int i = 0; i < 1000; ++i) {
            Eng::SceneObject* o = Eng::SceneObject::Create("Box");
            // Centred on x: columns run from -23.4 to 23.4. Rows run from z = 0 to 28.8, away from
            // the camera at z = -28.
            o->transform()->SetPosition({(i % 40 - 19.5f) * 1.2f, 0.5f, (i / 40) * 1.2f});
            o->transform()->SetEulerAngles({0, static_cast<float>(i * 7 % 90), 0});
            auto* r = o->AddComponent<Eng::Renderer>();
            // Five heights in turn, from 0.8 to 2.0, so the boxes are not all alike.
            r->localBounds = Eng::Bounds(Eng::Vector3::zero, {0.8f, 0.8f + (i % 5) * 0.3f, 0.8f});
            // Neighbours in creation order never share a material, so drawing in that order would
            // change material at every box.
            r->SetSharedMaterial(materials[i % 10]);
        }
    }

    // 50 rows of four icons and a label: 200 images and 50 texts, as a shop list shows them.
    void AddUi() {
        Eng::SceneObject* c = Eng::SceneObject::Create("Canvas");
        c->AddComponent<Eng::RectTransform>();
        c->AddComponent<Eng::Canvas>();
        for (int row = 0; row < 50; ++row) {
            // Integer division lays the rows out in five columns and ten lines: row 7 starts at x
            // = 520, y = 80, and the last, row 49, at x = 1020, y = 640, inside the 1280 x 720
            // window.
            const float x = (row % 5) * 250.0f + 20.0f, y = (row / 5) * 70.0f + 10.0f;
            for (int k = 0; k < 4; ++k) {
                Eng::SceneObject* o = Eng::SceneObject::Create("Icon", c->transform());
                auto* rt = o->AddComponent<Eng::RectTransform>();
                rt->SetAnchorMin({0, 0});
                rt->SetAnchorMax({0, 0});
                rt->SetSizeDelta({28, 28});
                // Icons are 28 wide at a step of 32, which leaves gaps of 4; the 14 is half an
                // icon.
                rt->SetAnchoredPosition({x + k * 32.0f + 14.0f, y + 14.0f});
                o->AddComponent<Eng::Image>()->color = Eng::Color(0.3f + k * 0.15f, 0.5f, 0.8f, 0.9f);
            }
            Eng::SceneObject* o = Eng::SceneObject::Create("Label", c->transform());
            auto* rt = o->AddComponent<Eng::RectTransform>();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetSizeDelta({100, 28});
            // The label comes after the four icons, which take 4 x 32 = 128; the 52 is half its
            // width of 100 plus 2 of space.
            rt->SetAnchoredPosition({x + 128.0f + 52.0f, y + 14.0f});
            auto* text = o->AddComponent<Eng::Text>();
            // Every label is different, from "Desk 100" to "Desk 1913", so no text can be reused
            // for another row.
            text->text = "Desk " + std::to_string(row * 37 + 100);
            text->fontSize = 18;
            text->alignment = Eng::TextAnchor::MiddleLeft;
        }
    }

    // Draws and presents without stepping the engine, so the frame time holds no game logic.
    void Frame() {
        front->renderer().DrawWindow(kWidth, kHeight);
        front->window().Swap();
    }
};

void Run(benchmark::State& state, World& world) {
    // Must come before the first Frame, which uses front without a check.
    if (!world.front) {
        state.SkipWithError(("no window: " + world.why).c_str());
        return;
    }
    world.engine->Step(1.0 / 60.0);             // canvases placed
    for (int i = 0; i < 5; ++i) world.Frame();  // caches, atlases and buffers grown
    // Read only after the warm-up frames, so that their allocations don't count.
    const long before = TestSupport::allocationCount.load();
    for (auto _ : state) world.Frame();
    const double frames = static_cast<double>(state.iterations());
    // Read before the counters are filled in, because adding entries to that map allocates too.
    const long allocations = TestSupport::allocationCount.load() - before;
    // Taken from the renderer's statistics after the last frame; it is not an average.
    state.counters["drawCalls/frame"] = world.front->renderer().stats().drawCalls;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    // Marks the benchmark as failed, which makes a single allocation visible even where the
    // average per frame would round to nothing.
    if (allocations != 0) state.SkipWithError("the draw path allocated in steady frames");
}

void Frame_Empty(benchmark::State& state) {
    // Holds nothing but the camera, so Run measures the fixed cost of a frame.
    World world;
    Run(state, world);
}
BENCHMARK(Frame_Empty)->Unit(benchmark::kMillisecond);

void Frame_1000Boxes10Materials200Images50Texts(benchmark::State& state) {
    World world;
    world.AddBoxes();
    world.AddUi();
    Run(state, world);
}
BENCHMARK(Frame_1000Boxes10Materials200Images50Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
