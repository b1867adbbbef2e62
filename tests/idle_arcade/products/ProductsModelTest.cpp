/*
 * Checks the product amounts model against a real save file in a temporary directory, without
 * building a world. Tests open a model over a store, change amounts, and then read the JSON back
 * from disk to see what was written. Limited kinds are held between 0 and 10 when they change, an
 * infinite kind reads as -1, and unknown ids are logged and ignored. Opening a second model over
 * the same directory plays the part of a restart. The last test joins the model to a controller
 * that has no panel.
 */
#include "idle_arcade/models/ProductsModel.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/services/SaveStore.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/support/TestSupport.h"

namespace {

using OrvikSDK::Modules::IdleArcade::ProductsController;
using OrvikSDK::Modules::IdleArcade::ProductsModel;

// The test kinds: "Pistol" infinite, "Billet" and "Coffee" limited.
class ProductsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdleArcadeTest::MountTestAssets();
        IdleArcadeTest::UseTestProductKinds();
    }
    // Makes another store over the same directory with each call. The list keeps the stores alive
    // after their models are gone, so that Record can still flush them.
    std::unique_ptr<ProductsModel> Open() {
        stores.push_back(std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dir.path()}));
        return std::make_unique<ProductsModel>(stores.back());
    }
    // Flushes the stores before reading, so changes still held in memory count as written. The
    // result is null both when there is no file and when the file has no Products entry.
    nlohmann::json Record() const {
        for (const auto& store : stores) store->Flush();
        std::ifstream in(dir.path() / "SaveFile.json");
        return in ? nlohmann::json::parse(in)["Products"] : nlohmann::json();
    }

    TestSupport::TempDir dir;
    std::vector<std::shared_ptr<Eng::SaveStore>> stores;
};

TEST_F(ProductsModelTest, ALimitedAmountStaysWithinZeroAndTheMaximumAndEveryChangeIsWrittenAndAnnounced) {
    struct Case {
        const char* what;
        int start;
        void (*change)(ProductsModel&);
        int expected;
    };
    // The maximum is 10, so 9 + 3 = 12 becomes 10 and 5 - 20 = -15 becomes 0. Using one at 0 stays
    // at 0.
    const Case cases[] = {
        {"add 3 at 9", 9, [](ProductsModel& m) { m.Add("Billet", 3); }, 10},
        {"use at 0", 0, [](ProductsModel& m) { m.Use("Billet"); }, 0},
        {"use at 4", 4, [](ProductsModel& m) { m.Use("Billet"); }, 3},
        {"add -20 at 5", 5, [](ProductsModel& m) { m.Add("Billet", -20); }, 0},
        {"set 11", 2, [](ProductsModel& m) { m.SetAmount("Billet", 11); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = Open();
        // The cases share one directory, so each sets its own start amount. This happens before
        // the listener is added and is therefore not counted as a change.
        model->SetAmount("Billet", c.start);
        int changes = 0;
        // Any code other than 0 adds 100, so a total of 1 proves both a single announcement and
        // its code.
        model->onChange.On([&](std::uint32_t code) { changes += code == 0 ? 1 : 100; });
        c.change(*model);
        EXPECT_EQ(model->GetAmount("Billet"), c.expected);
        EXPECT_EQ(changes, 1) << "one change, code 0, also when clamped to the same value";
        EXPECT_EQ(Record()["value"]["_amount"]["Billet"], c.expected);
        EXPECT_EQ(model->IsMaxAmount("Billet"), c.expected == 10);
    }
}

TEST_F(ProductsModelTest, AnInfiniteKindStaysMinusOneIsNeverSavedAndIsAlwaysAtItsMaximum) {
    auto model = Open();
    int changes = 0;
    model->onChange.On([&](std::uint32_t) { ++changes; });
    model->Add("Pistol", 3);
    model->Use("Pistol");
    model->SetAmount("Pistol", 4);
    EXPECT_EQ(model->GetAmount("Pistol"), -1);
    EXPECT_TRUE(model->IsMaxAmount("Pistol"));
    EXPECT_EQ(changes, 0);
    model->Add("Coffee", 1);  // writes the record: Pistol must not be in it
    EXPECT_EQ(Record()["value"]["_amount"], (nlohmann::json{{"Coffee", 1}}));
}

TEST_F(ProductsModelTest, AKindTheModelDoesNotHoldIsLoggedAndNothingChanges) {
    auto model = Open();
    // Covers the model's calls that take an id. The two that return something fall back to 0 and
    // false for an unknown kind.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"GetAmount", [&] { EXPECT_EQ(model->GetAmount("Bomb"), 0); }},
        {"SetAmount", [&] { model->SetAmount("Bomb", 3); }},
        {"Add", [&] { model->Add("Bomb", 3); }},
        {"Use", [&] { model->Use("Bomb"); }},
        {"IsMaxAmount", [&] { EXPECT_FALSE(model->IsMaxAmount("Bomb")); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        // A new capture per call means that each one must log exactly one error of its own.
        Eng::LogCapture log;
        call();
        EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"No item with id Bomb"});
    }
    EXPECT_TRUE(Record().is_null()) << "nothing written";
}

TEST_F(ProductsModelTest, AmountsLoadAsStoredUnderProductsAndSurviveARestart) {
    // The save has to be on disk before the model opens. The temporary stream closes at the end of
    // this statement, so the file is complete by then.
    std::ofstream(dir.path() / "SaveFile.json")
        << R"({"Products": {"__type": "[A]ProductsSaveData", "value": {"_amount": {"Pistol": 5, "Coffee": 12}}}})";
    {
        auto model = Open();
        EXPECT_EQ(model->GetAmount("Pistol"), -1) << "stored, but infinite in the data";
        EXPECT_EQ(model->GetAmount("Billet"), 0) << "absent from the save";
        EXPECT_EQ(model->GetAmount("Coffee"), 12) << "loaded as stored";
        // 12 - 1 = 11 is still above the maximum, so the stored amount drops to 10 and not to 11.
        model->Use("Coffee");
        EXPECT_EQ(model->GetAmount("Coffee"), 10) << "clamped at its next change";
        model->Add("Billet", 4);
    }
    // Pistol keeps its stored 5 although the model reports -1: writing the other kinds leaves that
    // entry alone.
    EXPECT_EQ(Record(), (nlohmann::json{{"__type", "[A]ProductsSaveData"},
                                        {"value", {{"_amount", {{"Billet", 4}, {"Coffee", 10}, {"Pistol", 5}}}}}}));
    // Record has just flushed the first store, so the new one finds the changed amounts in the
    // file.
    auto reopened = Open();
    EXPECT_EQ(reopened->GetAmount("Billet"), 4);
    EXPECT_EQ(reopened->GetAmount("Coffee"), 10);
}

TEST_F(ProductsModelTest, WithoutAPanelTheControllerOnlyChangesTheModel) {
    auto model = Open();
    // The controller is made by hand and its panel is left unset. The pulse is asked for as well,
    // to show that this needs no panel either: 0 + 2 - 1 = 1, with nothing logged.
    ProductsController controller;
    controller.model = model.get();
    Eng::LogCapture log;
    controller.Add("Billet", 2, true);
    controller.Use("Billet", true);
    controller.ValidatePanelAmount();
    EXPECT_EQ(model->GetAmount("Billet"), 1);
    EXPECT_TRUE(log.AllMessages().empty());
}

}  // namespace
