#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/controllers/scene/BoostersController.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/bonus/BasicBonusLevelWindow.h"
#include "game_framework/ui/bonus/BonusLevelRunButton.h"
#include "game_framework/ui/bonus/BonusLevelWindow.h"
#include "game_framework/ui/boosters/BoosterEarnButton.h"
#include "game_framework/ui/boosters/BoosterRunButton.h"
#include "game_framework/ui/boosters/EarnBoosterDialog.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The bonus-level offer, its run button and the boosters' HUD buttons and earn dialog, drawn in
// the game's window.
class BonusWindowsDrawnTest : public TestApp::GameWindowFixture {
protected:
    // The cards and buttons are sampled inside 15 % of their edges, within 30 of their colour.
    static constexpr float kInset = 0.15f;
    static constexpr int kTolerance = 30;
    // On the HUD: below the windows, as the scene would place it.
    template <class T>
    T* PlaceOnHud(const char* key) {
        T* made = Place<T>(key, "Canvas");
        made->transform()->SetSiblingIndex(Find("Windows")->transform()->GetSiblingIndex());
        return made;
    }

    // The pale blue of the descriptions and the no-thanks captions.
    static bool Light(Eng::Color32 p) { return p.b > 200 && p.r > 180; }

    static constexpr Eng::Color32 kNavy{31, 51, 102, 255};
    static constexpr Eng::Color32 kGreen{61, 191, 89, 255};
    static constexpr Eng::Color32 kOrange{245, 158, 26, 255};
};

TEST_F(BonusWindowsDrawnTest, TheBonusOfferItsRunButtonAndTheBoosterDialogAreDrawn) {
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Assets::Mount("bonustest",
                       TestSupport::AssetsRoot().parent_path() / "tests" / "game_content" / "bonus" / "assets");
    GameCoreSettings& settings = GameCoreSettings::def();
    settings.bonusLevels.enable.SetRuntimeValue(true);
    settings.bonusLevels.collection = std::make_shared<SimpleStoryLevelsCollection>(
        std::vector<Eng::AssetRef>{Eng::AssetRef("bonustest/levels/Bonus01")});
    settings.boosters.enable.SetRuntimeValue(true);
    settings.boosters.dataConfigs = {Eng::Assets::Load<BoosterDataConfig>("bonustest/data/Boosters/Speed")};
    LevelManager::instance().levelNumSaveProperty()->value(9);
    Level* before = LevelManager::instance().level();
    before->Restart();
    ASSERT_TRUE(FramesUntil([&] { return LevelManager::instance().level() != before && LevelReady(); }));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Seconds(1.4);

    // The offer: the navy card, its white caption, the splash and the green play button, which the
    // dialog's offer panel pops in (without playThroughRV neither the video nor no thanks).
    auto offer = Shot("bonus-offer");
    ASSERT_TRUE(offer);
    EXPECT_GT(Share(*offer, ScreenRect("Hint"), Near(kNavy, kTolerance), kInset), 0.3f) << "the card behind the hint";
    EXPECT_GT(Count(*offer, ScreenRect("Caption"), 0, White), 400) << "Bonus level!";
    EXPECT_LT(Share(*offer, ScreenRect("Splash"), Near(kNavy, kTolerance), kInset), 0.5f) << "the splash covers the card";
    EXPECT_GT(Share(*offer, ScreenRect("Play"), Near(kGreen, kTolerance), kInset), 0.4f);
    EXPECT_GT(Count(*offer, ScreenRect("Play"), 0, White), 150) << "Play";
    auto* bonusDialog = dynamic_cast<BasicBonusLevelWindow*>(TestSupport::AllInScenes<BonusLevelWindow>().at(0));
    ASSERT_NE(bonusDialog, nullptr);
    auto* bonusOffer = dynamic_cast<RVOfferPanel*>(bonusDialog->rvOfferPanel());
    ASSERT_NE(bonusOffer, nullptr) << "the template's offer panel";
    EXPECT_GE(bonusOffer->btnContinue()->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(bonusOffer->btnRV()->sceneObject()->activeSelf());
    EXPECT_LT(Count(*offer, ScreenRect(bonusOffer->btnNoThanks()->sceneObject()), 0, Light), 20) << "no no thanks";

    // Declined with the close button: the dialog goes, the run button grows in on the HUD.
    auto* controller = SceneContainer()->Resolve<BonusLevelsController>();
    auto* run = PlaceOnHud<BonusLevelRunButton>("ui/BonusLevelRunButton");
    controller->bonusLevelRunButton = run;
    controller->ProcessButton();
    ClickAt(Centre(ScreenRect(TestSupport::AllInScenes<BonusLevelWindow>().at(0)->btnClose()->sceneObject())));
    Seconds(1.2);
    EXPECT_TRUE(TestSupport::AllInScenes<BonusLevelWindow>().empty());
    auto hud = Shot("bonus-run-button");
    const Eng::Rect disc = ScreenRect(run->sceneObject());
    EXPECT_GT(Share(*hud, Eng::Rect(disc.x, disc.y + disc.height * 0.4f, disc.width * 0.12f, disc.height * 0.2f),
                    Near(kNavy, kTolerance), kInset),
              0.5f)
        << "the disc's rim";
    EXPECT_LT(Share(*hud, ScreenRect(run->icon()->sceneObject()), Near(kNavy, kTolerance), kInset), 0.5f)
        << "the icon on it";

    // The booster buttons with their amounts, and the earn dialog the earn button opens.
    auto* earn = PlaceOnHud<BoosterEarnButton>("bonustest/ui/BoosterEarnButton");
    auto* spend = PlaceOnHud<BoosterRunButton>("bonustest/ui/BoosterRunButton");
    Seconds(0.1);
    auto buttons = Shot("booster-buttons");
    EXPECT_GT(Share(*buttons, ScreenRect(earn->sceneObject()), Near(kOrange, kTolerance), kInset), 0.3f);
    EXPECT_GT(Count(*buttons, ScreenRect(earn->txtAmount()->sceneObject()), 0, White), 60) << "x2";
    EXPECT_GT(Count(*buttons, ScreenRect(spend->txtAmount()->sceneObject()), 0, White), 60) << "x2";
    ClickAt(Centre(ScreenRect(earn->sceneObject())));
    Seconds(1.4);
    auto dialog = Shot("booster-earn");
    auto* earnDialog = TestSupport::AllInScenes<EarnBoosterDialog>().at(0);
    EXPECT_GT(Count(*dialog, ScreenRect(earnDialog->txtCaption()->sceneObject()), 0, White), 300) << "Speed";
    EXPECT_GT(Count(*dialog, ScreenRect(earnDialog->txtDescription()->sceneObject()), 0, Light), 200) << "the description";
    EXPECT_GT(Count(*dialog, ScreenRect(earnDialog->txtAmount()->sceneObject()), 0,
                    [](Eng::Color32 p) { return p.r > 220 && p.g > 170 && p.b < 120; }),
              150)
        << "x3 in gold";
    EXPECT_GT(Share(*dialog, ScreenRect("Video"), Near(kOrange, kTolerance), kInset), 0.4f) << "watch video";
    // The offer panel pops no thanks in right after the video, without the offers' delay.
    auto* earnOffer = dynamic_cast<RVOfferPanel*>(earnDialog->rvOfferPanel());
    ASSERT_NE(earnOffer, nullptr) << "the template's offer panel";
    EXPECT_GT(Count(*dialog, ScreenRect(earnOffer->btnNoThanks()->sceneObject()), 0, Light), 100) << "No thanks";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).size() <= 2u) << "only the missing booster runners";
}

}  // namespace
