#pragma once

#include <string>
#include <string_view>

namespace OrvikCore::Tools {

class UrlUtils {
public:
    // Percent-encodes the text for a URL, with spaces as "%20" rather than "+".
    static std::string MyEscapeURL(std::string_view url);
    // Opens a mail draft through the system's URL handler.
    static void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
};

class ApplicationUtils {
public:
    static void Quit(int exitCode);
};

class VehicleUtils {
public:
    // Wheel turns per second at a speed: one turn covers the wheel's circumference.
    static float VehicleWheelRotPerSec(float vehicleSpeed, float wheelRadius) {
        return vehicleSpeed / (wheelRadius * 6.2831855f);
    }
};

// Queries that only mean something in a web build; this build is native.
class OCWebGLHelper {
public:
    static bool IsMobileBrowser() { return false; }
    static bool WindowFocus() { return false; }
};

}  // namespace OrvikCore::Tools
