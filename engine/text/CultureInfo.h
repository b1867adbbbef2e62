#pragma once

#include <string>

namespace Eng {

// The parts of a culture that number texts depend on. The game's own texts are culture-invariant;
// only the idle-number display follows the device's culture, and of it only the separators.
struct CultureInfo {
    std::string name;
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";

    static const CultureInfo& InvariantCulture();
    // The device's culture; the invariant one until something sets it.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
};

}  // namespace Eng
