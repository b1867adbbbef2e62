/*
 * Tests the info window on a real canvas with simulated taps: when it may be closed, and which of
 * its command buttons it offers. A JSON template supplies the window, its backdrop, the version
 * text and two buttons; injection then fills in the text and decides which buttons are active.
 * Taps go through the event system, so the position and overlap of the children matter. The
 * window's progress is read from the journal of the dialogs fixture, and the commands it runs from
 * the list kept by the fake commands.
 */
#include "game_framework/ui/windows/GameInfoWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/services/AppInfo.h"
#include "tests/game_framework/ui/DialogTestSupport.h"

namespace {

using namespace OrvikCore::Game;

// Plays both commands and records each call in order. The two OpenPrivacy overloads leave the same
// mark, so the tests don't depend on which one the window uses; a callback passed in is dropped
// without being called.
class Commands : public IPrivacyPolicyCommand, public IDataSettingsCommand {
public:
    bool available = true;
    std::vector<std::string> opened;
    void OpenPrivacy() override { opened.push_back("privacy"); }
    void OpenPrivacy(std::function<void()>) override { opened.push_back("privacy"); }
    bool IsDataSettingsAvailable() override { return available; }
    void OpenDataSettings() override { opened.push_back("data settings"); }
};

// The window spans the canvas; the backdrop fills it, the version text sits in the middle and the
// two buttons below it.
class GameInfoWindowTest : public UITest::DialogsFixture {
protected:
    // The order of the children is part of the contract with the tests, which reach them by index:
    // 0 backdrop, 1 version, 2 privacy, 3 data settings.
    GameInfoWindowTest() {
        Write("ui/GameInfo", R"({"objects": [{"name": "GameInfo", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "CanvasGroup"},
            {"type": "GameInfoWindow", "fields": {"_overlay": {"ref": "GameInfo/Overlay"},
              "_txtAppVersion": {"ref": "GameInfo/Version"}, "_btnPrivacyPolicy": {"ref": "GameInfo/Privacy"},
              "_btnDataSettings": {"ref": "GameInfo/Data"}}}],
            "children": [
              {"name": "Overlay", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "Image", "fields": {"color": [0, 0, 0, 0.7]}}]},
              {"name": "Version", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [400, 80]}}, {"type": "Text"}]},
              {"name": "Privacy", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [0, -200], "sizeDelta": [400, 100]}},
                {"type": "Image"}, {"type": "Button"}]},
              {"name": "Data", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [0, -350], "sizeDelta": [400, 100]}},
                {"type": "Image"}, {"type": "Button"}]}]}]})");
        // Set before a window is injected, because the text is expected to hold the version right
        // after injection.
        Eng::AppInfo::SetVersion("1.4.2");
    }
    // Injects from the fixture's container, where neither command is bound, so a window made here
    // has both buttons hidden.
    GameInfoWindow* Make() {
        auto* made = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/GameInfo"), canvas->transform());
        auto* window = made->GetComponent<GameInfoWindow>();
        container.Inject(*window);
        return window;
    }
    Eng::SceneObject* Child(GameInfoWindow* w, int i) { return w->transform()->GetChild(i)->sceneObject(); }
    // The position can serve as a screen point because the canvas spans the screen. The version
    // text, for one, lies at the middle, (500, 1000).
    static Eng::Vector2 At(Eng::SceneObject* o) {
        const Eng::Vector3 p = o->transform()->position();
        return {p.x, p.y};
    }
    Commands commands;
};

TEST_F(GameInfoWindowTest, ClosesOnlyOnAPrimaryClickOnItsBackdropOnceFullyShown) {
    GameInfoWindow* window = Make();
    // The window destroys itself after hiding, so its end is checked through this reference and
    // not through the raw pointer, which would dangle by then.
    Eng::Ref<GameInfoWindow> alive(window);
    EXPECT_FLOAT_EQ(window->canvasGroup()->alpha, 0.0f);
    window->Show();
    // The repeated call must change nothing: the journal holds a single "show start".
    window->Show();
    EXPECT_EQ(journal, std::vector<std::string>{"show start"});
    const Eng::Vector2 backdrop{100, 1900};  // a corner: nothing else is there

    frames.Seconds(0.25);
    EXPECT_LT(window->canvasGroup()->alpha, 1.0f);
    // This tap comes 0.25 s into the fade-in and must be dropped, not kept for later: at 0.55 s
    // the journal ends with "show complete" and has no "hide start".
    Tap(backdrop);
    frames.Seconds(0.3);
    EXPECT_EQ(journal, (std::vector<std::string>{"show start", "show complete"})) << "a tap during the fade-in";

    // The text lies in front of the full-size backdrop and takes the hit, so a click counts as a
    // backdrop click by the object hit, not by the area.
    Tap(At(Child(window, 1)));
    EXPECT_TRUE(window->shown) << "a tap on the version text";

    // The event is handed to the window directly, with the backdrop as its target, so that the
    // button is the one thing left that can make the window refuse it.
    Eng::PointerEventData secondary;
    secondary.button = Eng::InputButton::Right;
    secondary.pointerCurrentRaycast.sceneObject = Child(window, 0);
    window->OnPointerClick(secondary);
    EXPECT_TRUE(window->shown) << "another button than the primary one";

    Tap(backdrop);
    // The flag falls within the click, while the object lives on until its fade-out has ended.
    EXPECT_FALSE(window->shown);
    EXPECT_EQ(journal.back(), "hide start");
    frames.Seconds(0.55);
    EXPECT_EQ(journal.back(), "hide complete");
    EXPECT_FALSE(alive) << "destroyed once hidden";
}

TEST_F(GameInfoWindowTest, ShowsTheVersionAndOnlyTheButtonsWhoseCommandsCanRun) {
    struct Case {
        const char* name;
        bool privacyBound, dataBound, dataAvailable;
        bool privacyShown, dataShown;
    };
    // The third row separates a command that is missing from one that is bound but reports itself
    // unavailable: both hide the data button, and the privacy button stays.
    for (const Case& c : {Case{"no commands", false, false, false, false, false},
                          Case{"both, data settings available", true, true, true, true, true},
                          Case{"both, data settings unavailable", true, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // A child container per case: it finds everything else in the fixture's container, and its
        // command bindings end with the pass, so they can't leak into the next case.
        Eng::Di::Container scope(&container);
        if (c.privacyBound)
            scope.Bind<IPrivacyPolicyCommand>().FromInstance(static_cast<IPrivacyPolicyCommand*>(&commands));
        if (c.dataBound) scope.Bind<IDataSettingsCommand>().FromInstance(static_cast<IDataSettingsCommand*>(&commands));
        commands.available = c.dataAvailable;
        commands.opened.clear();
        auto* window =
            Eng::Instantiate(Eng::Assets::LoadTemplate("ui/GameInfo"), canvas->transform())->GetComponent<GameInfoWindow>();
        // The buttons are settled by the injection, before Show, so availability has to be set
        // earlier than this.
        scope.Inject(*window);
        EXPECT_EQ(Child(window, 1)->GetComponent<Eng::Text>()->text, "1.4.2");
        EXPECT_EQ(Child(window, 2)->activeSelf(), c.privacyShown);
        EXPECT_EQ(Child(window, 3)->activeSelf(), c.dataShown);
        window->Show();
        // Long enough for the fade-in to end, which the test above sees complete by 0.55 s.
        frames.Seconds(0.6);
        // Both spots are tapped even where a button is hidden. Such a tap can reach the backdrop
        // and start the hide, but the window outlives the second tap because it still has to fade
        // out.
        Tap(At(Child(window, 2)));
        Tap(At(Child(window, 3)));
        std::vector<std::string> opened;
        if (c.privacyShown) opened.push_back("privacy");
        if (c.dataShown) opened.push_back("data settings");
        EXPECT_EQ(commands.opened, opened);
        // Removed before the next pass, where a leftover window at the same place could catch the
        // taps.
        Eng::Object::Destroy(window->sceneObject());
        frames(1);
    }
}

}  // namespace
