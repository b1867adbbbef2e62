/*
 * Checks the panels that offer a video at the end of a level: the plain one, the one with a
 * swinging multiplier bar and the level-complete panel built around the latter. Templates are put
 * together from JSON strings, and a test makes a panel after Resolve(), calls Init() and then
 * starts an appear animation. Stepped time is matched against the expected pops, delays and
 * pulses, mostly by button scale. For the level-complete panel, control runs from the click
 * through the pick animation to the video's close, which credits the money and sends the icons.
 * The money, the icon flights and the runner are doubles the fixture holds, so each stage can be
 * checked by itself.
 */
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game_framework/ui/rvoffer/RVOfferMultiplierBar.h"
#include "game_framework/ui/rvoffer/RVOfferWithMultiplierPanel.h"
#include "game_framework/ui/rvoffer/SoftCurrencyLevelCompletePanel.h"
#include "tests/game_framework/ui/RVOfferTestSupport.h"

namespace {

using namespace OrvikCore::Game;
using RVOfferTest::Active;
using RVOfferTest::Click;
using RVOfferTest::Scale;

// Counts the click sounds, which shows whether a click on a disabled button stays silent.
class CountingClickSound : public IButtonUiClickSfxPlayer {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

// The multiplier bar of the tests: five 100-wide cells from -250 to 250 reading x1.5, x2, x2.5,
// x3 and x5, under an arrow that swings over the whole bar.
std::string BarObject(const std::string& path, float speed) {
    // The order matters: the index sets both the cell's position and its multiplier. Centres run
    // from -200 to 200 in steps of 100, so x2.5, at index 2, covers -50 to 50 and lies under an
    // arrow at rest in the middle.
    const float xs[] = {1.5f, 2.0f, 2.5f, 3.0f, 5.0f};
    std::string sectors, cells;
    for (int i = 0; i < 5; ++i) {
        const std::string cell = "S" + std::to_string(i);
        if (i) sectors += ", ", cells += ", ";
        // The cell's rectangle and its label are one object, so both references carry the same
        // path. The multiplier is written as a number such as 1.500000; a label like "x1.5" comes
        // from the bar itself.
        sectors += R"({"x": )" + std::to_string(xs[i]) + R"(, "rectTransform": {"ref": ")" + path + "/" + cell +
                   R"("}, "text": {"ref": ")" + path + "/" + cell + R"("}})";
        // No text is given to the cells, so the labels checked later can only have been written by
        // the bar.
        cells += R"({"name": ")" + cell + R"(", "components": [{"type": "RectTransform", "fields": {
            "anchoredPosition": [)" +
                 std::to_string(-200 + 100 * i) + R"(, 0], "sizeDelta": [100, 80]}}, {"type": "Text"}]})";
    }
    return R"({"name": "Bar", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 200],
        "sizeDelta": [500, 80]}}, {"type": "RVOfferMultiplierBar", "fields": {"_rtArrow": {"ref": ")" +
           path + R"(/Arrow"}, "_arrowRange": [-250, 250], "_speed": )" + std::to_string(speed) + R"(, "_sectors": [)" +
           sectors + R"(]}}], "children": [)" + cells +
           R"(, {"name": "Arrow", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 100]}}]}]})";
}

// "ui/Offer": the plain panel, no thanks without delay after level 3. "ui/MultiplierOffer": the
// panel with the bar. "ui/Complete": the level-complete panel around a bar that stays put.
class RVOfferPanelTest : public RVOfferTest::OfferFixture {
protected:
    RVOfferPanelTest() {
        // The level limit is appended behind the shared offer fields, so its string starts with a
        // comma.
        Write("ui/Offer", R"({"objects": [{"name": "Offer", "components": [{"type": "RectTransform"},
            {"type": "RVOfferPanel", "fields": {)" +
                              RVOfferTest::OfferFields("Offer") +
                              R"(, "_disableNoThanksDelayAfterLevel": 3}}], "children": [)" + RVOfferTest::OfferButtons() +
                              "]}]}");
        // The speed is π radians per second, which makes one full swing last 2 s.
        Write("ui/MultiplierOffer",
              R"({"objects": [)" + MultiplierOfferObject("MultiplierOffer", "MultiplierOffer", 3.14159265f) + "]}");
        // Two child positions are relied on: "From" is child 1 and "To" is child 2, where the
        // icons have to land. The bar's speed is 0, so the arrow stays over the cell a test puts
        // it on.
        Write("ui/Complete", R"({"objects": [{"name": "Complete", "components": [{"type": "RectTransform"},
            {"type": "SoftCurrencyLevelCompletePanel", "fields": {"_earnedGroup": {"ref": "Complete/Earned"},
              "_txtEarned": {"ref": "Complete/Earned/Amount"}, "_rvOfferPanel": {"ref": "Complete/Offer"},
              "_flyingIconsAnimationStartPoint": {"ref": "Complete/From"},
              "_flyingIconsAnimationEndPoint": {"ref": "Complete/To"}}}],
            "children": [
              {"name": "Earned", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
               "children": [{"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
              {"name": "From", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}}]},
              {"name": "To", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 900]}}]},
              )" + MultiplierOfferObject("Offer", "Complete/Offer", 0.0f) +
                                 "]}]}");
        Settings().softCurrency.enableSoftCurrency.SetRuntimeValue(true);
        // The cast to the interface makes the bound instance match the type the container is asked
        // for. The fixture binds it here, ahead of the Resolve() in each test.
        container.Bind<IButtonUiClickSfxPlayer>().FromInstance(static_cast<IButtonUiClickSfxPlayer*>(&clicks));
    }
    // The panel with the bar as an object of a template, at `path` in it.
    static std::string MultiplierOfferObject(const std::string& name, const std::string& path, float speed) {
        // Name and path differ once the panel is nested: inside the level-complete template they
        // are "Offer" and "Complete/Offer". The bar's references are built on the same path.
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
            {"type": "RVOfferWithMultiplierPanel", "fields": {)" +
               RVOfferTest::OfferFields(path) + R"(, "_multiplierBar": {"ref": ")" + path + R"(/Bar"}}}],
            "children": [)" +
               RVOfferTest::OfferButtons() + ", " + BarObject(path + "/Bar", speed) + "]}";
    }

    CountingClickSound clicks;
};

TEST_F(RVOfferPanelTest, NoThanksWaitsForTheDelayUntilThePanelsLevelLimitInRealTime) {
    Resolve();
    Eng::Time::SetTimeScale(0.0f);  // the offer plays while the game is paused
    struct Case {
        int savedLevel;
        bool delayed;
    };
    // Level numbers count from 1: saved levels 0 to 2 are levels 1 to 3, still within the limit.
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{6, false}}) {
        // Saved before the panel is made, so the panel meets the level it is to judge.
        SaveLevelIndex(c.savedLevel);
        auto* panel = Make<RVOfferPanel>("ui/Offer");
        panel->Init(true);
        EXPECT_FALSE(Active(panel->btnNoThanks()));
        EXPECT_FLOAT_EQ(panel->delayForNoThanksButtonAppear(), 3.0f) << "from the settings";
        const Eng::Sequence seq = panel->AppearOfferAnimation();
        // Both buttons are active from the start of the animation; until its pop, the no-thanks
        // button is hidden only by its scale of 0.
        EXPECT_TRUE(Active(panel->btnRV()) && Active(panel->btnNoThanks()));
        EXPECT_FALSE(Active(panel->btnContinue()));
        // Two pops of 0.3 s make 0.6 s; the 3 s delay between them brings it to 3.6 s.
        EXPECT_NEAR(seq.Duration(), c.delayed ? 3.6f : 0.6f, 1e-4) << c.savedLevel;
        fine.Seconds(0.65);
        EXPECT_FLOAT_EQ(Scale(panel->btnRV()), 1.0f) << c.savedLevel;
        EXPECT_FLOAT_EQ(Scale(panel->btnNoThanks()), c.delayed ? 0.0f : 1.0f) << c.savedLevel;
        // 3.65 s in all, just past the longer sequence, so the button is at full size in every
        // row.
        fine.Seconds(3.0);
        EXPECT_FLOAT_EQ(Scale(panel->btnNoThanks()), 1.0f) << c.savedLevel;
    }
}

TEST_F(RVOfferPanelTest, ButtonsPopInTurnAndTheOffersPulseOnGameTime) {
    Resolve();
    // Shortened before Init(), so that all pops and the first pulses fit into 2 s.
    Settings().ads.delayForNoThanksButtonAppear.SetRuntimeValue(1.0f);
    auto* panel = Make<RVOfferPanel>("ui/Offer");
    panel->Init(true);
    // Init() leaves every button off and at scale 0, the state each pop starts from.
    for (Eng::Button* b : {panel->btnRV(), panel->btnContinue(), panel->btnNoThanks()}) {
        EXPECT_FALSE(Active(b));
        EXPECT_EQ(Scale(b), 0.0f);
    }
    panel->AppearAllAnimation();
    struct Sample {
        double at;
        float cont, rv, noThanks;
    };
    // Continue 0 .. 0.3 s, the video 0.3 .. 0.6 s, the 1 s delay, no thanks 1.6 .. 1.9 s; the
    // pulses (to 1.1 in 0.5 s and back, linear) start as each pop ends. Default ease: OutQuad.
    const std::vector<Sample> samples = {
        {0.15, 0.75f, 0.0f, 0.0f},   {0.45, 1.03f, 0.75f, 0.0f}, {0.8, 1.1f, 1.04f, 0.0f},
        {1.75, 1.09f, 1.03f, 0.75f}, {2.0, 1.06f, 1.08f, 1.0f},
    };
    // Half-way through a pop OutQuad gives 0.75. At 0.45 s Continue is 0.15 s into its pulse: 1 +
    // 0.1 × 0.15 / 0.5 = 1.03. At 2.0 s it is 1.7 s in, so 0.2 s into the way back of its second
    // pulse: 1.1 - 0.04 = 1.06.
    double t = 0;
    for (const Sample& s : samples) {
        // The sample times count from the start, so only the difference to the last one is
        // stepped.
        fine.Seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(Scale(panel->btnContinue()), s.cont, 0.011) << s.at;
        EXPECT_NEAR(Scale(panel->btnRV()), s.rv, 0.011) << s.at;
        EXPECT_NEAR(Scale(panel->btnNoThanks()), s.noThanks, 0.011) << s.at;
    }

    // Called while the pulses still run; the offer's two buttons have to go at once and leave
    // Continue alone.
    panel->SwitchToContinueAnimation();
    EXPECT_FALSE(Active(panel->btnRV()));
    EXPECT_FALSE(Active(panel->btnNoThanks()));
    EXPECT_TRUE(Active(panel->btnContinue()));
}

TEST_F(RVOfferPanelTest, AVideoClickDisablesTheVideoButtonBeforeTheOwnerHearsOfIt) {
    Resolve();
    auto* panel = Make<RVOfferPanel>("ui/Offer");
    panel->Init(false);
    std::vector<std::string> heard;
    // The handler reads the button at the moment the signal fires, so "rv, off" proves that it was
    // disabled first. Otherwise an owner that switches it back on inside its handler would be
    // overruled.
    panel->onRvClick.On([&] { heard.push_back(panel->btnRV()->interactable() ? "rv, on" : "rv, off"); });
    panel->onContinueClick.On([&] { heard.push_back("continue"); });
    panel->onNoThanksClick.On([&] { heard.push_back("no thanks"); });
    Click(panel->btnRV());
    Click(panel->btnRV());  // the video is on its way: nothing
    EXPECT_EQ(heard, std::vector<std::string>{"rv, off"});
    panel->SetInteractableRVButton(true);  // the owner's call after a failed video
    Click(panel->btnRV());
    Click(panel->btnContinue());
    Click(panel->btnNoThanks());
    EXPECT_EQ(heard, (std::vector<std::string>{"rv, off", "rv, off", "continue", "no thanks"}));
    // Five clicks but four sounds: the one on the disabled button is silent.
    EXPECT_EQ(clicks.plays, 4);
}

TEST_F(RVOfferPanelTest, TheArrowSwingsOverTheCellsAndEachNewCellSetsTheOffersMultiplier) {
    Resolve();
    auto* panel = Make<RVOfferWithMultiplierPanel>("ui/MultiplierOffer");
    RVOfferMultiplierBar* bar = panel->multiplierBar();
    panel->Init(true);
    // The bar is scaled to 0 as well and comes in with the offer.
    EXPECT_EQ(Scale(bar), 0.0f);
    panel->SetCollectedSoftCurrency(100);
    std::vector<float> changes;
    // Attached before the animation starts, so the first cell picked is recorded too.
    bar->onChange.On([&](float x) { changes.push_back(x); });
    panel->AppearOfferAnimation();
    fine(1);  // the bar's first frame: labels, and the swing starts from the arrow at 0
    EXPECT_EQ(bar->sectors()[0].text->text, "x1.5");
    EXPECT_EQ(bar->sectors()[4].text->text, "x5");

    // π rad/s over ±250: right end at 0.5 s, left end at 1.5 s, back at the middle at 2 s.
    fine.Seconds(0.49);
    // Close to the turning point the arrow hardly moves: 250 × sin(0.49π) is about 249.9, well
    // within the tolerance.
    EXPECT_NEAR(bar->arrow()->anchoredPosition().x, 250.0f, 0.5f);
    EXPECT_FLOAT_EQ(bar->x(), 5.0f);
    EXPECT_EQ(panel->txtRVTop()->text, "x5");
    // The whole amount, not the extra: 100 × 5.
    EXPECT_EQ(panel->txtRVBottom()->text, "500");
    // The cell under the arrow is white, and a cell it has left is black again.
    EXPECT_EQ(bar->sectors()[4].text->color, Eng::Color(1, 1, 1, 1));
    EXPECT_EQ(bar->sectors()[2].text->color, Eng::Color(0, 0, 0, 1));
    fine.Seconds(1.5);
    // One entry for each cell entered: x2.5 in the middle, up to x5, back down to x1.5 and up to
    // the middle again. The cells at both ends appear once, since the arrow turns round inside
    // them.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 3.0f, 5.0f, 3.0f, 2.5f, 2.0f, 1.5f, 2.0f, 2.5f}));
    EXPECT_EQ(panel->txtRVTop()->text, "x2.5");
    EXPECT_EQ(panel->txtRVBottom()->text, "250");

    // A click stops the arrow where it is.
    Click(panel->btnRV());
    const float stopped = bar->arrow()->anchoredPosition().x;
    fine.Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->arrow()->anchoredPosition().x, stopped);
}

TEST_F(RVOfferPanelTest, TheVideoButtonReadsTheWholeAmountAGrantedVideoCredits) {
    struct Case {
        int collected;
        float x;
        const char* top;
        const char* bottom;
    };
    // The extra is rounded half to even: 3 × 1.5 has an extra of 1.5, so 2, and 5 in all.
    for (const Case& c : {Case{100, 2.5f, "x2.5", "250"}, Case{3, 1.5f, "x1.5", "5"}, Case{5, 1.5f, "x1.5", "7"},
                          Case{0, 3.0f, "x3", "0"}}) {
        // The static function is checked against the label's number, so the text and the amount
        // cannot drift apart. For 5 × 1.5 the extra is 2.5, which rounds to the even 2 and makes
        // 7.
        EXPECT_EQ(RVOfferWithMultiplierPanel::MultipliedAmount(c.collected, c.x), std::stoi(c.bottom));
    }
    Resolve();
    auto* panel = Make<RVOfferWithMultiplierPanel>("ui/MultiplierOffer");
    panel->Init(true);
    for (const Case& c : {Case{100, 2.5f, "x2.5", "250"}, Case{3, 1.5f, "x1.5", "5"}}) {
        // Amount and multiplier are set directly, without the bar's swing, to check the two labels
        // alone.
        panel->SetCollectedSoftCurrency(c.collected);
        panel->SetMultiplier(c.x);
        EXPECT_EQ(panel->txtRVTop()->text, c.top);
        EXPECT_EQ(panel->txtRVBottom()->text, c.bottom);
    }
}

// The level-complete panel with the arrow held over one cell.
class SoftCurrencyLevelCompletePanelTest : public RVOfferPanelTest {
protected:
    SoftCurrencyLevelCompletePanel* Open(int collected, float arrowX) {
        // The level's money is earned before the panel is made, since that is the amount it counts
        // up to. The arrow is placed before Init() and the animation, so the bar picks the cell
        // the test has chosen.
        money->Earn(collected, false);
        auto* panel = Make<SoftCurrencyLevelCompletePanel>("ui/Complete");
        panel->rvOfferPanel()->multiplierBar()->arrow()->SetAnchoredPosition({arrowX, 0});
        panel->Init([this] { ++continues; });
        panel->AppearAnimation({});
        return panel;
    }
    int continues = 0;
};

TEST_F(SoftCurrencyLevelCompletePanelTest, AGrantedVideoCreditsTheExtraAndTheCountEndsOnWhatWasCredited) {
    BindRewarded();
    Resolve();
    struct Case {
        int collected;
        float arrowX;  // over the cell of this multiplier
        bool earned;
        const char* promise;  // the video button's amount
        double money;
        int icons;
        const char* count;
    };
    const std::vector<Case> cases = {
        {100, 0.0f, true, "250", 250, 30, "250"},  // x2.5: 150 more, 30 icons at most
        {3, -200.0f, true, "5", 5, 4, "5"},        // x1.5: an extra of 1.5 is 2, at least 4 icons
        {100, 0.0f, false, "250", 100, 0, "100"},  // closed early: nothing more
    };
    for (const Case& c : cases) {
        // Open() adds to what is there, so the money is set back to 0 and old flights are dropped
        // for each row.
        money->earned(0);
        icons.flights.clear();
        SoftCurrencyLevelCompletePanel* panel = Open(c.collected, c.arrowX);
        RVOfferWithMultiplierPanel* offer = panel->rvOfferPanel();
        EXPECT_EQ(panel->txtEarned()->text, "0");
        // Fade-in 0.35 s and a pause, the count-up 0.35 s: the level's money.
        fine.Seconds(0.55);
        EXPECT_NEAR(panel->earnedGroup()->alpha, 1.0f, 1e-4);
        // The count-up is still running at 0.55 s and has ended by 0.85 s; the two checks enclose
        // its end.
        EXPECT_NE(panel->txtEarned()->text, std::to_string(c.collected));
        fine.Seconds(0.3);
        EXPECT_EQ(panel->txtEarned()->text, std::to_string(c.collected));
        fine.Seconds(0.6);  // the bar has come and picked the cell under the arrow
        EXPECT_EQ(offer->txtRVBottom()->text, c.promise);

        Click(offer->btnRV());
        fine.Seconds(1.2);
        // Only the listener the signal starts with is there after 1.2 s. The panel adds its own by
        // 1.3 s, when the pick animation is over and the video has been started.
        EXPECT_EQ(rewarded.result.onClose.count(), 1) << "the pick animation first";
        fine.Seconds(0.1);
        ASSERT_EQ(rewarded.result.onClose.count(), 2) << "the panel waits for the close";
        // The reward has to be granted before the close is dispatched, because the close is where
        // the panel decides whether to credit the extra.
        if (c.earned) rewarded.Earn(0);
        rewarded.result.onClose.Dispatch();

        // Checked before any further frame, so the credit does not depend on the icons' flight:
        // 100 + 150 = 250 is there while the label still reads 100.
        EXPECT_DOUBLE_EQ(money->earned(), c.money) << "credited at once";
        EXPECT_EQ(icons.flights.size(), c.earned ? 1u : 0u);
        if (c.earned) {
            EXPECT_EQ(icons.flights[0].areaId, "Gems");
            EXPECT_EQ(icons.flights[0].amount, c.icons);
            // Child 2 is "To", the end point named in the template.
            EXPECT_EQ(icons.flights[0].end, panel->transform()->GetChild(2)->position());
            fine.Seconds(0.5);
            EXPECT_EQ(panel->txtEarned()->text, std::to_string(c.collected)) << "the gems are on their way";
            // The landing is triggered by hand; only then does the label count up to the new sum,
            // within 0.4 s.
            icons.Arrive();
            fine.Seconds(0.4);
        }
        EXPECT_EQ(panel->txtEarned()->text, c.count);
        // Read back as after a restart, so the credited sum has to be saved as well as held in
        // memory.
        EXPECT_DOUBLE_EQ(EarnedAfterRestart(), c.money);
        // Granted or not, a finished video takes the offer and its bar away and leaves only
        // Continue.
        EXPECT_FALSE(Active(offer->btnRV()));
        EXPECT_FALSE(Active(offer->multiplierBar()));
        EXPECT_TRUE(Active(offer->btnContinue()));
        fine.Seconds(0.4);
        Click(offer->btnContinue());
        EXPECT_EQ(continues, 1);
        continues = 0;
    }
}

TEST_F(SoftCurrencyLevelCompletePanelTest, WithoutAVideoReadyOnlyContinueIsOffered) {
    BindRewarded();
    Resolve();
    // Switched off before Open(), because the panel picks between the offer and a lone Continue as
    // it appears.
    rewarded.ready = false;
    SoftCurrencyLevelCompletePanel* panel = Open(40, 0.0f);
    fine.Seconds(1.5);
    RVOfferWithMultiplierPanel* offer = panel->rvOfferPanel();
    EXPECT_EQ(panel->txtEarned()->text, "40");
    EXPECT_FALSE(Active(offer->btnRV()));
    EXPECT_FALSE(Active(offer->btnNoThanks()));
    EXPECT_GE(Scale(offer->btnContinue()), 1.0f) << "popped in, and pulsing";
    Click(offer->btnContinue());
    Click(offer->btnContinue());
    EXPECT_EQ(continues, 1) << "once";
}

TEST_F(SoftCurrencyLevelCompletePanelTest, AVideoThatCannotStartLeavesTheOfferWithItsButtonOff) {
    BindRewarded();
    Resolve();
    SoftCurrencyLevelCompletePanel* panel = Open(40, 0.0f);
    RVOfferWithMultiplierPanel* offer = panel->rvOfferPanel();
    // Long enough for the count-up, the bar, the video button and the 3 s delay of the no-thanks
    // button.
    fine.Seconds(4.5);
    rewarded.ready = false;  // gone since the offer came
    Click(offer->btnRV());
    // Covers the pick animation, about 1.3 s, after which the video would have started.
    fine.Seconds(1.5);
    EXPECT_DOUBLE_EQ(money->earned(), 40);
    EXPECT_TRUE(icons.flights.empty());
    EXPECT_TRUE(Active(offer->btnRV()));
    // The offer stays on screen, but the video cannot be tried again; no thanks is still open and
    // moves the player on.
    EXPECT_FALSE(offer->btnRV()->interactable());
    Click(offer->btnNoThanks());
    EXPECT_EQ(continues, 1);
}

// Here no runner is bound at all, unlike the test with one that is not ready; the panel has to
// manage without it and offer the same single button.
TEST_F(SoftCurrencyLevelCompletePanelTest, WithoutAnyRunnerOnlyContinueIsOffered) {
    Resolve();
    SoftCurrencyLevelCompletePanel* panel = Open(7, 0.0f);
    fine.Seconds(1.5);
    EXPECT_FALSE(Active(panel->rvOfferPanel()->btnRV()));
    EXPECT_TRUE(Active(panel->rvOfferPanel()->btnContinue()));
}

}  // namespace
