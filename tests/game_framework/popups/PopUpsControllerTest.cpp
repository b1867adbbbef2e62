/*
 * Checks how the pop-up controller picks a blueprint by class and id, places the new pop-up under
 * the world or UI container, and takes it back into a pool for its class. The fixture writes the
 * blueprint assets, lists them in the settings and binds both containers; only then may
 * Controller() build the controller, which registers the blueprints as it is made. The later tests
 * run frames to follow the fly-up and sleeping-letter animations, the first of which returns its
 * pop-up to the pool when it ends.
 */
#include "game_framework/popups/PopUpsController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;

namespace {

// Text pop-ups that say which blueprint they came from; the two containers on an overlay canvas.
class PopUpsControllerTest : public DataTest::EngineAssetsFixture {
protected:
    PopUpsControllerTest() {
        Write("resources/Settings/GameCoreSettings", "{}");
        Text("popups/Plain", "", false, "plain");
        Text("popups/NoMoney", "NoMoney", true, "no money");
        Text("popups/Max", "Max", false, "max");
        Text("popups/PlainAgain", "", false, "plain again");
        Write("popups/Zzz", R"({"objects": [{"name": "Zzz", "components": [{"type": "RectTransform"},
            {"type": "ZzzPopUpView", "fields": {"_zzzs": [{"ref": "Zzz/Z1"}, {"ref": "Zzz/Z2"}, {"ref": "Zzz/Z3"}]}}],
          "children": [{"name": "Z1", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                       {"name": "Z2", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                       {"name": "Z3", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        // The order matters: Plain and PlainAgain share a class and an id, and the first one
        // listed is kept. That is why a spawn without an id says "plain", and why each new
        // controller logs one duplicate error.
        GameCoreSettings::def().popUps.blueprints = {Eng::AssetRef("popups/Plain"), Eng::AssetRef("popups/NoMoney"),
                                                     Eng::AssetRef("popups/Max"), Eng::AssetRef("popups/PlainAgain"),
                                                     Eng::AssetRef("popups/Zzz")};
        // The canvas stays dormant until Wake() below, so its children and components are all
        // attached and bound before it becomes active.
        Eng::SceneObject* canvas = Eng::SceneObject::CreateDormant("Canvas");
        canvas->AddComponent<Eng::RectTransform>();
        canvas->AddComponent<Eng::Canvas>();
        Eng::SceneObject* world = Eng::SceneObject::Create("World", canvas->transform());
        world->AddComponent<Eng::RectTransform>();
        Eng::SceneObject* ui = Eng::SceneObject::Create("UI", canvas->transform());
        ui->AddComponent<Eng::RectTransform>();
        container.Bind<PopUpContainerForWorld>().FromInstance(world->AddComponent<PopUpContainerForWorld>());
        container.Bind<PopUpContainerForUI>().FromInstance(ui->AddComponent<PopUpContainerForUI>());
        canvas->Wake();
    }
    // Builds the asset by joining strings without escaping, so the id and the text must not
    // contain quotes or backslashes.
    void Text(const std::string& key, const std::string& id, bool enableId, const std::string& says) {
        Write(key, R"({"objects": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "TextPopUpView", "fields": {"_id": ")" +
                       id + R"(", "_enableId": )" + (enableId ? "true" : "false") +
                       R"(, "_text": {"ref": "Text"}}},
            {"type": "Text", "fields": {"text": ")" +
                       says + R"("}}]}]})");
    }
    // Made on first use, so a test can open a log capture before the blueprints are registered and
    // the duplicate error is logged. Later calls return the same controller.
    PopUpsController& Controller() {
        if (!_controller) _controller = container.Instantiate<PopUpsController>();
        return *_controller;
    }
    // Gives "none" for a null pop-up, so a failed spawn shows up as a mismatch and not as a crash.
    static std::string Says(TextPopUpView* popUp) { return popUp ? popUp->text()->text : "none"; }

    Eng::Di::Container container;
    TestSupport::FrameDriver frames{0.05};

private:
    PopUpsController* _controller = nullptr;
};

TEST_F(PopUpsControllerTest, ABlueprintOfAClassAndIdAlreadyRegisteredIsSkipped) {
    Eng::LogCapture log;
    Controller();
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"PopUp prefab type duplicate."});
    EXPECT_EQ(Says(Controller().SpawnForUI<TextPopUpView>()), "plain");
}

TEST_F(PopUpsControllerTest, TheIdChoosesThePopUp) {
    Eng::LogCapture quiet;
    struct Case {
        const char* id;
        const char* says;
    };
    // No id never takes a pop-up chosen only by id; an id takes its pop-up whatever its switch.
    for (const Case& c : std::vector<Case>{{"", "plain"}, {"NoMoney", "no money"}, {"Max", "max"}}) {
        SCOPED_TRACE(c.id);
        TextPopUpView* popUp = Controller().SpawnForWorld<TextPopUpView>(c.id);
        EXPECT_EQ(Says(popUp), c.says);
        EXPECT_TRUE(popUp->sceneObject()->activeSelf());
        EXPECT_EQ(popUp->transform()->parent()->name(), "World");
    }
    EXPECT_EQ(Controller().SpawnForUI<TextPopUpView>("Max")->transform()->parent()->name(), "UI");
}

TEST_F(PopUpsControllerTest, AnIdNoBlueprintHasGivesNoneWithAnError) {
    Eng::LogCapture quiet;
    // Builds the controller while only the first capture is open, so its duplicate error is not in
    // the log checked below.
    Controller();
    Eng::LogCapture log;
    EXPECT_EQ(Controller().SpawnForUI<TextPopUpView>("Sale"), nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"PopUp prefab of type TextPopUpView with id \"Sale\" not found."});
    log.Clear();
    // A class with no blueprints at all gives null without a message; only an unknown id of a
    // registered class is an error.
    EXPECT_EQ(Controller().SpawnForUI<ImagePopUpView>(), nullptr) << "a class without blueprints";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PopUpsControllerTest, PoolsGiveBackTheEarliestReturnedFirst) {
    Eng::LogCapture quiet;
    PopUpsController& c = Controller();
    TextPopUpView* a = c.SpawnForUI<TextPopUpView>();
    TextPopUpView* b = c.SpawnForUI<TextPopUpView>();
    EXPECT_NE(a, b);
    // Returned in the opposite order to spawning, so the checks below can tell a first-in,
    // first-out pool from one that hands back the latest.
    b->Despawn();
    a->Despawn();
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(c.PoolSize(typeid(TextPopUpView)), 2u);
    EXPECT_EQ(c.SpawnForUI<TextPopUpView>(), b);
    EXPECT_EQ(c.SpawnForUI<TextPopUpView>(), a);
    EXPECT_NE(c.SpawnForUI<TextPopUpView>(), a) << "an empty pool makes a new one";
}

TEST_F(PopUpsControllerTest, APopUpIsPooledOnceHoweverItIsReturned) {
    Eng::LogCapture quiet;
    PopUpsController& c = Controller();
    TextPopUpView* popUp = c.SpawnForUI<TextPopUpView>("NoMoney");
    // A link is only an address to compare, so any object can act as the owner.
    int owner = 0;
    popUp->SetLink(&owner);
    EXPECT_TRUE(popUp->HasLink(&owner));
    c.DespawnByLink(&owner);
    EXPECT_TRUE(c.active().empty());
    popUp->Despawn();  // completes after it was returned by link
    c.Despawn(popUp);
    // Three returns have left one entry. A second entry would let two later spawns share the same
    // pop-up.
    EXPECT_EQ(c.PoolSize(typeid(TextPopUpView)), 1u);
    // No pop-up was linked to this address, so the call must simply do nothing.
    c.DespawnByLink(&quiet);  // nothing carries it
}

TEST_F(PopUpsControllerTest, ASecondFlyUpKillsTheFirstAndStartsOverFromWhereItIs) {
    Eng::LogCapture quiet;
    TextPopUpView* popUp = Controller().SpawnForUI<TextPopUpView>();
    auto* rect = popUp->rectTransform();
    int completions = 0;
    popUp->onComplete.On([&] { ++completions; });
    popUp->FlyUpAnimation(100);
    frames.Seconds(0.5);
    // The height in mid-flight is where the second flight has to start; going back to the original
    // position would make the pop-up jump.
    const float risen = rect->anchoredPosition().y;
    EXPECT_GT(risen, 0.0f);
    popUp->FlyUpAnimation(100);
    frames.Seconds(0.75);
    EXPECT_NEAR(rect->anchoredPosition().y, risen + 100, 1e-3f);
    // The second flight ends between 0.75 and 1.1 seconds after its start. The first began 0.5
    // seconds earlier, so by now it would have completed had it not been killed.
    EXPECT_EQ(completions, 0) << "the first flight never ends";
    frames.Seconds(0.35);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(popUp->group()->alpha, 0.0f);
    // The end of the flight despawns the pop-up by itself; the test never calls Despawn().
    EXPECT_FALSE(popUp->sceneObject()->activeSelf()) << "back in its pool";
}

TEST_F(PopUpsControllerTest, SleepingLettersLightUpInTurnAndFadeOutTogether) {
    Eng::LogCapture quiet;
    ZzzPopUpView* zzz = Controller().SpawnForUI<ZzzPopUpView>();
    // The letters come in child order, Z1 to Z3, which is also the order they light up in and the
    // order of each expected row.
    std::vector<Eng::Text*> letters = zzz->sceneObject()->GetComponentsInChildren<Eng::Text>();
    ASSERT_EQ(letters.size(), 3u);
    zzz->Play();
    auto alphas = [&] {
        std::vector<float> a;
        for (Eng::Text* t : letters) a.push_back(t->color.a);
        return a;
    };
    struct Moment {
        double at;
        std::vector<float> alphas;
    };
    // Letter i fades in from 0.25 + 0.4 i over 0.5 s; all fade out from 1.7 s to 2.0 s; the loop
    // starts over at 2.0 s. -1: a letter on its way.
    const std::vector<Moment> moments = {
        {0.25, {0, 0, 0}}, {0.65, {-1, 0, 0}},   {0.75, {1, -1, 0}},      {1.05, {1, -1, 0}}, {1.15, {1, 1, -1}},
        {1.7, {1, 1, 1}},  {1.85, {-1, -1, -1}}, {2.0 - 1e-3, {0, 0, 0}}, {2.25, {0, 0, 0}},  {2.75, {1, -1, 0}},
    };
    double now = 0;
    for (const Moment& m : moments) {
        // The moments are absolute times, so only the difference is run: from 0.65 to 0.75 that is
        // 0.1 seconds.
        frames.Run(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        const std::vector<float> seen = alphas();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // A moving letter only has to be strictly between 0 and 1. At 1.05 s the second
            // letter, fading from 0.65 to 1.15, is still on its way, while the third is just
            // starting and must be near 0.
            if (m.alphas[i] < 0) EXPECT_TRUE(seen[i] > 0.0f && seen[i] < 1.0f) << "letter " << i << ": " << seen[i];
            else EXPECT_NEAR(seen[i], m.alphas[i], 0.02f) << "letter " << i;
        }
    }
}

}  // namespace
