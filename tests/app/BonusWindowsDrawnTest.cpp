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
#include "game_framework/ui/bonus/BonusLevelRunButton.h"
#include "game_framework/ui/bonus/BonusLevelWindow.h"
#include "game_framework/ui/boosters/BoosterEarnButton.h"
#include "game_framework/ui/boosters/BoosterRunButton.h"
#include "game_framework/ui/boosters/EarnBoosterDialog.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The bonus-level offer, its run button and the boosters' HUD buttons and earn dialog, drawn in
// the game's window.
class BonusWindowsDrawnTest : public TestApp::GameWindowFixture {
protected:
    static Eng::Vector2 Centre(const Eng::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
    static Eng::Rect Rect(Eng::SceneObject* o) { return ScreenRect(o); }
    // Share of the rectangle's pixels (shrunk by 15 % each way) that pass the test.
    static float Share(const Eng::Texture2D& shot, const Eng::Rect& r, const std::function<bool(Eng::Color32)>& test) {
        const float inset = std::min(r.width, r.height) * 0.15f;
        const int all = Count(shot, r, inset, [](Eng::Color32) { return true; });
        return all ? static_cast<float>(Count(shot, r, inset, test)) / static_cast<float>(all) : 0.0f;
    }
    static std::function<bool(Eng::Color32)> Near(Eng::Color32 c, int tolerance = 30) {
        return [c, tolerance](Eng::Color32 p) {
            return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
        };
    }
    static bool White(Eng::Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
    }
    Eng::Di::Container& SceneContainer() {
        for (Eng::SceneObject* root : Eng::SceneManager::GetSceneByName("GameScene")->GetRootObjects())
            if (auto* context = root->GetComponentInChildren<Eng::Di::SceneContext>(true)) return *context->GetContainer();
        throw std::logic_error("no scene context");
    }
    template <class T>
    T* Place(const char* key) {
        Eng::SceneObject* made = Eng::Instantiate(Eng::Assets::LoadTemplate(key), Find("Canvas")->transform());
        // On the HUD: below the windows, as the scene would place it.
        made->transform()->SetSiblingIndex(Find("Windows")->transform()->GetSiblingIndex());
        SceneContainer().InjectSceneObject(*made);
        return made->GetComponent<T>();
    }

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
    Seconds(0.9);

    // The offer: the navy card, its white caption, the splash and the green play button.
    auto offer = Shot("bonus-offer");
    ASSERT_TRUE(offer);
    EXPECT_GT(Share(*offer, Rect(Find("Hint")), Near(kNavy)), 0.3f) << "the card behind the hint";
    EXPECT_GT(Count(*offer, Rect(Find("Caption")), 0, White), 400) << "Bonus level!";
    EXPECT_LT(Share(*offer, Rect(Find("Splash")), Near(kNavy)), 0.5f) << "the splash covers the card";
    EXPECT_GT(Share(*offer, Rect(Find("Play")), Near(kGreen)), 0.4f);
    EXPECT_GT(Count(*offer, Rect(Find("Play")), 0, White), 150) << "Play";

    // Declined with the close button: the dialog goes, the run button grows in on the HUD.
    auto* controller = SceneContainer().Resolve<BonusLevelsController>();
    auto* run = Place<BonusLevelRunButton>("ui/BonusLevelRunButton");
    controller->bonusLevelRunButton = run;
    controller->ProcessButton();
    ClickAt(Centre(Rect(TestSupport::AllInScenes<BonusLevelWindow>().at(0)->btnClose()->sceneObject())));
    Seconds(1.2);
    EXPECT_TRUE(TestSupport::AllInScenes<BonusLevelWindow>().empty());
    auto hud = Shot("bonus-run-button");
    const Eng::Rect disc = Rect(run->sceneObject());
    EXPECT_GT(
        Share(*hud, Eng::Rect(disc.x, disc.y + disc.height * 0.4f, disc.width * 0.12f, disc.height * 0.2f), Near(kNavy)),
        0.5f)
        << "the disc's rim";
    EXPECT_LT(Share(*hud, Rect(run->icon()->sceneObject()), Near(kNavy)), 0.5f) << "the icon on it";

    // The booster buttons with their amounts, and the earn dialog the earn button opens.
    auto* earn = Place<BoosterEarnButton>("bonustest/ui/BoosterEarnButton");
    auto* spend = Place<BoosterRunButton>("bonustest/ui/BoosterRunButton");
    Seconds(0.1);
    auto buttons = Shot("booster-buttons");
    EXPECT_GT(Share(*buttons, Rect(earn->sceneObject()), Near(kOrange)), 0.3f);
    EXPECT_GT(Count(*buttons, Rect(earn->txtAmount()->sceneObject()), 0, White), 60) << "x2";
    EXPECT_GT(Count(*buttons, Rect(spend->txtAmount()->sceneObject()), 0, White), 60) << "x2";
    ClickAt(Centre(Rect(earn->sceneObject())));
    Seconds(0.9);
    auto dialog = Shot("booster-earn");
    auto* earnDialog = TestSupport::AllInScenes<EarnBoosterDialog>().at(0);
    EXPECT_GT(Count(*dialog, Rect(earnDialog->txtCaption()->sceneObject()), 0, White), 300) << "Speed";
    EXPECT_GT(Count(*dialog, Rect(earnDialog->txtDescription()->sceneObject()), 0,
                    [](Eng::Color32 p) { return p.b > 200 && p.r > 180; }),
              200)
        << "the description";
    EXPECT_GT(Count(*dialog, Rect(earnDialog->txtAmount()->sceneObject()), 0,
                    [](Eng::Color32 p) { return p.r > 220 && p.g > 170 && p.b < 120; }),
              150)
        << "x3 in gold";
    EXPECT_GT(Share(*dialog, Rect(Find("Video")), Near(kOrange)), 0.4f) << "watch video";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).size() <= 2u) << "only the missing booster runners";
}

}  // namespace
