/*
 * Exercises two layout components inside the engine's frame loop. The first part builds small
 * lists and checks which height AdjustLayoutPreferredHeight writes to the list's layout element,
 * and in which frame a requested pass takes effect. The second part builds a stack of buttons
 * whose pivots PivotStackLayout spreads, folds and waves, and compares the pivots at chosen times.
 * Nothing is measured by hand: a test changes a size or a setting, lets frames run and reads the
 * result.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ui/layout/AdjustLayoutPreferredHeight.h"
#include "game_framework/ui/layout/PivotStackLayout.h"
#include "game_framework/ui/layout/PivotStackLayoutControl.h"
#include "tests/support/FrameDriver.h"

using namespace OrvikCore::Game;

namespace {

class LayoutComponentsTest : public ::testing::Test {
protected:
    // Each element gets a RectTransform before anything else is added to it. A null parent makes a
    // root object outside the canvas.
    Eng::SceneObject* Element(const char* name, Eng::Transform* parent, Eng::Vector2 size = {100, 100}) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name, parent);
        o->AddComponent<Eng::RectTransform>()->SetSizeDelta(size);
        return o;
    }

    // A list whose preferred height follows its one row (40 high).
    struct OneRow {
        // The parts a test needs later: the element that receives the height, the row to resize
        // and the component to ask for a pass.
        Eng::LayoutElement* element;
        Eng::SceneObject* row;
        AdjustLayoutPreferredHeight* adjust;
    };
    OneRow OneRowList() {
        Eng::SceneObject* list = Element("List", canvas->transform());
        auto* element = list->AddComponent<Eng::LayoutElement>();
        Eng::SceneObject* content = Element("Content", list->transform());
        Eng::SceneObject* row = Element("Row", content->transform(), {100, 40});
        auto* adjust = list->AddComponent<AdjustLayoutPreferredHeight>();
        adjust->content = content->GetComponent<Eng::RectTransform>();
        // Far above the row heights used with this list, at most 90, so the maximum plays no part
        // in those tests.
        adjust->maxHeight = 500;
        return {element, row, adjust};
    }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.05};
    // Built in its member initializer, so the engine has to be declared above it and be running by
    // then.
    Eng::Canvas* canvas = [] {
        Eng::SceneObject* o = Eng::SceneObject::Create("Canvas");
        o->AddComponent<Eng::RectTransform>();
        return o->AddComponent<Eng::Canvas>();
    }();
};

TEST_F(LayoutComponentsTest, ThePreferredHeightStacksTheChildrenWithTheirSpacingUpToTheMaximum) {
    struct Case {
        const char* name;
        bool group;
        float maxHeight;
        float height;
    };
    // The rows add up to 100 + 50 + 80 = 230. The spacing counts for each of the three children
    // and not for the two gaps, so 3 * 10 makes 260 and not 250. The third case sets the limit to
    // that very sum.
    const Case cases[] = {
        {"spacing once per child", true, 300, 260},
        {"held at the maximum", true, 150, 150},
        {"exactly the maximum", true, 260, 260},
        {"no layout group: no spacing", false, 300, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eng::SceneObject* list = Element("List", canvas->transform());
        auto* element = list->AddComponent<Eng::LayoutElement>();
        Eng::SceneObject* content = Element("Content", list->transform());
        if (c.group) content->AddComponent<Eng::VerticalLayoutGroup>()->spacing = 10;
        for (float h : {100.0f, 50.0f, 80.0f}) Element("Row", content->transform(), {100, h});
        auto* adjust = list->AddComponent<AdjustLayoutPreferredHeight>();
        adjust->content = content->GetComponent<Eng::RectTransform>();
        adjust->maxHeight = c.maxHeight;
        // The content and the maximum are set before this frame, in which the pass reads them.
        frames(1);  // enabled: it asks for a layout pass
        EXPECT_FLOAT_EQ(element->preferredHeight(), c.height);
        Eng::Object::Destroy(list);
    }
}

TEST_F(LayoutComponentsTest, ALayoutPassAskedForDuringARebuildComesAFrameLater) {
    auto [element, row, adjust] = OneRowList();
    frames(1);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 40);

    // A controller of another rectangle that, in the middle of a rebuild, asks for ours.
    struct Asker : Eng::Behaviour, Eng::ILayoutController {
        // SetLayoutHorizontal is called by the rebuilder, so the request arrives while a rebuild
        // is under way.
        AdjustLayoutPreferredHeight* other = nullptr;
        void SetLayoutHorizontal() override { other->SetDirty(); }
        void SetLayoutVertical() override {}
    };
    Eng::SceneObject* side = Element("Side", canvas->transform());
    side->AddComponent<Asker>()->other = adjust;
    row->GetComponent<Eng::RectTransform>()->SetSizeDelta({100, 70});
    // Only the side rectangle is marked. The resized row reaches the list's height through the
    // asker's request.
    Eng::LayoutRebuilder::MarkLayoutForRebuild(*side->GetComponent<Eng::RectTransform>());
    frames(1);  // the rebuild asked for it
    // Still the old height: the request made during the rebuild is put off, not served within it
    // and not lost either.
    EXPECT_FLOAT_EQ(element->preferredHeight(), 40);
    frames(2);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 70);

    adjust->SetEnabled(false);
    row->GetComponent<Eng::RectTransform>()->SetSizeDelta({100, 20});
    // The request is made on purpose while disabled. If it were honoured, the height would drop to
    // 20 instead of staying at 70.
    adjust->SetDirty();  // disabled: no pass
    frames(2);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 70);
}

// Four buttons in a pile: folded, pivot x steps by 0.05 from 0.5; unfolded, by 1.
// The end of a frame rebuilds what that frame's behaviours asked for, however many idle frames
// came before.
TEST_F(LayoutComponentsTest, ALayoutPassAskedForInAnUpdateRunsAtTheEndOfThatFrame) {
    auto [element, row, adjust] = OneRowList();
    frames(3);
    // Works as a one-shot: a height other than zero is applied in the next Update and reset by the
    // exchange, so one setting leads to one request and the idle frames stay idle.
    struct Grower : Eng::Behaviour {
        Eng::RectTransform* row = nullptr;
        AdjustLayoutPreferredHeight* adjust = nullptr;
        float height = 0;
        void Update() override {
            if (height == 0) return;
            row->SetSizeDelta({100, std::exchange(height, 0.0f)});
            adjust->SetDirty();
        }
    };
    // A root object outside the canvas, so it has no part in the list's own layout.
    auto* grower = Element("Grower", nullptr)->AddComponent<Grower>();
    grower->row = row->GetComponent<Eng::RectTransform>();
    grower->adjust = adjust;
    // The second round asks again after idle frames and with a smaller height, so a value left
    // over from the first would show.
    for (const float height : {90.0f, 60.0f}) {
        grower->height = height;
        frames(1);
        EXPECT_FLOAT_EQ(element->preferredHeight(), height);
        frames(3);
    }
}

// Adds a stack of buttons to the fixture. MakeStack has to be called first in a test, as the
// pointers are null and the list of rectangles is empty until then.
class PivotStackTest : public LayoutComponentsTest {
protected:
    // Fold and unfold start from the same pivot and differ in spacing, 0.05 against 1, so the two
    // states are easy to tell apart.
    PivotStackLayout* MakeStack(int children, int pivots = static_cast<int>(Axis2D::X)) {
        Eng::SceneObject* o = Element("Stack", canvas->transform(), {200, 200});
        o->AddComponent<Eng::Image>();
        button = o->AddComponent<Eng::Button>();
        stack = o->AddComponent<PivotStackLayout>();
        stack->pivots = pivots;
        stack->foldStartPivot = {0.5f, 0.5f};
        stack->foldSpacing = {0.05f, 0.05f};
        stack->unfoldStartPivot = {0.5f, 0.5f};
        stack->unfoldSpacing = {1.0f, 1.0f};
        for (int i = 0; i < children; ++i) {
            Eng::SceneObject* child = Element("Button", o->transform());
            // Switched off at first, so that a child found pressable later was made so by the
            // stack.
            child->AddComponent<Eng::CanvasGroup>()->blocksRaycasts = false;
            rects.push_back(child->GetComponent<Eng::RectTransform>());
        }
        control = o->AddComponent<PivotStackLayoutControl>();
        // Connected before the first frame, so the changes reported while the stack is set up are
        // recorded too.
        stack->onChange.On([this](bool unfolded) { changes.push_back(unfolded); });
        frames(1);
        return stack;
    }
    std::vector<float> PivotsX() const {
        std::vector<float> x;
        for (Eng::RectTransform* r : rects) x.push_back(r->pivot().x);
        return x;
    }
    bool Pressable(int i) const { return rects[i]->GetComponent<Eng::CanvasGroup>()->blocksRaycasts; }
    static void ExpectPivots(const std::vector<float>& actual, const std::vector<float>& expected) {
        // The sizes are compared first because a failed ASSERT leaves this helper, which keeps the
        // loop from reading past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
    }

    Eng::Button* button = nullptr;
    PivotStackLayout* stack = nullptr;
    PivotStackLayoutControl* control = nullptr;
    std::vector<Eng::RectTransform*> rects;
    std::vector<bool> changes;
};

TEST_F(PivotStackTest, OneChildShowsUnfoldedIgnoresFoldingAndCanBePressed) {
    MakeStack(1);
    EXPECT_TRUE(stack->isAnimationsDisabled());
    ExpectPivots(PivotsX(), {0.5f});
    EXPECT_TRUE(Pressable(0));
    stack->Fold();
    stack->Unfold();
    // With one child the flag stays false although the child is shown unfolded and onChange
    // reported true. To learn how the stack looks, use the signal and not the flag.
    EXPECT_FALSE(stack->unfold);
    EXPECT_FALSE(Eng::Tweens::IsTweening(stack));
    // Twice the 1.5 s pause before a wave, so a wave that was merely waiting would have started by
    // now.
    frames.Seconds(3);
    EXPECT_FALSE(Eng::Tweens::IsTweening(stack));
    EXPECT_TRUE(changes.back());
}

TEST_F(PivotStackTest, UnfoldSpreadsFoldsBackAfterThreeRealSecondsAndTheWaveResumes) {
    MakeStack(4);
    // The last child sits at the start pivot and each earlier one is a step further: with four
    // children the first is at 0.5 + 3 * 0.05 = 0.65.
    ExpectPivots(PivotsX(), {0.65f, 0.6f, 0.55f, 0.5f});
    EXPECT_FALSE(Pressable(0));
    EXPECT_TRUE(Eng::Tweens::IsTweening(stack));  // the wave waits for its first interval

    changes.clear();
    button->onClick.Invoke();
    EXPECT_TRUE(stack->unfold);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(Pressable(3));
    frames.Seconds(0.5);
    // The same rule with a step of 1: the first child is at 0.5 + 3 * 1 = 3.5.
    ExpectPivots(PivotsX(), {3.5f, 2.5f, 1.5f, 0.5f});

    Eng::Time::SetTimeScale(0.0f);  // the fold-back waits on real time
    frames.Seconds(2.9);
    // 3.4 s after the click it is still unfolded, so the three seconds don't count from the click
    // itself.
    EXPECT_TRUE(stack->unfold);
    frames.Seconds(0.2);
    EXPECT_FALSE(stack->unfold);
    // The buttons stop taking presses as soon as the fold begins, not when the pivots have
    // arrived.
    EXPECT_FALSE(Pressable(3));
    Eng::Time::SetTimeScale(1.0f);
    frames.Seconds(0.35);
    ExpectPivots(PivotsX(), {0.65f, 0.6f, 0.55f, 0.5f});

    // 1.5 s of pause, then each child shifts by the step and back in 0.4 s, 0.15 s after the one
    // before: 1.7 s into the wave the first child is at its furthest.
    frames.Seconds(1.7);
    // 0.2 s into its 0.4 s the first child is at the turning point, 0.65 + 0.1 = 0.75. The fourth
    // starts at 1.5 + 3 * 0.15 = 1.95 s and so hasn't moved yet. It ends at 2.35 s, which closes
    // the wave.
    EXPECT_NEAR(PivotsX()[0], 0.75f, 1e-3f);
    EXPECT_NEAR(PivotsX()[3], 0.5f, 1e-4f);
    frames.Seconds(0.65);  // the wave is over: 2.35 s
    ExpectPivots(PivotsX(), {0.65f, 0.6f, 0.55f, 0.5f});
}

TEST_F(PivotStackTest, AStackOfYPivotsWavesOnlyOnY) {
    MakeStack(2, static_cast<int>(Axis2D::Y));
    // The two axes get different steps, so that using the wrong one would show in the result.
    stack->attractionStep = {0.1f, 0.2f};
    // An x that the stack's own settings would not give, so a write to x by the layout or the wave
    // would be noticed.
    for (Eng::RectTransform* r : rects) r->SetPivot({0.3f, r->pivot().y});
    Eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*stack->rectTransform());  // restarts the wave
    frames.Seconds(1.7);
    // With two children the first rests at 0.5 + 0.05 = 0.55, and the y step of 0.2 takes it to
    // 0.75 at the turning point.
    EXPECT_NEAR(rects[0]->pivot().y, 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(rects[0]->pivot().x, 0.3f);
    EXPECT_FLOAT_EQ(rects[1]->pivot().x, 0.3f);
}

}  // namespace
