#include "engine/services/LocalNotifications.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using namespace Eng;

namespace {

// Only title and time vary; the other fields are fixed so that they can be checked after a reload.
LocalNotification Note(const std::string& title, DateTime when) {
    LocalNotification n;
    n.title = title;
    n.text = "Come back";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.color = Color(1, 0.5f, 0, 1);
    n.fireTime = when;
    return n;
}

}  // namespace

TEST(LocalNotificationsStandIn, PendingNotificationsAreReplacedByIdCancelledAndKeptOnDisk) {
    TestSupport::TempDir dir;
    const DateTime noon(2024, 5, 1, 12);
    {
        LocalNotificationsStandIn service(dir.path());
        service.RegisterChannel({"main", "Main", "Reminders"});
        service.SendNotification(Note("first", noon), "main", 7);
        service.SendNotification(Note("other", noon), "main", 8);
        // Id 7 is pending already, so this replaces "first" and moves the time by a day.
        service.SendNotification(Note("second", noon.AddHours(24)), "main", 7);
        service.CancelNotification(8);
        ASSERT_EQ(service.pending().size(), 1u);
        EXPECT_EQ(service.pending()[0].notification.title, "second");
        EXPECT_EQ(service.cancelled(), std::vector<int>{8});
        EXPECT_EQ(service.channels(), (std::vector<NotificationChannel>{{"main", "Main", "Reminders"}}));
    }
    std::ifstream in(dir.path() / "Notifications.json");
    const auto document = nlohmann::json::parse(in);
    ASSERT_EQ(document["pending"].size(), 1u);
    // Noon on 1 May plus 24 hours, written with seven decimal places of a second.
    EXPECT_EQ(document["pending"][0]["fireTime"], "2024-05-02T12:00:00.0000000");
    EXPECT_EQ(document["pending"][0]["channel"], "main");

    // Nothing is sent to this instance: what it holds comes from the file.
    LocalNotificationsStandIn restarted(dir.path());
    ASSERT_EQ(restarted.pending().size(), 1u);
    EXPECT_EQ(restarted.pending()[0].id, 7);
    EXPECT_EQ(restarted.pending()[0].notification.fireTime, noon.AddHours(24));
    EXPECT_EQ(restarted.pending()[0].notification.color, Color(1, 0.5f, 0, 1));
    restarted.CancelNotification(7);
    EXPECT_TRUE(restarted.pending().empty());
}
