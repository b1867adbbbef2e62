#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "game_framework/notifications/AndroidNotificationsHandler.h"
#include "game_framework/notifications/BreloPushNotificationScheduler.h"
#include "tests/game_framework/cheats/CheatPanelFixture.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using Eng::DateTime;
using Eng::LogCapture;
using Eng::LogType;

namespace {

// The values are positional: id, title, text, small icon, large icon and colour. The first-start
// test checks each of them, and the tap test relies on id 17.
std::shared_ptr<NotificationModel> Model() {
    auto model = std::make_shared<NotificationModel>();
    model->android = {17, "Officer!", "The precinct needs you", "icon_small", "icon_large", Eng::Color(0, 0, 1, 1)};
    return model;
}

GameCoreSettings::PushNotifications::Android Channel() { return {"reminders", "Reminders", "Come back reminders"}; }

class PushNotificationsTest : public SaveTest::StoreFixture {
protected:
    // One application start at `now`: a new process with the same data folder.
    std::vector<std::string> Start(DateTime now) {
        // The clock is set before anything is built, because the scheduler works out the fire time
        // from it in Construct().
        clock.Set(now);
        notifications = std::make_unique<Eng::LocalNotificationsStandIn>(File().parent_path());
        handler = std::make_unique<AndroidNotificationsHandler>(Channel());
        handler->notifications = notifications.get();
        handler->Construct();
        saveData = std::make_unique<BreloPushNotificationSaveData>(NewStore());
        // Opened after the handler is constructed, so the returned messages are the scheduler's
        // alone.
        LogCapture log;
        BreloPushNotificationScheduler scheduler(model);
        scheduler.pushNotificationsHandler = handler.get();
        scheduler.saveData = saveData.get();
        scheduler.clock = &clock;
        // Runs the whole arming step, so the handler, record and clock must be set before it.
        scheduler.Construct();
        return log.AllMessages();
    }
    // Gives the fire time of the last pending notification, or nothing when none is pending, so
    // tests can compare it without checking for an empty list first.
    std::optional<DateTime> Pending() const {
        if (notifications->pending().empty()) return std::nullopt;
        return notifications->pending().back().notification.fireTime;
    }
    // Reads through a new store, so it reports what was saved and not what the last start's record
    // holds in memory.
    int SavedCount() { return BreloPushNotificationSaveData(NewStore()).value()->scheduleCount(); }

    std::shared_ptr<NotificationModel> model = Model();
    Eng::ManualClock clock;
    std::unique_ptr<Eng::LocalNotificationsStandIn> notifications;
    std::unique_ptr<AndroidNotificationsHandler> handler;
    std::unique_ptr<BreloPushNotificationSaveData> saveData;
};

const DateTime kStart(2024, 3, 10, 9, 30);

}  // namespace

TEST_F(PushNotificationsTest, FirstStartArmsTheNotificationOneDayAheadOnTheSettingsChannel) {
    EXPECT_EQ(Start(kStart),
              std::vector<std::string>{"Brelo PN scheduled: 03/11/2024 09:30:00. Will trigger 24 hours from now."});
    EXPECT_EQ(notifications->channels(),
              (std::vector<Eng::NotificationChannel>{{"reminders", "Reminders", "Come back reminders", 3}}));
    ASSERT_EQ(notifications->pending().size(), 1u);
    const auto& pending = notifications->pending()[0];
    EXPECT_EQ(pending.id, 17);
    EXPECT_EQ(pending.channelId, "reminders");
    EXPECT_EQ(pending.notification.title, "Officer!");
    EXPECT_EQ(pending.notification.text, "The precinct needs you");
    EXPECT_EQ(pending.notification.smallIcon, "icon_small");
    EXPECT_EQ(pending.notification.largeIcon, "icon_large");
    EXPECT_EQ(pending.notification.color, Eng::Color(0, 0, 1, 1));
    EXPECT_EQ(pending.notification.fireTime, kStart.AddHours(24));
    EXPECT_EQ(notifications->cancelled(), std::vector<int>{17});  // cancelled before it is re-armed
    // The record keeps the time the notification is due, not the time of the start; later starts
    // are early or late in relation to it.
    EXPECT_EQ(Document()["BreloPushNotification"]["value"]["_scheduled"], "2024-03-11T09:30:00.0000000");
}

TEST_F(PushNotificationsTest, EarlyRestartKeepsTheCountAndMovesTheNotification) {
    Start(kStart);
    Start(kStart.AddHours(1));
    EXPECT_EQ(SavedCount(), 1);
    // One hour in, the armed time is not reached, so the delay stays at 24 hours but is counted
    // from the new start: 1 + 24 = 25 hours after the first.
    EXPECT_EQ(Pending(), kStart.AddHours(25));
    // The second start replaces the notification instead of adding another.
    ASSERT_EQ(notifications->pending().size(), 1u);
}

TEST_F(PushNotificationsTest, EachLateStartAddsADayUpTo144HoursThenNothing) {
    DateTime now = kStart;
    Start(now);
    // The first start above made the count 1. The next comes at hour 25, one hour after the armed
    // time, so the count becomes 2 and the delay 48 hours; the last pass gives 6 and 144 hours.
    for (int count = 2; count <= 6; ++count) {
        now = Pending()->AddHours(1);  // after the armed time
        const auto log = Start(now);
        EXPECT_EQ(SavedCount(), count);
        EXPECT_EQ(Pending(), now.AddHours(count * 24));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "Brelo PN scheduled: " + now.AddHours(count * 24).ToString() + ". Will trigger " +
                              std::to_string(count * 24) + " hours from now.");
    }
    // Before the 144-hour notification is due: it is cancelled for good.
    EXPECT_EQ(Start(now.AddHours(2)),
              std::vector<std::string>{"Reached max amount of Brelo Push Notification. No more again!"});
    EXPECT_EQ(Pending(), std::nullopt);
    EXPECT_EQ(Start(now.AddHours(500)),
              std::vector<std::string>{"Reached max amount of Brelo Push Notification. No more again!"});
    EXPECT_EQ(Pending(), std::nullopt);
    // The count stays at its limit, so every further start is refused, even one long after the
    // last armed time.
    EXPECT_EQ(SavedCount(), 6);
}

TEST_F(PushNotificationsTest, TappedNotificationIsRecognisedById) {
    Start(kStart);
    EXPECT_FALSE(handler->IsTappedOnAnyNotification());
    EXPECT_FALSE(handler->IsTappedOnNotification(*model));
    // An id other than the model's counts as a tap on some notification, but not on this one.
    notifications->SetOpenedFromNotification(99);
    EXPECT_TRUE(handler->IsTappedOnAnyNotification());
    EXPECT_FALSE(handler->IsTappedOnNotification(*model));
    notifications->SetOpenedFromNotification(17);
    EXPECT_TRUE(handler->IsTappedOnNotification(*model));
}

TEST_F(PushNotificationsTest, MissingNotificationAssetIsLoggedAndArmsNothing) {
    // Start() passes the fixture's model to the scheduler, so it has to be cleared before the
    // call.
    model = nullptr;
    EXPECT_EQ(Start(kStart),
              std::vector<std::string>{"GameCoreSettings has no breloModel; no Brelo Push Notification is scheduled."});
    EXPECT_EQ(Pending(), std::nullopt);
    // The record is not written either, so a start without a model uses up none of the six steps.
    EXPECT_FALSE(FileExists());
}

TEST_F(PushNotificationsTest, ContainerWiresTheSchedulerAndArmsAtInjection) {
    Eng::LocalNotificationsStandIn standIn(File().parent_path());
    BreloPushNotificationSaveData record(store);
    clock.Set(kStart);
    Eng::Di::Container container;
    container.Bind<Eng::ILocalNotifications>().FromInstance(&standIn);
    container.Bind<Eng::IClock>().FromInstance(static_cast<Eng::IClock*>(&clock));
    container.Bind<BreloPushNotificationSaveData>().FromInstance(&record);
    container.BindInterfacesTo<AndroidNotificationsHandler>().AsSingle().WithArguments(Channel());
    // Nothing in the test asks for the scheduler. NonLazy makes ResolveRoots() create it, and that
    // alone has to arm the notification.
    container.Bind<BreloPushNotificationScheduler>().AsSingle().WithArguments(model).NonLazy();
    LogCapture log;
    container.ResolveRoots();
    EXPECT_EQ(standIn.channels().size(), 1u);
    ASSERT_EQ(standIn.pending().size(), 1u);
    EXPECT_EQ(standIn.pending()[0].notification.fireTime, kStart.AddHours(24));
}

TEST_F(PushNotificationsTest, TheCheatDrawerSchedulesFiveSecondsAheadAndLeavesTheRecordAlone) {
    Eng::Screen::SetSize(1080, 1920);
    Eng::ImmediateGui::Context();
    Eng::Engine engine;
    CheatAndDebugSettings::CheatPanel layout;
    CheatPanelGUI panel(layout, nullptr);
    panel.SetActive(true);
    Eng::SceneObject::Create("PanelDrawer")->AddComponent<CheatTest::PanelDrawer>()->panel = &panel;
    clock.Set(kStart);
    notifications = std::make_unique<Eng::LocalNotificationsStandIn>(File().parent_path());
    handler = std::make_unique<AndroidNotificationsHandler>(Channel());
    handler->notifications = notifications.get();
    handler->Construct();
    saveData = std::make_unique<BreloPushNotificationSaveData>(NewStore());
    {
        // The inner block ends the scheduler's life before the last check, which needs the panel
        // to still exist.
        BreloPushNotificationScheduler scheduler(model);
        scheduler.pushNotificationsHandler = handler.get();
        scheduler.saveData = saveData.get();
        scheduler.clock = &clock;
        // Set before Construct(), which adds the scheduler's drawer to the panel.
        scheduler.cheatPanelGUI = &panel;
        scheduler.Construct();
        ASSERT_EQ(panel.handlerCount(), 1);
        const DateTime armed = saveData->value()->scheduled();
        // Two hours later, five seconds from now and five seconds from the start are different
        // times, so the check below can tell which one the button uses.
        clock.Set(kStart.AddHours(2));
        TestSupport::GuiDriver gui;
        gui.Frames(2);
        ASSERT_NE(TestSupport::GuiDriver::Find("Brelo Push Notification"), nullptr);
        ASSERT_TRUE(gui.Click("Schedule in 5 sec"));
        EXPECT_EQ(Pending(), kStart.AddHours(2).AddSeconds(5));
        // The button moves only the notification. The armed time and count still describe the
        // regular schedule, so trying it out does not use up a step.
        EXPECT_EQ(saveData->value()->scheduled(), armed);
        EXPECT_EQ(saveData->value()->scheduleCount(), 1);
    }
    EXPECT_EQ(panel.handlerCount(), 0) << "the drawer goes with the scheduler";
}
