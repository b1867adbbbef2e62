#include "signals_toolkit/utils/UrlUtils.h"

#include <cctype>

#include "engine/core/Application.h"

namespace OrvikCore::Tools {
namespace {

// Form-style escaping: unreserved characters stay, spaces become "+", every other byte "%XX".
std::string EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string UrlUtils::MyEscapeURL(std::string_view url) {
    std::string escaped = EscapeURL(url);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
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
