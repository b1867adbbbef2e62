/*
 * Exercises user settings end to end: the switches in a dialog and a sliding view, the controller
 * that reacts to them, the save file and the haptic service. A tap flips a switch, the flip is
 * announced on the hub, and the value reaches the save store, from which later dialogs and scenes
 * start. The fixture splits lifetimes accordingly: saved values and haptics sit in the project
 * container, while each scene gets a child container with its own controller. The templates must
 * be written before anything is opened or placed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Haptics.h"
#include "engine/services/SaveStore.h"
#include "game_framework/controllers/scene/UserSettingsController.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/settings/ButtonRunUserSettings.h"
#include "game_framework/ui/settings/UserSettingsDialog.h"
#include "game_framework/ui/settings/UserSettingsView.h"
#include "signals_toolkit/haptic/HapticService.h"
#include "tests/game_framework/ui/DialogTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikCore::Game;

// Adds nothing to its base; it gives the test a component to attach to an object and bind as the
// level facade.
class SettingsLevelFacade : public OCLevelFacade {};

// One switch of a settings template, at (x, y) in its panel.
std::string Switch(const std::string& path, const char* name, int x, int y) {
    // The path and name together form the reference to the switch's own image:
    // "UserSettings/Panel" and "Music" give "UserSettings/Panel/Music". The path must therefore
    // match where the caller nests the result.
    return R"({"name": ")" + std::string(name) + R"(", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) +
           R"(], "sizeDelta": [160, 80]}},
        {"type": "Image"}, {"type": "Button"},
        {"type": "SwitchButton", "fields": {"image": {"ref": ")" +
           path + "/" + name + R"("},
          "spriteStateOn": "ui/SwitchOn", "spriteStateOff": "ui/SwitchOff"}}]})";
}

// The settings services of a scene over a save file: the saved switches, the haptic service and
// the controller; the settings dialog's template under "UserSettings", the settings button and a
// settings view in the canvas.
class UserSettingsTest : public UITest::DialogsFixture {
protected:
    UserSettingsTest() {
        // The dialog's version label is later compared with this exact text.
        Eng::AppInfo::SetVersion("2.0.7");
        auto& offered = Settings().userSettings;
        // All three switches are offered by default; a test that withdraws one has to build a new
        // scene afterwards.
        offered.availableMusic.SetRuntimeValue(true);
        offered.availableSounds.SetRuntimeValue(true);
        offered.availableHaptic.SetRuntimeValue(true);
        WriteDialog(true);
        // The three properties share one store, so they end up in the same save file under
        // different keys.
        container.Bind<MusicEnabledSaveProperty>().FromInstance(container.Instantiate<MusicEnabledSaveProperty>(store));
        container.Bind<SoundsEnabledSaveProperty>().FromInstance(container.Instantiate<SoundsEnabledSaveProperty>(store));
        container.Bind<HapticEnabledSaveProperty>().FromInstance(container.Instantiate<HapticEnabledSaveProperty>(store));
        // The casts give the pointers the interface types they are bound under; the objects
        // themselves stay members of the fixture.
        container.Bind<IHapticService>().FromInstance(static_cast<IHapticService*>(&haptic));
        container.Bind<Eng::IHaptics>().FromInstance(static_cast<Eng::IHaptics*>(&haptics));
        // The service is a member and not made by the container, so it is injected by hand, once
        // the bindings above exist.
        container.Inject(haptic);
        Write("ui/SettingsButton", R"({"objects": [{"name": "SettingsButton", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 850], "sizeDelta": [120, 120]}},
            {"type": "Image"}, {"type": "Button"},
            {"type": "ButtonRunUserSettings", "fields": {"_btn": {"ref": "SettingsButton"}, "_activeAtStart": true}}]}]})");
        Write("ui/SettingsView", R"({"objects": [{"name": "SettingsView", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "UserSettingsView", "fields": {"_content": {"ref": "SettingsView/Content"},
              "_switchButtonMusic": {"ref": "SettingsView/Content/Music"},
              "_switchButtonSounds": {"ref": "SettingsView/Content/Sounds"},
              "_switchButtonHaptic": {"ref": "SettingsView/Content/Haptic"}}}],
            "children": [{"name": "Content", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "sizeDelta": [0, 300]}},
                {"type": "VerticalLayoutGroup"}],
              "children": [)" + Switch("SettingsView/Content", "Music", 0, 0) +
                                     "," + Switch("SettingsView/Content", "Sounds", 0, 0) + "," +
                                     Switch("SettingsView/Content", "Haptic", 0, 0) + "]}]}]}");
        // Comes last because the controller it creates draws on the project bindings made above.
        NewScene();
    }

    // Writes the dialog's template with or without hiding on a close click and lists it again
    // under its id. Tests may call it repeatedly; dialogs opened afterwards use the latest
    // version.
    void WriteDialog(bool hideOnClose) {
        // Drops the template loaded earlier, which would otherwise be reused in place of the
        // rewritten file.
        Eng::Assets::Unload("ui/UserSettings");
        Write("ui/UserSettings", R"({"objects": [{"name": "UserSettings", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "UserSettingsDialog", "fields": {"_hideOnCloseClick": )" +
                                     std::string(hideOnClose ? "true" : "false") + R"(, "_ignoreTimeScale": true,
              "_overlay": {"ref": "UserSettings/Overlay"}, "_dialog": {"ref": "UserSettings/Panel"},
              "_btnClose": {"ref": "UserSettings/Panel/Close"}, "_txtAppVersion": {"ref": "UserSettings/Panel/Version"},
              "_btnPrivacyPolicy": {"ref": "UserSettings/Panel/Privacy"},
              "_switchButtonMusic": {"ref": "UserSettings/Panel/Music"},
              "_switchButtonSounds": {"ref": "UserSettings/Panel/Sounds"},
              "_switchButtonHaptic": {"ref": "UserSettings/Panel/Haptic"}}}],
            "children": [
              {"name": "Overlay", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]},
              {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [700, 900]}},
                                               {"type": "CanvasGroup"}],
               "children": [)" + Switch("UserSettings/Panel", "Music", 0, 200) +
                                     "," + Switch("UserSettings/Panel", "Sounds", 0, 0) + "," +
                                     Switch("UserSettings/Panel", "Haptic", 0, -200) + R"(,
                 {"name": "Close", "components": [
                   {"type": "RectTransform", "fields": {"anchoredPosition": [300, 400], "sizeDelta": [80, 80]}},
                   {"type": "Image"}, {"type": "Button"}]},
                 {"name": "Privacy", "components": [
                   {"type": "RectTransform", "fields": {"anchoredPosition": [0, 330]}}, {"type": "Image"}, {"type": "Button"}]},
                 {"name": "Version", "components": [
                   {"type": "RectTransform", "fields": {"anchoredPosition": [0, -380]}}, {"type": "Text"}]}]}]}]})");
        // A fresh reference: a used one keeps the template it loaded.
        auto& list = Settings().uiWindows.blueprintRefs;
        // The old entry has to go, not just be followed by the new one, since a lookup by id takes
        // the first match.
        std::erase_if(list, [](const UIWindowRef& r) { return r.id == "UserSettings"; });
        list.push_back({"UserSettings", Eng::AssetRef("ui/UserSettings")});
    }

    // What a scene load rebuilds: the scene's controller; the saved values and the haptic service
    // are the project's and stay.
    void NewScene() {
        // The child container falls back on the project container for what it does not bind
        // itself. The new one is built before the assignment releases the previous one.
        sceneContainer = std::make_unique<Eng::Di::Container>(&container);
        facade = Eng::SceneObject::Create("Level")->AddComponent<SettingsLevelFacade>();
        // The facade is bound before the controller is instantiated, so it is there to be
        // injected.
        sceneContainer->Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(facade));
        controller = sceneContainer->Instantiate<UserSettingsController>();
    }
    // The value the save file holds for `key`, read afresh from the disk once the writes are done.
    bool Saved(const char* key) {
        // Waits for pending writes first, as the second store below reads the file and knows
        // nothing of the values held in memory. The fallback is true, so a false result proves
        // that false was really written, while true may also mean that the key is absent.
        store->Flush();
        return Eng::SaveStore(Eng::SaveStoreOptions{data.path()}).Load(key, true);
    }
    // Opens the dialog in the canvas and returns it once it has appeared. The callback writes to a
    // local by reference, so the frames that deliver the dialog have to run in here.
    UserSettingsDialog* OpenDialog() {
        UserSettingsDialog* made = nullptr;
        factory->Create<UserSettingsDialog>(
            "UserSettings", canvas->transform(), [&](UserSettingsDialog* d) { (made = d)->Show(); }, false);
        frames.Until([&] { return made != nullptr; });
        // Lets the pop-up finish, so a tap that follows finds the controls at their final places.
        frames.Seconds(0.6);
        return made;
    }
    // Puts an instance of a template in the canvas and injects the wanted component from the
    // scene's container, which reaches both the scene's controller and the project's services.
    template <class T>
    T* Place(const char* key) {
        auto* made = Eng::Instantiate(Eng::Assets::LoadTemplate(key), canvas->transform())->GetComponent<T>();
        sceneContainer->Inject(*made);
        return made;
    }
    void TapOn(Eng::Component* c) {
        // The object's position serves as the tap point, with z dropped.
        const Eng::Vector3 p = c->transform()->position();
        Tap({p.x, p.y});
    }
    // Reads the sprites actually displayed, in the fixed order music, sounds, haptic, so a single
    // comparison covers all three switches.
    static std::vector<std::string> Pictures(SwitchButton* music, SwitchButton* sounds, SwitchButton* haptic) {
        std::vector<std::string> out;
        for (SwitchButton* s : {music, sounds, haptic}) out.push_back(s->image->sprite);
        return out;
    }
    static std::vector<std::string> Pictures(UserSettingsDialog* d) {
        return Pictures(d->switchButtonMusic(), d->switchButtonSounds(), d->switchButtonHaptic());
    }

    TestSupport::TempDir data;
    // Declared after the temporary directory because its initializer uses that path; it is also
    // released before the directory goes.
    std::shared_ptr<Eng::SaveStore> store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
    Eng::HapticsStandIn haptics;
    OrvikCore::Tools::Haptic::HapticService haptic;
    std::unique_ptr<Eng::Di::Container> sceneContainer;
    SettingsLevelFacade* facade = nullptr;
    UserSettingsController* controller = nullptr;
    const std::vector<std::string> allOn{"ui/SwitchOn", "ui/SwitchOn", "ui/SwitchOn"};
};

TEST_F(UserSettingsTest, EveryClickOnTheSettingsButtonOpensADialogShowingTheSavedSwitches) {
    auto* button = Place<ButtonRunUserSettings>("ui/SettingsButton");
    TapOn(button);
    // The second tap comes before any frame is run for the first dialog, so both creations are
    // pending together and neither may swallow the other.
    TapOn(button);
    std::vector<UserSettingsDialog*> dialogs;
    // Until stops as soon as both dialogs exist. These are created by the button, and so are found
    // under the window container and not in the canvas.
    frames.Until([&] { return (dialogs = Under<UserSettingsDialog>()).size() == 2; });
    ASSERT_EQ(dialogs.size(), 2u) << "under the window container";
    EXPECT_EQ(clicks.plays, 2);
    frames.Seconds(0.6);
    for (UserSettingsDialog* d : dialogs) {
        EXPECT_TRUE(d->sceneObject()->activeSelf());
        EXPECT_EQ(Pictures(d), allOn) << "a first start: everything on";
        // Child 1 of the dialog is the panel, after the overlay. Within the panel the order is
        // music, sounds, haptic, close, privacy, version, so 5 is the version text and 4, below,
        // the privacy button.
        EXPECT_EQ(d->transform()->GetChild(1)->GetChild(5)->GetComponent<Eng::Text>()->text, "2.0.7");
        EXPECT_FALSE(d->transform()->GetChild(1)->GetChild(4)->sceneObject()->activeSelf())
            << "no privacy-policy command, no button";
    }
}

TEST_F(UserSettingsTest, AFlippedSwitchIsAnnouncedSavedUnderItsKeyAndShownOffByTheNextDialogAndScene) {
    std::vector<std::string> heard;
    using Signals = OCSgnl::UserSettingsSignals;
    hub.Get<Signals::SwitchMusic>()->On([&](bool v) { heard.push_back(std::string("music ") + (v ? "on" : "off")); });
    hub.Get<Signals::SwitchSounds>()->On([&](bool v) { heard.push_back(std::string("sounds ") + (v ? "on" : "off")); });
    hub.Get<Signals::SwitchHaptic>()->On([&](bool v) { heard.push_back(std::string("haptic ") + (v ? "on" : "off")); });
    // One switch to flip, with the pictures a later dialog should show and whether haptics should
    // still be on.
    struct Case {
        const char* key;
        std::function<SwitchButton*(UserSettingsDialog*)> pick;
        std::vector<std::string> pictures;
        bool hapticOn;
    };
    // The cases build on each other: each leaves its switch off, so the expected pictures gain one
    // "off" per row, and haptics stay on until the last row.
    const std::vector<Case> cases = {
        {"Music", &UserSettingsDialog::switchButtonMusic, {"ui/SwitchOff", "ui/SwitchOn", "ui/SwitchOn"}, true},
        {"Sounds", &UserSettingsDialog::switchButtonSounds, {"ui/SwitchOff", "ui/SwitchOff", "ui/SwitchOn"}, true},
        {"Haptic", &UserSettingsDialog::switchButtonHaptic, {"ui/SwitchOff", "ui/SwitchOff", "ui/SwitchOff"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears what earlier cases announced, so the comparison below covers this one tap.
        heard.clear();
        UserSettingsDialog* dialog = OpenDialog();
        // Clicks add up over the cases, so the count is taken just before the tap and compared by
        // difference.
        const int played = clicks.plays;
        TapOn(c.pick(dialog));
        EXPECT_FALSE(c.pick(dialog)->on);
        EXPECT_EQ(c.pick(dialog)->image->sprite, "ui/SwitchOff");
        // The key in lower case is the word used in the listeners above: "Music" becomes "music
        // off".
        std::string expected = c.key;
        for (char& ch : expected) ch = static_cast<char>(std::tolower(ch));
        EXPECT_EQ(heard, std::vector<std::string>{expected + " off"});
        EXPECT_EQ(clicks.plays, played + 1);
        EXPECT_FALSE(Saved(c.key));
        EXPECT_EQ(haptic.enabled(), c.hapticOn);
        // The dialog is closed and another opened, so the pictures come from the saved values and
        // not from switches that were just tapped.
        dialog->Hide();
        frames.Seconds(0.5);
        EXPECT_EQ(Pictures(OpenDialog()), c.pictures);
    }

    // The next scene: its controller and dialogs start from the saved values.
    haptic.enabled(true);
    NewScene();
    EXPECT_FALSE(haptic.enabled()) << "set from the saved value as the scene starts";
    EXPECT_EQ(Pictures(OpenDialog()), (std::vector<std::string>{"ui/SwitchOff", "ui/SwitchOff", "ui/SwitchOff"}));
    haptic.LightImpact();
    // The device received no request, so a disabled service drops the impact before it gets that
    // far.
    EXPECT_TRUE(haptics.requests().empty());
}

TEST_F(UserSettingsTest, ASwitchTheSettingsDoNotOfferIsHiddenAndItsValueIsLeftAlone) {
    Settings().userSettings.availableSounds.SetRuntimeValue(false);
    // Rebuilt after the setting changed, so the controller under test is created with sounds no
    // longer on offer.
    NewScene();
    UserSettingsDialog* dialog = OpenDialog();
    EXPECT_TRUE(dialog->switchButtonMusic()->sceneObject()->activeSelf());
    EXPECT_FALSE(dialog->switchButtonSounds()->sceneObject()->activeSelf());
    // Sent straight to the hub, since the hidden switch cannot be tapped; even then nothing may be
    // stored.
    hub.Get<OCSgnl::UserSettingsSignals::SwitchSounds>()->Dispatch(false);
    frames(1);
    // Asks for the key itself, because Saved would answer true both for a missing value and for a
    // stored true.
    EXPECT_FALSE(store->HasKey("Sounds"));
}

TEST_F(UserSettingsTest, ACloseClickHidesTheDialogOnceWhetherOrNotItsTemplateAsksForIt) {
    for (const bool hideOnClose : {true, false}) {
        SCOPED_TRACE(hideOnClose ? "the template hides on a close click" : "the dialog hides by itself");
        // Replaces the template before each opening, so both variants go through the same steps.
        WriteDialog(hideOnClose);
        UserSettingsDialog* dialog = OpenDialog();
        // Drops the entries from the opening. What remains must be a single pair of hide signals,
        // so a close click handled in two places would show up as an extra entry.
        journal.clear();
        Eng::Ref<UserSettingsDialog> alive(dialog);
        TapOn(dialog->btnClose());
        frames.Seconds(0.5);
        EXPECT_EQ(journal, (std::vector<std::string>{"hide start", "hide complete"}));
        EXPECT_FALSE(alive);
    }
}

TEST_F(UserSettingsTest, TheSettingsViewSlidesInAndOutAndAShowDuringTheSlideOutBringsItBack) {
    // Placed straight in the canvas without the window factory; it starts inactive with its
    // content already at the hidden position.
    auto* view = Place<UserSettingsView>("ui/SettingsView");
    auto* content = view->transform()->GetChild(0)->GetComponent<Eng::RectTransform>();
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    // The content is 300 high and hangs from the top edge by its upper side, so at 310 its lower
    // edge sits 10 above the visible area.
    EXPECT_FLOAT_EQ(view->hidePosY(), 310.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 310.0f) << "out of sight above the top";
    EXPECT_EQ(Pictures(view->switchButtonMusic(), view->switchButtonSounds(), view->switchButtonHaptic()), allOn);

    view->Show();
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // Half of the 0.4 s slide, where OutBack stands at about 1.0877: 310 * (1 - 1.0877) is about
    // -27.2, below the resting place at 0.
    frames.Seconds(0.2);
    // OutBack over 0.4 s from 310 to 0: past its place midway.
    EXPECT_NEAR(content->anchoredPosition().y, 310.0f * (1.0f - 1.0876975f), 0.05f);
    frames.Seconds(0.25);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);

    view->Hide();
    // Interrupts the slide-out partway: the content has left 0 but the view is not hidden yet.
    frames.Seconds(0.1);
    EXPECT_GT(content->anchoredPosition().y, 0.0f);
    view->Show();
    // Longer than the full 0.4 s slide-in, and long enough for the interrupted slide-out to have
    // ended had it kept running. The view being active afterwards shows that its final step was
    // cancelled.
    frames.Seconds(0.5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(view->sceneObject()->activeSelf()) << "the stopped slide-out does not hide it";
    EXPECT_TRUE(journal.empty()) << "it announces no window signals";

    // Left alone this time, the slide-out reaches 310 within 0.3 s and deactivates the view.
    view->Hide();
    frames.Seconds(0.3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 310.0f);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
}

}  // namespace
