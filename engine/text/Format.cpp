/*
 * Expands a composite format in one left-to-right pass: literal characters are copied, and each
 * braced item is parsed, handed to its argument's own writer and then padded. The text goes
 * straight onto the caller's string, so whatever precedes a malformed item is already there when
 * the exception is thrown. Items reach their arguments by index, in any order and as often as they
 * like.
 */
#include "engine/text/Format.h"

namespace Eng {

namespace {

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

}  // namespace

void AppendFormat(std::string& out, std::string_view format, const FormatArg* args, size_t count) {
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // Index
        if (i >= n || format[i] < '0' || format[i] > '9') BadFormat();
        size_t index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checked after each digit, so a long run of digits throws before the multiplication
            // can overflow.
            if (index >= 1'000'000) BadFormat();
            ++i;
        }
        if (index >= count) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        }
        while (i < n && format[i] == ' ') ++i;
        // Alignment
        int width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            // A minus sign puts the padding on the right: for 42, {0,-5} gives 42 and three
            // spaces, {0,5} three spaces and 42.
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || format[i] < '0' || format[i] > '9') BadFormat();
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width >= 1'000'000) BadFormat();
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        // Format string, up to the closing brace
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            const size_t start = ++i;
            // The first closing brace ends the item, so a doubled one is no escape here.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') BadFormat();
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') BadFormat();
        ++i;

        // The item's length is known only after writing, so it is measured from here. The width is
        // a minimum; longer text stays whole.
        const size_t before = out.size();
        args[index].AppendTo(out, itemFormat);
        const size_t written = out.size() - before;
        if (written < static_cast<size_t>(width)) {
            const size_t pad = static_cast<size_t>(width) - written;
            if (left) {
                out.append(pad, ' ');
            } else {
                out.insert(before, pad, ' ');
            }
        }
    }
}

}  // namespace Eng
