// The composite formatter and the number and time-span formats: the first 16 bytes give the
// values, the rest is the format, used whole as a composite format and as each value's own format.
// A malformed format is a FormatException, which the formatter promises; anything else that
// escapes, crashes or trips a sanitizer is a finding.
#include "engine/text/Format.h"

#include <cstring>

#include "fuzz/FuzzSupport.h"

namespace {

template <class T>
void Own(const T& value, std::string_view format) {
    try {
        (void)Eng::ToString(value, format);
    } catch (const Eng::FormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 16) return 0;
    double real = 0;
    std::int64_t whole = 0;
    float single = 0;
    std::memcpy(&real, data, 8);
    std::memcpy(&whole, data + 8, 8);
    std::memcpy(&single, data + 4, 4);
    const std::string_view format = Fuzz::Text(data + 16, size - 16);
    const Eng::TimeSpan span(whole);
    const std::string text = "text";
    try {
        (void)Eng::Format(format, real, whole, single, text, span, static_cast<std::uint64_t>(whole),
                          static_cast<int>(whole), true, 'c');
    } catch (const Eng::FormatException&) {
    }
    Own(real, format);
    Own(single, format);
    Own(whole, format);
    Own(static_cast<std::uint64_t>(whole), format);
    Own(static_cast<int>(whole), format);
    Own(span, format);
    return 0;
}
