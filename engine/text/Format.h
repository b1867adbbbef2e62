#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/CultureInfo.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/TimeSpan.h"

namespace Eng {

// How a value of type T is written into a text, given the format after the colon of "{0:...}".
// Specialise it for a type of your own, or give the type a `std::string ToString() const`.
template <class T, class = void>
struct Formatter;

template <class T>
concept Formattable = requires(std::string& out, const T& value, std::string_view format) {
    Formatter<T>::Append(out, value, format);
};

template <>
struct Formatter<bool> {
    static void Append(std::string& out, bool value, std::string_view) { out += value ? "True" : "False"; }
};

template <>
struct Formatter<char> {
    static void Append(std::string& out, char value, std::string_view) { out += value; }
};

template <class T>
struct Formatter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    static void Append(std::string& out, T value, std::string_view format) {
        // Hexadecimal shows a negative value in the two's complement of its own width.
        const bool hex = !format.empty() && (format[0] == 'X' || format[0] == 'x');
        if constexpr (std::is_signed_v<T>) {
            if (!hex) {
                AppendNumber(out, static_cast<std::int64_t>(value), format);
                return;
            }
        }
        AppendNumber(out, static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value)), format);
    }
};

template <>
struct Formatter<float> {
    static void Append(std::string& out, float value, std::string_view format) { AppendNumber(out, value, format); }
};

template <>
struct Formatter<double> {
    static void Append(std::string& out, double value, std::string_view format) { AppendNumber(out, value, format); }
};

template <class T>
struct Formatter<T, std::enable_if_t<std::is_convertible_v<const T&, std::string_view>>> {
    static void Append(std::string& out, const T& value, std::string_view) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return;  // a null text prints as nothing
        }
        out += std::string_view(value);
    }
};

// Enums print their registered name ("G" or no format) or their number ("D").
template <class T>
struct Formatter<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Append(std::string& out, T value, std::string_view format) {
        if (format == "D" || format == "d") {
            AppendNumber(out, static_cast<std::int64_t>(value), {});
        } else {
            out += EnumToString(value);
        }
    }
};

template <>
struct Formatter<TimeSpan> {
    static void Append(std::string& out, const TimeSpan& value, std::string_view format) { value.AppendTo(out, format); }
};

// Anything with ToString() prints that, as C# objects do.
template <class T>
struct Formatter<T, std::enable_if_t<!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
                                     !std::is_convertible_v<const T&, std::string_view> &&
                                     std::is_convertible_v<decltype(std::declval<const T&>().ToString()), std::string_view>>> {
    static void Append(std::string& out, const T& value, std::string_view) { out += value.ToString(); }
};

// A type-erased reference to one argument of a composite format.
class FormatArg {
public:
    template <class T>
        requires Formattable<T>
    FormatArg(const T& value)
        : _value(std::addressof(value)), _append([](std::string& out, const void* v, std::string_view format) {
              Formatter<T>::Append(out, *static_cast<const T*>(v), format);
          }) {}

    void AppendTo(std::string& out, std::string_view format) const { _append(out, _value, format); }

private:
    const void* _value;
    void (*_append)(std::string&, const void*, std::string_view);
};

// C#'s composite formatting: "{index[,alignment][:format]}", with "{{" and "}}" for braces.
// A malformed format or a missing argument is a programming error (FormatException).
void AppendFormat(std::string& out, std::string_view format, const FormatArg* args, size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    if constexpr (sizeof...(Args) == 0) {
        AppendFormat(out, format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        AppendFormat(out, format, list, sizeof...(Args));
    }
    return out;
}

// The value's text as "{0:format}" would write it.
template <class T>
    requires Formattable<T>
std::string ToString(const T& value, std::string_view format = {}) {
    std::string out;
    Formatter<T>::Append(out, value, format);
    return out;
}

}  // namespace Eng
