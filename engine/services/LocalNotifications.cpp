/*
 * Keeps channels and pending notifications in memory and mirrors them to one JSON file. The
 * constructor reads the pending list back; after that each registration, send or cancel changes
 * the lists first and then rewrites the whole file. Channels are written but not read back, so
 * they must be registered again in each run.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/json/ParseJson.h"
#include "engine/services/FileIO.h"

namespace Eng {
namespace {

nlohmann::json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration}};
}

nlohmann::json ToJson(const LocalNotificationsStandIn::Pending& p) {
    const LocalNotification& n = p.notification;
    return {{"id", p.id},
            {"channel", p.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
            {"fireTime", n.fireTime.ToIsoString()}};
}

// Only the id is required: at() throws when it is missing, while the other fields fall back to a
// default. A field of an incompatible type throws too, and Load catches both.
LocalNotificationsStandIn::Pending PendingFromJson(const nlohmann::json& j) {
    LocalNotificationsStandIn::Pending p;
    p.id = j.at("id").get<int>();
    p.channelId = j.value("channel", "");
    LocalNotification& n = p.notification;
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    const auto color = j.value("color", std::vector<float>{0, 0, 0, 0});
    // With any other number of components the notification keeps its default colour.
    if (color.size() == 4) n.color = Color(color[0], color[1], color[2], color[3]);
    n.fireTime = DateTime::ParseIso(j.value("fireTime", "")).value_or(DateTime::MinValue());
    return p;
}

}  // namespace

LocalNotificationsStandIn::LocalNotificationsStandIn(std::filesystem::path folder)
    : _path(std::move(folder) / "Notifications.json") {
    Load();
}

void LocalNotificationsStandIn::Load() {
    std::string error;
    const std::optional<std::string> text = FileIO::ReadAll(_path, error);
    // An absent file, as on a first run, leaves the pending list empty.
    if (!text) return;
    try {
        std::string problem;
        // Text that does not parse becomes a null document, on which at() throws, so it ends in
        // the same handler as a missing "pending" key.
        const nlohmann::json document = ParseJson(*text, problem).value_or(nlohmann::json());
        for (const auto& item : document.at("pending")) _pending.push_back(PendingFromJson(item));
    } catch (const nlohmann::json::exception&) {
        // Entries before the bad one have already been added; clearing them keeps the list from
        // being half loaded.
        _pending.clear();
        Debug::LogWarning("Notifications file \"" + _path.string() + "\" is unreadable; it will be rewritten.");
    }
}

void LocalNotificationsStandIn::Write() const {
    nlohmann::json document = {{"channels", nlohmann::json::array()}, {"pending", nlohmann::json::array()}};
    for (const auto& channel : _channels) document["channels"].push_back(ToJson(channel));
    for (const auto& pending : _pending) document["pending"].push_back(ToJson(pending));
    std::string error;
    if (!FileIO::WriteAtomically(_path, document.dump(2) + "\n", true, error))
        Debug::LogError("Notifications file \"" + _path.string() + "\" could not be written: " + error);
}

void LocalNotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id replaces the channel in place, so it keeps its position in the list.
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != _channels.end()) *it = channel;
    else _channels.push_back(channel);
    Write();
}

void LocalNotificationsStandIn::SendNotification(const LocalNotification& notification, const std::string& channelId,
                                                 int id) {
    // Erasing first keeps one pending entry per id; a replaced notification moves to the end of
    // the list.
    std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
    _pending.push_back({id, channelId, notification});
    Write();
}

void LocalNotificationsStandIn::CancelNotification(int id) {
    // Recorded even when no pending notification has this id.
    _cancelled.push_back(id);
    std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
    Write();
}

}  // namespace Eng
