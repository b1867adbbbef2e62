/*
 * Holds one process-wide current culture that starts as a copy of the invariant one; setting it
 * overwrites that object, so references returned earlier see the change.
 */
#include "engine/text/CultureInfo.h"

namespace Eng {

namespace {
CultureInfo& Current() {
    static CultureInfo culture = CultureInfo::InvariantCulture();
    return culture;
}
}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant{"", ".", ","};
    return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

}  // namespace Eng
