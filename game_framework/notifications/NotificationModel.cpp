/*
 * Lists the fields of a notification's data for a visitor, with one block for each platform nested
 * in the model.
 */
#include "game_framework/notifications/NotificationModel.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(NotificationModel);

// Each quoted name is the key its member is visited under, so renaming a member is harmless while
// changing the string alters the data's format.
void NotificationModel::Android::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("title", title);
    v.Field("text", text);
    v.Field("smallIcon", smallIcon);
    v.Field("largeIcon", largeIcon);
    v.Field("smallIconColor", smallIconColor);
}

void NotificationModel::Ios::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("title", title);
    v.Field("subTitle", subTitle);
    v.Field("body", body);
    v.Field("showInForeground", showInForeground);
    v.Field("categoryIdentifier", categoryIdentifier);
    v.Field("threadIdentifier", threadIdentifier);
}

void NotificationModel::Fields(Eng::FieldVisitor& v) {
    v.Field("android", android);
    v.Field("ios", ios);
}

}  // namespace OrvikCore::Game
