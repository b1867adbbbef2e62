/*
 * Builds mailto links with an escaped subject and body for the system to open, and passes quit
 * requests on to the application.
 */
#include "signals_toolkit/utils/UrlUtils.h"

#include "engine/core/Application.h"
#include "engine/services/WebRequests.h"

namespace OrvikCore::Tools {

std::string UrlUtils::MyEscapeURL(std::string_view url) {
    std::string escaped = Eng::EscapeURL(url);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        // A mailto link takes "+" literally, so "a+b" has to become "a%20b" for the draft to show
        // a space.
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

void UrlUtils::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    std::string url = "mailto:";
    url += email;
    url += "?subject=";
    url += MyEscapeURL(subject);
    url += "&body=";
    url += MyEscapeURL(body);
    Eng::Application::OpenURL(url);
}

void ApplicationUtils::Quit(int exitCode) { Eng::Application::Quit(exitCode); }

}  // namespace OrvikCore::Tools
