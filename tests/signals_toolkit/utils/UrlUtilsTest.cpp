/*
 * Checks URL escaping, the mail link and quit request handed to the application, and a few small
 * vehicle and browser helpers. The application keeps opened URLs and the exit code as static
 * state, and the mail check expects exactly one URL in the list.
 */
#include "signals_toolkit/utils/UrlUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace OrvikCore::Tools {
namespace {

TEST(UrlUtilsTest, SpacesBecomePercentTwentyAndOtherBytesAreEscaped) {
    EXPECT_EQ(UrlUtils::MyEscapeURL("hello world"), "hello%20world");
    EXPECT_EQ(UrlUtils::MyEscapeURL("a+b&c=d"), "a%2Bb%26c%3Dd");  // a plus of the text stays apart from the spaces
    // The accented letter is two bytes in UTF-8, and each is escaped by itself.
    EXPECT_EQ(UrlUtils::MyEscapeURL("caf\xC3\xA9"), "caf%C3%A9");
    EXPECT_EQ(UrlUtils::MyEscapeURL("A-z_0.9~"), "A-z_0.9~");
}

TEST(UrlUtilsTest, MailDraftsAndQuitGoThroughTheApplication) {
    UrlUtils::SendEmail("help@example.com", "Bug report", "It crashed & burned");
    EXPECT_EQ(Eng::Application::openedUrls(),
              (std::vector<std::string>{"mailto:help@example.com?subject=Bug%20report&body=It%20crashed%20%26%20burned"}));

    ApplicationUtils::Quit(3);
    EXPECT_TRUE(Eng::Application::quitRequested());
    EXPECT_EQ(Eng::Application::exitCode(), 3);
}

TEST(UrlUtilsTest, WheelTurnsAndTheWebBuildQueries) {
    // A wheel of radius 0.5 rolls pi per turn, so a speed of 2 pi makes two turns a second.
    EXPECT_FLOAT_EQ(VehicleUtils::VehicleWheelRotPerSec(6.2831855f, 0.5f), 2.0f);
    EXPECT_FALSE(OCWebGLHelper::IsMobileBrowser());
    EXPECT_FALSE(OCWebGLHelper::WindowFocus());
}

}  // namespace
}  // namespace OrvikCore::Tools
