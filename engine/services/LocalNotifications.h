#pragma once

#include "engine/math/Color.h"
#include "engine/services/DateTime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Eng {

// A channel that notifications are sent on; importance on the platform's scale
// (none 0, low 2, default 3, high 4). The other options are off unless set.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Color color;
    DateTime fireTime;
};

// The platform's local notifications.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces a pending notification with the same id.
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    virtual void CancelNotification(int id) = 0;
    // The id of the notification through which the application was opened, if any.
    virtual std::optional<int> OpenedFromNotification() const = 0;
};

// Local notifications on this machine: nothing pops up; what is pending is kept in
// "Notifications.json" in the data folder (so a developer can see it, and it survives a restart
// as on a phone) and is readable here for tests.
class LocalNotificationsStandIn final : public ILocalNotifications {
public:
    struct Pending {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    explicit LocalNotificationsStandIn(std::filesystem::path folder);

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId, int id) override;
    void CancelNotification(int id) override;
    std::optional<int> OpenedFromNotification() const override { return _openedFrom; }

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    const std::vector<Pending>& pending() const { return _pending; }
    // Cancellations asked for, in order.
    const std::vector<int>& cancelled() const { return _cancelled; }
    void SetOpenedFromNotification(std::optional<int> id) { _openedFrom = id; }
    const std::filesystem::path& filePath() const { return _path; }

private:
    void Load();
    void Write() const;

    std::filesystem::path _path;
    std::vector<NotificationChannel> _channels;
    std::vector<Pending> _pending;
    std::vector<int> _cancelled;
    std::optional<int> _openedFrom;
};

}  // namespace Eng
