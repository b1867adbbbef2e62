#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Eng {

// The types a console command's arguments can have.
enum class ConsoleArgType { Int, Float, Double, Bool, String };
using ConsoleValue = std::variant<int, float, double, bool, std::string>;

// A command of the debug console: the types of its arguments (at most four) and how to run it
// with arguments already read as those types. A function with a result gives the result as text.
struct ConsoleCommand {
    static constexpr std::size_t kMaxArguments = 4;

    std::vector<ConsoleArgType> parameters;
    std::function<std::optional<std::string>(const std::vector<ConsoleValue>&)> invoke;

    // Reads one argument as `type`; false when the text is not of that type.
    static bool Parse(std::string_view text, ConsoleArgType type, ConsoleValue& value);
    // How messages name a type: "a whole number", "a number", "true or false", "text".
    static const char* Describe(ConsoleArgType type);

    // A command from any function or function object of up to four int, float, double, bool or
    // std::string parameters, returning nothing or a value that can be written to a stream.
    template <class R, class... A>
    static ConsoleCommand From(std::function<R(A...)> function);
    template <class F>
    static ConsoleCommand From(F&& function) {
        return From(std::function(std::forward<F>(function)));
    }

private:
    template <class T>
    static constexpr ConsoleArgType TypeOf();
};

template <class T>
constexpr ConsoleArgType ConsoleCommand::TypeOf() {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, int>) return ConsoleArgType::Int;
    else if constexpr (std::is_same_v<U, float>) return ConsoleArgType::Float;
    else if constexpr (std::is_same_v<U, double>) return ConsoleArgType::Double;
    else if constexpr (std::is_same_v<U, bool>) return ConsoleArgType::Bool;
    else if constexpr (std::is_same_v<U, std::string>) return ConsoleArgType::String;
    else static_assert(sizeof(U) == 0, "console arguments are int, float, double, bool or std::string");
}

template <class R, class... A>
ConsoleCommand ConsoleCommand::From(std::function<R(A...)> function) {
    static_assert(sizeof...(A) <= kMaxArguments, "a console command takes at most four arguments");
    ConsoleCommand command;
    command.parameters = {TypeOf<A>()...};
    command.invoke = [function =
                          std::move(function)](const std::vector<ConsoleValue>& values) -> std::optional<std::string> {
        auto call = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return function(std::get<std::decay_t<A>>(values[I])...);
        };
        if constexpr (std::is_void_v<R>) {
            call(std::index_sequence_for<A...>{});
            return std::nullopt;
        } else {
            std::ostringstream text;
            if constexpr (std::is_same_v<std::decay_t<R>, bool>) text << std::boolalpha;
            text << call(std::index_sequence_for<A...>{});
            return text.str();
        }
    };
    return command;
}

}  // namespace Eng
