/*
 * Runs the game in its window and checks what is drawn, by counting pixels of an expected colour
 * inside screen rectangles. A test first waits for the level, and for the overlay to go where it
 * samples the picture. It then acts through SDL events or through objects taken from the scene and
 * its container, steps some frames and takes a shot. The rectangles come from UI corners or from
 * world bounds projected by the camera. They count from the bottom left as the shots do, while
 * SDL's mouse events count from the top left.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"
#include "game_framework/settings/JoystickSettings.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SC3DVariant.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "game_framework/steps/StepProgressDisplayBuilder.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/app/GameWindowFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;
using TestApp::Count;

// Adds nothing to the fixture but the suite's name, and serves as the base from which the mobile
// variant starts the same game with other options.
class GameWindowTest : public TestApp::GameWindowFixture {};

TEST_F(GameWindowTest, TheWindowIsPortraitShowsTheFloorAndTheStartWindowAndAClickStartsPlay) {
    EXPECT_GT(Eng::Screen::height(), Eng::Screen::width()) << "the canvases' reference resolution is portrait";
    // Opened before the waits, so that errors logged while the level loads reach the last check,
    // and so that a Play state entered too early is noticed before the click.
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    // A second wait, because a started level can still be covered by the overlay, which the shot
    // would then sample. Either wait gives up after 900 frames, 15 s of game time.
    ASSERT_TRUE(FramesUntil(OverlayGone));

    Eng::Camera* camera = Eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto shot = Shot("start");
    ASSERT_TRUE(shot);
    // The rectangles below are in screen pixels and index the shot directly, so a shot of another
    // width would put the samples in the wrong places.
    ASSERT_EQ(shot->width(), Eng::Screen::width());

    // The floor: its top face, projected, against the camera's background colour.
    Eng::SceneObject* floor = Find("Floor");
    ASSERT_NE(floor, nullptr);
    const Eng::Bounds box = floor->GetComponent<Eng::Renderer>()->bounds();
    // The limits start inside out, so the first projected corner replaces all four of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Four corners are enough here: y stays at the box's top, since it is the top face that the
    // camera looks at.
    for (const float x : {box.min().x, box.max().x})
        for (const float z : {box.min().z, box.max().z}) {
            const Eng::Vector3 s = camera->WorldToScreenPoint({x, box.max().y, z});
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
    // The middle band of the floor's rectangle lies on the floor whatever the perspective does to its sides.
    const Eng::Rect floorBand(Eng::Mathf::Lerp(x0, x1, 0.3f), Eng::Mathf::Lerp(y0, y1, 0.55f), (x1 - x0) * 0.4f,
                              (y1 - y0) * 0.1f);
    const Eng::Color bg = camera->backgroundColor;
    // The camera's colour has channels from 0 to 1 and the shot has bytes, hence the 255. The
    // margin absorbs rounding: a channel of 0.5 becomes 127.5, so 122 to 133 pass.
    auto background = [&](Eng::Color32 p) {
        return std::abs(p.r - bg.r * 255) < 6 && std::abs(p.g - bg.g * 255) < 6 && std::abs(p.b - bg.b * 255) < 6;
    };
    // The band spans 30 to 70 % of the projected width and 55 to 65 % of the height. Counting the
    // same band twice, once with a test that passes everything, makes the equality mean that not
    // one pixel shows background.
    const int floorPixels = Count(*shot, floorBand, 0, [&](Eng::Color32 p) { return !background(p); });
    EXPECT_EQ(floorPixels, Count(*shot, floorBand, 0, [](Eng::Color32) { return true; }))
        << "background where the floor is";
    // This also shows that the background test can match at all. With a wrong colour in it the
    // floor check above would pass on any picture.
    EXPECT_GT(Count(*shot, Eng::Rect(0, 0, 40, static_cast<float>(shot->height())), 0, background), 0)
        << "no background beside the floor: the floor is not where the camera says";

    // The start window's "Tap to play": white letters inside the text's rectangle.
    Eng::SceneObject* tap = Find("TapToPlay");
    ASSERT_NE(tap, nullptr);
    ASSERT_EQ(tap->GetComponent<Eng::Text>()->text, "Tap to play");
    const Eng::Rect textRect = ScreenRect(tap);
    auto white = [](Eng::Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(Count(*shot, textRect, 0, white), 200);
    // The area from the screen's origin to the text's lower left corner holds no white, so the
    // white counted above belongs to the letters and not to the scene behind them.
    EXPECT_EQ(Count(*shot, Eng::Rect(0, 0, textRect.xMin(), textRect.yMin()), 0, white), 0);

    // Checked before the click: the capture keeps earlier messages, so a Play state already logged
    // would satisfy the wait below without the click having done anything.
    EXPECT_FALSE(log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"));
    // The system's pointer goes to the point of the click, so that code asking the system for the
    // position and code reading the event agree.
    SDL_WarpMouseInWindow(front->window().handle(), 100, 100);
    Click(100, 100);
    // The click gets 60 frames, one second of game time, to bring the state about.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"); }, 60));
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheRunWithEverySaveWritten) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    // A marker to look for in the file at the end. The test itself asks for no flush after this.
    game->platform().saveStore->Save<int>("DesktopProbe", 42);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event waits in SDL's queue until this call handles it, and false is the sign that
    // the run is to end.
    EXPECT_FALSE(front->RunFrame(game->engine()));
    // The window goes before the game, in the order TearDown uses, because the game's end resets
    // the GUI context too. The file is read after both are gone, so writes made on the way out are
    // in it. TearDown's own resets then find null pointers and do nothing.
    front.reset();
    game.reset();
    std::ifstream in(data.path() / "SaveFile.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("DesktopProbe"), std::string::npos) << text.str();
}

// A mouse drag steers as a finger does on a phone: the joystick shows where the button went down,
// its knob pushed the way the mouse went, and goes when the button is let go.
TEST_F(GameWindowTest, AMouseDragShowsTheJoystickUnderThePressWithItsKnobPushedAlong) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::SceneObject* base = Find("Joystick");
    ASSERT_NE(base, nullptr);
    Eng::SceneObject* knob = Find("Knob");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(Eng::Camera::main(), nullptr);

    int w = 0, h = 0;
    SDL_GetWindowSize(front->window().handle(), &w, &h);
    const int x = w / 3, y = h / 2;
    // Half the joystick's reach, in window pixels: the base stays where the press went down.
    const float reach =
        OrvikCore::Game::JoystickSettings::def().radius * base->GetComponentInParent<Eng::Canvas>()->scaleFactor();
    // The reach is in screen pixels and SDL's events are in window units, so the pixel scale is
    // divided out. A radius of 100 at canvas scale 1.5 reaches 150; half is 75, which at pixel
    // scale 2 gives a drag of 37.
    const int up = static_cast<int>(reach / 2 / front->window().pixelScale());
    // A shorter drag would leave the knob's shift too small to tell from the 5 pixels asked for
    // below.
    ASSERT_GT(up, 4);
    SDL_WarpMouseInWindow(front->window().handle(), x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    // Read before the mouse moves on, because the base is compared with the point of the press and
    // not with where the pointer ends up.
    const Eng::Vector3 pressed = Eng::Input::mousePosition();
    // The window counts y downwards, so subtracting moves the mouse up, and the knob's y, counted
    // from the bottom of the screen, has to grow.
    Mouse(SDL_MOUSEMOTION, x, y - up);
    Frame();
    Frame();
    ASSERT_TRUE(base->activeSelf()) << "the joystick shows once the drag has begun";

    const auto shot = Shot("joystick");
    ASSERT_TRUE(shot);
    const Eng::Rect baseRect = ScreenRect(base);
    const Eng::Rect knobRect = ScreenRect(knob);
    EXPECT_NEAR(baseRect.center().x, pressed.x, 1.0f);
    EXPECT_NEAR(baseRect.center().y, pressed.y, 1.0f);
    // The drag is straight up, so the knob may not drift sideways.
    EXPECT_NEAR(knobRect.center().x, baseRect.center().x, 1.0f);
    EXPECT_GT(knobRect.center().y, baseRect.center().y + 5) << "pushed up, as the mouse went";
    // The knob's middle is drawn white; the base's lower half, where the knob is not, is not.
    const Eng::Rect knobMiddle(knobRect.center().x - knobRect.width / 4, knobRect.center().y - knobRect.height / 4,
                               knobRect.width / 2, knobRect.height / 2);
    // The sample is half the knob's size, which puts its corners about 0.35 of the width from the
    // centre, inside a round knob's 0.5. Every pixel in it can therefore be required to be white.
    EXPECT_EQ(Count(*shot, knobMiddle, 0, White), Count(*shot, knobMiddle, 0, [](Eng::Color32) { return true; }));
    const Eng::Rect belowKnob(baseRect.center().x - 4, baseRect.yMin() + baseRect.height * 0.15f, 8,
                              baseRect.height * 0.2f);
    // The strip runs from 15 to 35 % of the base's height, below the centre, while the knob was
    // pushed the other way.
    EXPECT_EQ(Count(*shot, belowKnob, 0, White), 0);
    // The ring at the base's rim stands out from the floor beside it.
    auto brightness = [&](const Eng::Rect& r) {
        // The result is the mean of r + g + b, from 0 to 765; a rectangle without pixels gives 0
        // instead of dividing by zero.
        long sum = 0, n = 0;
        for (int py = static_cast<int>(r.yMin()); py < static_cast<int>(r.yMax()); ++py)
            for (int px = static_cast<int>(r.xMin()); px < static_cast<int>(r.xMax()); ++px, ++n) {
                const Eng::Color32 c = shot->GetPixel32(px, py);
                sum += c.r + c.g + c.b;
            }
        return n ? static_cast<float>(sum) / static_cast<float>(n) : 0.0f;
    };
    // For a base 200 wide starting at x 100, the rim is sampled around x 106 and the floor from x
    // 84, both at the base's mid-height.
    const float rimX = baseRect.xMin() + baseRect.width * 0.03f;
    const Eng::Rect rim(rimX - 1, baseRect.center().y - 2, 3, 4);
    const Eng::Rect outside(baseRect.xMin() - baseRect.width * 0.08f, baseRect.center().y - 2, 3, 4);
    // The three channels are added up, so 60 means about 20 brighter in each.
    EXPECT_GT(brightness(rim), brightness(outside) + 60);

    // Let go exactly where the last motion ended, so the release brings no movement of its own.
    Mouse(SDL_MOUSEBUTTONUP, x, y - up);
    Frame();
    EXPECT_FALSE(base->activeSelf());
    const auto after = Shot("released");
    ASSERT_TRUE(after);
    // The rectangle was computed before the release, so this looks at the place where the knob
    // used to be.
    EXPECT_EQ(Count(*after, knobMiddle, 0, White), 0) << "nothing of the joystick stays on screen";
}

// The season display as the seasons presenter shows it (the game itself shows none): a model of
// five steps at the third, over the gameplay scene.
TEST_F(GameWindowTest, TheSeasonDisplayShowsPassedSelectedAndComingStepsWithTheSelectorOnTheCurrentOne) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::SceneObject* canvas = Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Eng::SceneObject* instance =
        Eng::Instantiate(Eng::Assets::LoadTemplate("ui/SeasonProgressDisplay"), canvas->transform());
    ASSERT_NE(instance, nullptr);
    auto* display = instance->GetComponent<OrvikCore::Game::SeasonsProgressDisplay>();
    ASSERT_NE(display, nullptr);
    // Nothing injects this instance, so the test hands it the model itself, before Build. The step
    // counts from zero: 2 of 5 is the third mark, with two passed before it and two still to come.
    display->Construct(std::make_shared<OrvikCore::Game::StepModel>(2, 5));
    OrvikCore::Game::StepProgressDisplayBuilder<OrvikCore::Game::SeasonsProgressDisplay> builder;
    builder.Build(*display);
    for (int i = 0; i < 3; ++i) Frame();

    const auto shot = Shot("seasons");
    ASSERT_TRUE(shot);

    auto near = [](Eng::Color c) {
        return [c](Eng::Color32 p) {
            return std::abs(p.r - c.r * 255) < 12 && std::abs(p.g - c.g * 255) < 12 && std::abs(p.b - c.b * 255) < 12;
        };
    };
    // In bytes the reds are about 64, 255 and 107, more than twice the tolerance of 12 apart, so a
    // pixel can match one state's colour at most.
    const Eng::Color passed{0.25f, 0.78f, 0.4f}, selected{1, 0.78f, 0.16f}, ahead{0.42f, 0.47f, 0.58f};
    const Eng::Color expected[] = {passed, passed, selected, ahead, ahead};
    // The loops below index five views, so another number has to stop the test here.
    ASSERT_EQ(display->stepViews.size(), 5u);
    // Starting below zero lets the first mark stand at the screen's very edge. From then on a mark
    // has to begin to the right of where the previous one ended, so overlapping marks fail.
    float lastX = -1;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Eng::Rect mark = ScreenRect(display->stepViews[i]->sceneObject());
        EXPECT_GT(mark.width, 10.0f);
        EXPECT_GT(mark.xMin(), lastX) << "the marks stand in a row";
        lastX = mark.xMax();
        // The middle of the dot is all the state's colour.
        const Eng::Rect middle(mark.center().x - mark.width * 0.2f, mark.center().y - mark.height * 0.2f, mark.width * 0.4f,
                               mark.height * 0.4f);
        EXPECT_EQ(Count(*shot, middle, 0, near(expected[i])), Count(*shot, middle, 0, [](Eng::Color32) { return true; }));
    }
    // The selector's ring about the third mark: white pixels around it, none about the others.
    auto white = [](Eng::Color32 p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    // The sampled box reaches a quarter of a mark beyond each side: 60 pixels for a mark of 40.
    // The neighbours' boxes reach towards the third mark as well, so a ring too wide or on the
    // wrong step puts white where none is allowed.
    for (int i = 0; i < 5; ++i) {
        const Eng::Rect mark = ScreenRect(display->stepViews[i]->sceneObject());
        const Eng::Rect around(mark.xMin() - mark.width * 0.25f, mark.yMin() - mark.height * 0.25f, mark.width * 1.5f,
                               mark.height * 1.5f);
        if (i == 2) {
            EXPECT_GT(Count(*shot, around, 0, white), 100);
        } else {
            EXPECT_EQ(Count(*shot, around, 0, white), 0) << i;
        }
    }
}

// The screen rectangle around a box of the world, as the camera sees it.
Eng::Rect ScreenRectOf(const Eng::Camera& camera, const Eng::Bounds& box) {
    // All eight corners are projected, because perspective decides which of them end up outermost.
    // The box has to be in front of the camera. The rectangle encloses the object loosely, so the
    // caller asks for a share of its pixels and not for all of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const float x : {box.min().x, box.max().x})
        for (const float y : {box.min().y, box.max().y})
            for (const float z : {box.min().z, box.max().z}) {
                const Eng::Vector3 s = camera.WorldToScreenPoint({x, y, z});
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
            }
    return Eng::Rect::MinMaxRect(x0, y0, x1, y1);
}

TEST_F(GameWindowTest, MoneyPiecesTheCounterAndACoinFlyingToItAreDrawn) {
    using namespace OrvikCore::Game;
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Di::Container* scene = SceneContainer();
    ASSERT_NE(scene, nullptr);

    // One piece of each look on the floor, money earned, and a coin on its way to the counter.
    auto* pool = scene->Resolve<SoftCurrencyView::Pool>();
    std::vector<SoftCurrencyView*> pieces;
    // The capacities rise so that the first and last pieces differ in look, which the comparison
    // of covered[0] with covered[2] relies on. Standing 3 units apart in x keeps the pieces from
    // hiding one another.
    const std::vector<std::pair<int, Eng::Vector3>> placed = {{1, {-3, 0, 3}}, {10, {0, 0, 3}}, {60, {3, 0, 3}}};
    for (const auto& [capacity, at] : placed) {
        SoftCurrencyView* piece = pool->Spawn();
        piece->SetCapacity(capacity);
        piece->SetPortable();
        piece->transform()->SetPosition(at);
        pieces.push_back(piece);
    }
    scene->Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1234, true);
    auto* presenter = scene->Resolve<SoftCurrencyPresenter>();
    presenter->SpawnPopUps({0, 0, 7});
    // Six frames are 0.1 s: the coin has set off but is still on its way when the shot is taken.
    for (int i = 0; i < 6; ++i) Frame();

    Eng::Camera* camera = Eng::Camera::main();
    const auto shot = Shot("money");
    ASSERT_TRUE(shot);
    // Green is judged against the other two channels and not as one fixed colour, so light and
    // shade on the bills do not matter.
    auto green = [](Eng::Color32 p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    auto gold = [](Eng::Color32 p) { return p.r > 170 && p.g > 110 && p.b < 90; };
    auto white = [](Eng::Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; };

    // Each bill, whatever its look, in green where the camera sees it; taller looks cover more.
    std::vector<int> covered;
    for (SoftCurrencyView* piece : pieces) {
        const Eng::Rect r = ScreenRectOf(*camera, piece->activeVariant()->GetComponent<Eng::Renderer>()->bounds());
        covered.push_back(Count(*shot, r, 0, green));
        // A box seen in perspective fills just a part of the rectangle around it, hence 30 %.
        EXPECT_GT(covered.back(), 0.3f * r.width * r.height) << "piece of " << piece->capacity;
    }
    EXPECT_LT(covered[0], covered[2]) << "a brick of money covers more than a single bill";

    // The counter: the coin icon and the amount in white.
    SoftCurrencyDisplay* counter = presenter->collectedDisplay();
    ASSERT_NE(counter, nullptr);
    // The fixture's data folder is new for each test, so the 1234 just earned is the whole total:
    // 1.234 thousand, shown with two decimals.
    EXPECT_EQ(counter->txtAmount()->text, "1.23K");
    const Eng::Rect icon = ScreenRect(counter->imgIcon()->sceneObject());
    EXPECT_GT(Count(*shot, icon, 4, gold), 0.5f * icon.width * icon.height);
    EXPECT_GT(Count(*shot, ScreenRect(counter->txtAmount()->sceneObject()), 0, white), 300);

    // The coin, gold, on its way up.
    std::vector<SoftCurrencyPopUpView*> coins;
    // The cast gives null for pop-ups of another kind and for references that are already empty,
    // so both are passed over.
    for (const auto& p : scene->Resolve<PopUpsController>()->active())
        if (auto* coin = dynamic_cast<SoftCurrencyPopUpView*>(p.Get())) coins.push_back(coin);
    ASSERT_EQ(coins.size(), 1u);
    const Eng::Rect coin = ScreenRect(coins[0]->sceneObject());
    EXPECT_GT(coin.yMin(), camera->WorldToScreenPoint({0, 0, 7}).y - coin.height) << "it left the pick-up point upwards";
    // The 6 pixels cut from each side are taken off the expected area too. A coin 60 pixels wide
    // is counted over 48 by 48 and needs more than 1152 gold pixels.
    EXPECT_GT(Count(*shot, coin, 6, gold), 0.5f * (coin.width - 12) * (coin.height - 12));
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The game's bunch of coins (area "Gems") bursts out in a ring around its start and flies into the
// money counter's icon, drawn all the way.
TEST_F(GameWindowTest, ABunchOfCoinsBurstsInARingAndFliesIntoTheMoneyCounter) {
    using namespace OrvikCore::Game;
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Di::Container* scene = SceneContainer();
    ASSERT_NE(scene, nullptr);
    SoftCurrencyDisplay* counter = scene->Resolve<SoftCurrencyPresenter>()->collectedDisplay();
    ASSERT_NE(counter, nullptr);
    auto gold = [](Eng::Color32 p) { return p.r > 170 && p.g > 110 && p.b < 90; };
    auto centre = [](const Eng::Rect& r) { return Eng::Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0); };

    // Both ends of the flight are in screen pixels, which are the overlay canvas's world units, so
    // they compare directly with the rectangles below.
    const Eng::Vector3 start(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.4f, 0);
    const Eng::Vector3 end = counter->imgIcon()->transform()->position();
    auto model = scene->Resolve<FlyingBunchIconsAnimationPresenter>()->Spawn(OCStr::Gems, 12, start, end);
    int arrived = 0;
    bool over = false;
    // Subscribed before the next frame runs, so that no arrival is missed. The comparison adds 1
    // for an ItemComplete and 0 for another code, and over stays true once it has been set.
    model->onChange.On([&](std::uint32_t code) {
        arrived += code == FlyingBunchIconsAnimationModel::ItemComplete;
        over = over || code == FlyingBunchIconsAnimationModel::Complete;
    });
    // Sixteen frames are about 0.267 s, just past the bursts, so the coins are still out at the
    // ring when they are measured.
    for (int i = 0; i < 16; ++i) Frame();  // the bursts are over after 0.245 s

    // The ring: every coin drawn, in gold, out from the start by one of the area's radii.
    auto shot = Shot("flying_icons_burst");
    ASSERT_TRUE(shot);
    ASSERT_EQ(model->items.size(), 12u);
    const FlyingBunchIconsAnimationArea* area = scene->Resolve<FlyingBunchIconsAnimationPresenter>()->GetArea(OCStr::Gems);
    for (const auto& icon : model->items) {
        ASSERT_TRUE(icon);
        const Eng::Rect r = ScreenRect(icon.Get());
        const float out = (centre(r) - start).magnitude();
        // The distance may be 8 pixels off at either end: radii from 100 to 150 would accept 92 to
        // 158.
        EXPECT_GE(out, area->radiusMinMax().x - 8) << "not yet flying";
        EXPECT_LE(out, area->radiusMinMax().y + 8);
        EXPECT_GT(Count(*shot, r, 4, gold), 0.4f * (r.width - 8) * (r.height - 8));
    }

    // Half-way: the coins are on their way up to the counter.
    for (int i = 0; i < 15; ++i) Frame();
    shot = Shot("flying_icons_flight");
    int between = 0;
    for (const auto& icon : model->items) {
        // Coins that have arrived are gone by now, so an empty reference is fine here, unlike in
        // the ring, where all twelve had to exist.
        if (!icon) continue;
        const Eng::Vector3 at = centre(ScreenRect(icon.Get()));
        if (at.y > start.y + 150 && at.y < end.y - 50) ++between;
        EXPECT_GT(Count(*shot, ScreenRect(icon.Get()), 4, gold), 0) << "drawn on the way";
    }
    // A few are enough, since the others may still be near the start or already at the counter.
    EXPECT_GT(between, 3);

    ASSERT_TRUE(FramesUntil([&] { return over; }, 120));
    // Complete need not come together with the last ItemComplete, so late coins get up to 60 more
    // frames. The exact comparison afterwards catches a coin that is missing or counted twice.
    for (int i = 0; i < 60 && arrived < 12; ++i) Frame();
    EXPECT_EQ(arrived, 12);
    // One more frame lets the last coin's object leave the area before its children are counted.
    Frame();
    EXPECT_EQ(area->transform()->childCount(), 0) << "each coin goes once it has arrived";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The game as a mobile build, whose ads run on the simulated kit.
class MobileGameWindowTest : public GameWindowTest {
protected:
    // Set in the constructor because gtest calls SetUp right after it, and SetUp copies the flag
    // into the startup options; a later change would have no effect on the game.
    MobileGameWindowTest() { mobile = true; }
};

TEST_F(MobileGameWindowTest, ARewardedVideoCoversTheWindowWithItsFakeScreenCountdownAndCloseButton) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Di::Container& project = *Eng::Di::ProjectContext::Instance().GetContainer();
    auto* video = project.Resolve<OrvikCore::Game::IAdsRVRunner>();
    // The video may need some frames to become ready, and TryRun on the next line has to return a
    // run, so availability comes first.
    ASSERT_TRUE(FramesUntil([&] { return video->IsAvailable(); }));
    ASSERT_NE(video->TryRun("rv_level_win"), nullptr);
    auto* screens = project.Resolve<OrvikCore::Game::DKFakeAdScreens>();
    ASSERT_TRUE(FramesUntil([&] { return screens->screen() != nullptr; }, 30));
    auto* screen = dynamic_cast<OrvikCore::Game::FakeRV*>(screens->screen());
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 30; ++i) Frame();

    const auto shot = Shot("rewarded");
    ASSERT_TRUE(shot);
    auto near = [](Eng::Color c) {
        return [c](Eng::Color32 p) {
            return std::abs(p.r - c.r * 255) < 8 && std::abs(p.g - c.g * 255) < 8 && std::abs(p.b - c.b * 255) < 8;
        };
    };
    const Eng::Rect whole(0, 0, static_cast<float>(shot->width()), static_cast<float>(shot->height()));
    auto all = [](Eng::Color32) { return true; };
    // The panel covers the game; the video's band, the timer's digits and the close button stand on it.
    const Eng::Rect corner(0, 0, whole.width * 0.08f, whole.height * 0.2f);
    EXPECT_EQ(Count(*shot, corner, 0, near({0.05f, 0.12f, 0.1f})), Count(*shot, corner, 0, all)) << "the panel's colour";
    // Searches the direct children of this screen alone, so an object of the same name elsewhere
    // in the scenes cannot be picked up, as it could be with Find.
    auto part = [&](std::string_view name) {
        for (int i = 0; i < screen->transform()->childCount(); ++i)
            if (Eng::SceneObject* child = screen->transform()->GetChild(i)->sceneObject(); child->name() == name)
                return child;
        // The lambda's return type is deduced, and both returns have to agree on it, so the null
        // is cast to the pointer type.
        return static_cast<Eng::SceneObject*>(nullptr);
    };
    ASSERT_NE(part("Video"), nullptr);
    const Eng::Rect band = ScreenRect(part("Video"));
    EXPECT_GT(Count(*shot, band, 4, near({0.22f, 0.78f, 0.52f})), Count(*shot, band, 4, all) / 2) << "the video's band";
    const Eng::Rect timer = ScreenRect(screen->timerText()->sceneObject());
    auto light = [](Eng::Color32 p) { return p.r > 180 && p.g > 190 && p.b > 180; };
    EXPECT_GT(Count(*shot, timer, 0, light), 150) << "the countdown's digits";
    // The screen has been up for at least 30 frames, half a second, and the countdown must still
    // read 05.
    EXPECT_EQ(screen->timerText()->text.substr(0, 2), "05");
    const Eng::Rect close = ScreenRect(screen->closeButton()->sceneObject());
    // The button's lower left corner is tested, so the whole button lies in the last 30 % of the
    // width and of the height.
    EXPECT_GT(close.xMin(), whole.width * 0.7f);
    EXPECT_GT(close.yMin(), whole.height * 0.7f) << "top right";
    EXPECT_GT(Count(*shot, close, 6, near({0.92f, 0.95f, 0.93f})), Count(*shot, close, 6, all) / 3) << "the close button";

    // Closed early, it asks over a dimmed screen: "Close" in red, "Keep watching" in green.
    screen->closeButton()->onClick.Invoke();
    Frame();
    const auto asking = Shot("asking");
    ASSERT_TRUE(asking);
    const Eng::Rect yes = ScreenRect(screen->yesButton()->sceneObject());
    const Eng::Rect no = ScreenRect(screen->noButton()->sceneObject());
    EXPECT_GT(Count(*asking, yes, 6, [](Eng::Color32 p) { return p.r > 150 && p.g < 110; }),
              Count(*asking, yes, 6, all) / 2);
    EXPECT_GT(Count(*asking, no, 6, [](Eng::Color32 p) { return p.g > 150 && p.r < 110; }), Count(*asking, no, 6, all) / 2);
    // With the check that follows, the gap between the buttons is above zero and below a fifth of
    // the width: less than 216 on a screen 1080 wide.
    EXPECT_LT(no.xMin() - yes.xMax(), whole.width * 0.2f);
    EXPECT_GT(no.xMin(), yes.xMax()) << "side by side";
    // The corner that matched the panel's colour in every pixel before now matches in none, so the
    // dimming has reached the screen's edge.
    EXPECT_EQ(Count(*asking, corner, 0, near({0.05f, 0.12f, 0.1f})), 0) << "dimmed";
}

}  // namespace
