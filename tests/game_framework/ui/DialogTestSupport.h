#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/windows/UIDialogWindow.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game_framework/ui/UITestSupport.h"

namespace UITest {

// A dialog whose content is a marker in the journal, appended after the pop-up.
class TestDialog : public OrvikCore::Game::UIDialogWindow {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void ShowContent(Eng::Sequence& seq) override {
        seq.AppendCallback([this] {
            if (journal) journal->push_back("content");
        });
    }
};

// Counts the click sounds asked for.
class CountingClickSound : public OrvikCore::Game::IButtonUiClickSfxPlayer {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

// A screen-space canvas spanning the 1000 x 2000 screen of the UI tests.
inline Eng::Canvas* CreateCanvas(const char* name) {
    Eng::SceneObject* c = Eng::SceneObject::Create(name);
    c->AddComponent<Eng::RectTransform>();
    return c->AddComponent<Eng::Canvas>();
}

// The windows' scene services with an event system, a canvas for the dialogs, a click sound,
// and the dialog templates:
//   "TestDialog"     backdrop alpha 0.6, a 600 x 400 panel with a close button; hides on a close click
//   "StayingDialog"  the same, announcing a close click without hiding
//   "RealTimeDialog" the same, animating in real time
// A journal takes the window signals of the hub and the dialogs' content step.
class DialogsFixture : public WindowsFixture {
protected:
    DialogsFixture() {
        auto dialog = [](const char* name, const char* flags) {
            return std::string(R"({"objects": [{"name": ")") + name + R"(", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"type": "TestDialog", "fields": {)" +
                   flags + R"(, "_overlay": {"ref": ")" + name + R"(/Overlay"},
                 "_dialog": {"ref": ")" +
                   name + R"(/Panel"}, "_btnClose": {"ref": ")" + name + R"(/Panel/Close"}}}],
              "children": [
                {"name": "Overlay", "components": [
                  {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                  {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]},
                {"name": "Panel", "components": [
                  {"type": "RectTransform", "fields": {"sizeDelta": [600, 400]}}, {"type": "CanvasGroup"}],
                 "children": [{"name": "Close", "components": [
                   {"type": "RectTransform", "fields": {"anchoredPosition": [250, 150], "sizeDelta": [80, 80]}},
                   {"type": "Image"}, {"type": "Button"}]}]}]}]})";
        };
        Write("ui/TestDialog", dialog("TestDialog", R"("_hideOnCloseClick": true)"));
        Write("ui/StayingDialog", dialog("StayingDialog", R"("_hideOnCloseClick": false)"));
        Write("ui/RealTimeDialog", dialog("RealTimeDialog", R"("_hideOnCloseClick": true, "_ignoreTimeScale": true)"));
        auto& list = Settings().uiWindows.blueprintRefs;
        list.push_back({"TestDialog", Eng::AssetRef("ui/TestDialog")});
        list.push_back({"StayingDialog", Eng::AssetRef("ui/StayingDialog")});
        list.push_back({"RealTimeDialog", Eng::AssetRef("ui/RealTimeDialog")});

        Eng::SceneObject::Create("EventSystem")->AddComponent<Eng::EventSystem>();
        canvas = CreateCanvas("Canvas");
        container.Bind<OrvikCore::Game::IButtonUiClickSfxPlayer>().FromInstance(
            static_cast<OrvikCore::Game::IButtonUiClickSfxPlayer*>(&clicks));
        using Signals = OrvikCore::Game::OCSgnl::IUIWindowSignals;
        auto note = [this](const char* what) {
            return [this, what](OrvikCore::Game::IUIWindow*) { journal.push_back(what); };
        };
        hub.Get<Signals::ShowStart>()->On(note("show start"));
        hub.Get<Signals::ShowComplete>()->On(note("show complete"));
        hub.Get<Signals::HideStart>()->On(note("hide start"));
        hub.Get<Signals::HideComplete>()->On(note("hide complete"));
    }

    // A dialog of the template named, made at once under the canvas (inactive until shown).
    TestDialog* Open(const std::string& name) {
        auto* blueprint = Eng::Assets::LoadTemplate("ui/" + name)->GetComponent<TestDialog>();
        TestDialog* dialog = factory->Create(blueprint, canvas->transform());
        dialog->journal = &journal;
        opened = dialog;
        return dialog;
    }
    static Eng::Image* Overlay(TestDialog* d) {
        return d->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<Eng::Image>();
    }
    static Eng::CanvasGroup* Panel(TestDialog* d) {
        return d->sceneObject()->transform()->GetChild(1)->sceneObject()->GetComponent<Eng::CanvasGroup>();
    }
    // The screen point at the middle of the last opened dialog's close button.
    Eng::Vector2 CloseButtonCentre() const {
        const Eng::Vector3 p = opened->btnClose()->transform()->position();
        return {p.x, p.y};
    }
    void Tap(Eng::Vector2 p) { Eng::UiTest::Tap(engine, p); }

    Eng::UiTest::ScreenAndInput screen;
    Eng::Canvas* canvas = nullptr;
    CountingClickSound clicks;
    std::vector<std::string> journal;
    TestDialog* opened = nullptr;
};

}  // namespace UITest
