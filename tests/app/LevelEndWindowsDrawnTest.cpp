#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/presenters/FlyingBunchIconsAnimationPresenter.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/levelend/LevelDarkFailWindow.h"
#include "game_framework/ui/levelend/LevelFailWindow.h"
#include "game_framework/ui/levelend/LevelWinWindow.h"
#include "game_framework/ui/revive/ReviveWindow.h"
#include "game_framework/ui/rvoffer/SoftCurrencyLevelCompletePanel.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The level-end, revive and level-complete screens in the real game, drawn in its window (a
// mobile build, so a rewarded video is ready to offer): each is opened by its window id or
// template, and the projected rectangles of its parts must hold their colours and captions.
class LevelEndWindowsDrawnTest : public TestApp::GameWindowFixture {
protected:
    LevelEndWindowsDrawnTest() { mobile = true; }

    static Eng::Rect Rect(const Eng::Component* c) { return ScreenRect(c->sceneObject()); }
    static int Bright(const Eng::Texture2D& shot, const Eng::Rect& r) {
        return Count(shot, r, 0, [](Eng::Color32 p) { return p.r > 215 && p.g > 215 && p.b > 215; });
    }
    // By its id in the settings' window list, as the game opens it.
    template <class T>
    T* OpenById(const std::string& id) {
        T* opened = nullptr;
        SceneContainer()->Resolve<UIWindowFactory>()->Create<T>(
            id, [&](T* w) { opened = w; }, false);
        EXPECT_TRUE(FramesUntil([&] { return opened != nullptr; }, 120)) << id;
        return opened;
    }
    // Hidden and gone; then back to play, as a granted revive goes, for the next screen to end it.
    void Close(UIWindow* window) {
        const Eng::Ref<UIWindow> alive(window);
        window->Hide();
        FramesUntil([&] { return !alive; }, 120);
        SceneContainer()->Resolve<OrvikSignals::SignalHub>()->Get<OCSgnl::ReviveSignals::Apply>()->Dispatch();
    }

    static GameCoreSettings& Settings() { return GameCoreSettings::def(); }

    static constexpr Eng::Color32 kNavy{31, 51, 102, 255};
    static constexpr Eng::Color32 kGold{255, 204, 51, 255};
    static constexpr Eng::Color32 kGreen{61, 184, 89, 255};
    static constexpr Eng::Color32 kCard{242, 242, 247, 255};
    static constexpr Eng::Color32 kRed{219, 69, 69, 255};
    static constexpr Eng::Color32 kOrange{255, 140, 38, 255};
};

TEST_F(LevelEndWindowsDrawnTest, EachLevelEndScreenIsDrawnWithItsOffer) {
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    auto* video = Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<IAdsRVRunner>();
    ASSERT_TRUE(FramesUntil([&] { return video->IsAvailable(); }));
    // In play, as a level ends.
    ClickAt({static_cast<float>(Eng::Screen::width()) * 0.5f, static_cast<float>(Eng::Screen::height()) * 0.4f});
    Seconds(1.0);
    auto before = Shot("level");
    ASSERT_TRUE(before);
    const auto brightness = [](Eng::Color32 p) { return p.r + p.g + p.b; };

    // Won: the gold ribbon with its title, the badge, "Tap to continue" over a darkened level.
    auto* win = OpenById<LevelWinWindow>("LevelWin");
    ASSERT_NE(win, nullptr);
    win->Show();
    Seconds(1.2);
    auto won = Shot("level-win");
    Eng::SceneObject* ribbon = win->transform()->GetChild(1)->sceneObject();
    EXPECT_GT(Share(*won, ScreenRect(ribbon), kGold), 0.4f) << "the ribbon";
    EXPECT_LT(Share(*won, ScreenRect(ribbon), kGold), 0.95f) << "its title";
    EXPECT_GT(Bright(*won, Rect(win->tapToContinue())), 300) << "Tap to continue";
    EXPECT_LT(brightness(won->GetPixel32(20, 20)), brightness(before->GetPixel32(20, 20)));
    Close(win);

    // Failed, a video ready: the red ribbon, the green video button with its two lines; the
    // no-thanks caption follows the delay.
    auto* fail = OpenById<LevelFailWindow>("LevelFail");
    ASSERT_NE(fail, nullptr);
    ASSERT_NE(fail->bonusLevelsModel.get(), nullptr) << "the bonus-levels model, which says a story level is played";
    fail->Show();
    Seconds(1.5);
    auto failed = Shot("level-fail");
    RVOfferPanel* offer = fail->rvOfferPanel();
    EXPECT_GT(Share(*failed, Rect(offer->btnRV()), kGreen, 30), 0.4f) << "the video button";
    EXPECT_GT(Bright(*failed, Rect(offer->txtRVTop())), 300) << "Skip level";
    EXPECT_FALSE(offer->btnContinue()->sceneObject()->activeSelf());
    Seconds(3.0);
    auto declinable = Shot("level-fail-no-thanks");
    EXPECT_GT(Count(*declinable, Rect(offer->txtNoThanks()), 0, [](Eng::Color32 p) { return p.r > 180 && p.b > 190; }), 100)
        << "No thanks";
    Close(fail);

    // Revive: the orange countdown disc around its seconds, and the offer.
    auto* revive = OpenById<ReviveWindow>("Revive");
    ASSERT_NE(revive, nullptr);
    revive->SetCountdown(0.6f);
    revive->SetTimer(3.0f);
    revive->Show();
    Seconds(1.5);
    auto reviving = Shot("revive");
    const Eng::Rect disc = Rect(revive->imgCountdown());
    // The disc fills clockwise from the top: the right half is orange, its lower left part not.
    const Eng::Rect right(disc.x + disc.width * 0.84f, disc.y + disc.height * 0.4f, disc.width * 0.1f, disc.height * 0.2f);
    const Eng::Rect lowerLeft(disc.x + disc.width * 0.1f, disc.y + disc.height * 0.12f, disc.width * 0.12f,
                              disc.height * 0.12f);
    EXPECT_GT(Share(*reviving, right, kOrange, 30), 0.6f);
    EXPECT_LT(Share(*reviving, lowerLeft, kOrange, 30), 0.1f);
    EXPECT_EQ(revive->txtTimer()->text, "3.0");
    EXPECT_GT(Bright(*reviving, Rect(revive->txtTimer())), 300);
    EXPECT_GT(Share(*reviving, Rect(revive->rvOfferPanel()->btnRV()), kGreen, 30), 0.4f);
    Close(revive);

    // The dark fail window with revive and skipping on: the skip button above the revive offer.
    Settings().revive.enable.SetRuntimeValue(true);
    Settings().levels.enableSkip.SetRuntimeValue(true);
    auto* blueprint = Eng::Assets::LoadTemplate("ui/LevelDarkFail")->GetComponent<LevelDarkFailWindow>();
    auto* dark = SceneContainer()->Resolve<UIWindowFactory>()->Create(blueprint);
    ASSERT_NE(dark, nullptr);
    ASSERT_NE(dark->bonusLevelsModel.get(), nullptr);
    dark->Show();
    Seconds(1.5);
    auto darkShot = Shot("level-dark-fail");
    EXPECT_EQ(dark->rvOfferPanel()->sceneObject()->name(), "ReviveOffer");
    EXPECT_GT(Share(*darkShot, Rect(dark->btnSkipInRevivePanel()), kGold, 30), 0.3f) << "Skip level";
    EXPECT_GT(Share(*darkShot, Rect(dark->rvOfferPanel()->btnRV()), kGreen, 30), 0.4f) << "Revive";
    Close(dark);

    // The level-complete panel: the earned card counts up to the player's money, then the
    // multiplier bar and the video button that reads the multiplied amount.
    auto* money = SceneContainer()->Resolve<PlayerSoftCurrencyCollectModel>();
    money->Earn(120, true);
    const int collected = static_cast<int>(money->collectedDuringLevelWithMultiplier());
    auto* panel =
        Eng::Instantiate(Eng::Assets::LoadTemplate("ui/SoftCurrencyLevelCompletePanel"), Find("Windows")->transform())
            ->GetComponent<SoftCurrencyLevelCompletePanel>();
    SceneContainer()->InjectSceneObject(*panel->sceneObject());
    EXPECT_EQ(panel->flyingBunchIconsAnimationPresenter.get(),
              SceneContainer()->Resolve<FlyingBunchIconsAnimationPresenter>())
        << "the scene's flying icons fly the gems";
    panel->Init({});
    panel->AppearAnimation({});
    Seconds(1.6);
    auto complete = Shot("level-complete");
    EXPECT_EQ(panel->txtEarned()->text, std::to_string(collected));
    EXPECT_GT(Share(*complete, Rect(panel->earnedGroup()), kNavy, 30), 0.4f) << "the earned card";
    EXPECT_GT(
        Count(*complete, Rect(panel->txtEarned()), 0, [](Eng::Color32 p) { return p.r > 220 && p.g > 170 && p.b < 110; }),
        100)
        << "the gold amount";
    RVOfferWithMultiplierPanel* multiplied = panel->rvOfferPanel();
    EXPECT_GT(Share(*complete, Rect(multiplied->multiplierBar()->sectors()[2].rectTransform.Get()), kGold, 30), 0.4f)
        << "the x5 cell";
    EXPECT_GT(Share(*complete, Rect(multiplied->btnRV()), kGreen, 30), 0.4f);
    const float x = multiplied->multiplierBar()->x();
    EXPECT_EQ(multiplied->txtRVBottom()->text, std::to_string(RVOfferWithMultiplierPanel::MultipliedAmount(collected, x)));
    Eng::Object::Destroy(panel->sceneObject());
    Frame();
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty()) << ::testing::PrintToString(log.Messages(Eng::LogType::Error));
}

}  // namespace
