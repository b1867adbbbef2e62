// precinct: starts the game in a window when there is a display (see WindowRun.h), else, or with
// --headless, without one (see HeadlessRun.h).

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/HeadlessRun.h"
#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "engine/core/Debug.h"
#include "engine/core/Version.h"
#include "engine/math/Random.h"
#include "engine/services/DataFolder.h"
#include "game_content/startup/GameStartup.h"

namespace {

constexpr double kMaxSeconds = 1'000'000;  // over eleven days of game time
// Used when --seconds is absent, both with --headless and when no window could be opened.
constexpr double kDefaultHeadlessSeconds = 5.0;

// The command line as parsed. An empty optional means that the option was not given, and the code
// that uses it picks the default.
struct Options {
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    std::optional<std::string> screenshot;
    bool mobile = false;
    std::optional<int> seed;
};

// The stream is a parameter because the text goes to standard output for --help but to standard
// error after a wrong command line.
void Usage(std::ostream& out) {
    out << "Usage: precinct [--headless] [--seconds N] [--screenshot PATH] [--data-dir PATH] [--seed N] [--mobile]\n"
           "  --headless         run without a window (also when there is no display)\n"
           "  --seconds N        seconds to play, 0 < N <= 1000000, in digits with an optional\n"
           "                     fraction: 5, 0.25 (default: headless 5, in a window until it is\n"
           "                     closed)\n"
           "  --screenshot PATH  after the seconds (default 5), write the window's last frame to\n"
           "                     PATH as PNG and exit\n"
           "  --data-dir PATH    folder of the save file (default: $PRECINCT_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/precinct, else ~/.local/share/precinct)\n"
           "  --seed N           seed of the game's random numbers, -2147483648 to 2147483647\n"
           "                     (default 5489): a run with the same seed and input repeats\n"
           "  --mobile           act as a mobile build: the ads run on the simulated kit\n"
           "  --help             this text\n";
}

// A plain decimal number, digits with an optional fraction ("5", "0.25"), in (0, kMaxSeconds].
std::optional<double> Seconds(std::string_view text) {
    // An empty part fails, which rules out "", "5." and ".5". Letting only digits through also
    // keeps out signs, exponents, "inf" and "nan", which from_chars could otherwise accept.
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = text.find('.');
    // For "0.25" the parts are "0" and "25". For "1.2.3" the second part is "2.3", whose point is
    // not a digit, so it fails. Without a point, substr(0, npos) is the whole text.
    if (!digits(text.substr(0, point)) || (point != std::string_view::npos && !digits(text.substr(point + 1))))
        return std::nullopt;
    double value = 0.0;
    // The error code needs no check: when the number is out of double's range, from_chars leaves
    // value at 0, which the next test refuses.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value <= 0.0 || value > kMaxSeconds) return std::nullopt;
    return value;
}

// A whole number in int's range, in digits with an optional leading minus.
std::optional<int> Seed(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow such as 2147483648 shows in error. Trailing characters show in stop: for "12x" it
    // points at the x, not at the end. A leading plus or space is refused too, as from_chars
    // doesn't take them.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Nothing when the command line is wrong (the reason has been written).
std::optional<Options> Parse(int argc, char** argv, bool& help) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the value from "--name=value" or from the next argument, and in the second form
        // moves i on so that the loop doesn't read the value as an option. The next argument is
        // taken whatever it looks like: in "--seconds --headless" the value is "--headless", which
        // Seconds then refuses.
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            const std::string prefix = std::string(name) + "=";
            // May return an empty string, as for "--seed=", so each caller has to deal with that
            // case.
            if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
            if (i + 1 < argc) return std::string(argv[++i]);
            std::cerr << "precinct: " << name << " needs a value\n";
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            // Ends parsing at once, so mistakes after --help are not reported, while one before it
            // has already returned an error.
            help = true;
            return options;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--mobile") {
            options.mobile = true;
            continue;
        }
        // rfind with position 0 matches only at the start of the argument, so it is a plain prefix
        // test.
        if (arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0) {
            const auto text = value("--screenshot");
            if (!text || text->empty()) {
                // A missing value has been reported by the lambda already; only an empty one still
                // needs its message.
                if (text) std::cerr << "precinct: --screenshot needs a file\n";
                return std::nullopt;
            }
            options.screenshot = *text;
            continue;
        }
        if (arg == "--seconds" || arg.rfind("--seconds=", 0) == 0) {
            const auto text = value("--seconds");
            if (!text) return std::nullopt;
            const auto seconds = Seconds(*text);
            if (!seconds) {
                std::cerr << "precinct: --seconds takes a number above 0 and at most 1000000, not '" << *text << "'\n";
                return std::nullopt;
            }
            // When an option is repeated, the last one wins.
            options.seconds = *seconds;
        } else if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
            const auto text = value("--seed");
            if (!text) return std::nullopt;
            const auto seed = Seed(*text);
            if (!seed) {
                std::cerr << "precinct: --seed takes a whole number from -2147483648 to 2147483647, not '" << *text
                          << "'\n";
                return std::nullopt;
            }
            options.seed = *seed;
        } else if (arg == Eng::DataFolder::kCommandLineOption ||
                   arg.rfind(std::string(Eng::DataFolder::kCommandLineOption) + "=", 0) == 0) {
            const auto text = value(Eng::DataFolder::kCommandLineOption);
            if (!text || text->empty()) {
                if (text) std::cerr << "precinct: --data-dir needs a folder\n";
                return std::nullopt;
            }
            options.dataDir = *text;
        } else {
            std::cerr << "precinct: unknown argument '" << arg << "'\n";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options doesn't matter.
    if (options.headless && options.screenshot) {
        std::cerr << "precinct: --screenshot needs the window, not --headless\n";
        return std::nullopt;
    }
    return options;
}

}  // namespace

// The exit status is 0 after --help, 2 for a wrong command line or an unusable data folder, 1 for
// a screenshot without a window, and otherwise that of the run.
int main(int argc, char** argv) {
    bool help = false;
    const std::optional<Options> options = Parse(argc, argv, help);
    // Tested before the options, because Parse also returns options when it stops at --help.
    if (help) {
        Usage(std::cout);
        return 0;
    }
    if (!options) {
        Usage(std::cerr);
        return 2;
    }

    // Installed before the game is made, so a signal during start-up is remembered and ends the
    // run at the loop's first check.
    CatchStopSignals();
    GameCore::GameScene::StartupOptions startup;
    startup.dataFolder = Eng::DataFolder::Resolve(options->dataDir);
    // Prepare returns a problem, so an empty result is the good case. It runs before the game is
    // made, which is given this folder.
    if (const std::optional<std::string> problem = Eng::DataFolder::Prepare(startup.dataFolder)) {
        std::cerr << "precinct: can't use the data folder \"" << startup.dataFolder.string() << "\": " << *problem << "\n";
        return 2;
    }
    startup.mobile = options->mobile;
    startup.writeAnalytics = true;
    // Seeded before the game is made, so that random numbers drawn during start-up follow the seed
    // too.
    if (options->seed) Eng::Random::InitState(*options->seed);

    Eng::Debug::Log(std::string("Precinct ") + Eng::kBuildVersion);
    // Shared by both ways of running: if the window fails to open, the headless run carries on
    // with this same game, including any frames stepped for the window.
    GameCore::GameScene::GameStartup game(startup);
    if (!options->headless) {
        std::string why;
        const std::optional<int> status = RunInWindow(game, {options->seconds, options->screenshot}, why);
        if (status) return *status;
        // Falling back would lose the picture that was asked for, so this is an error and not a
        // headless run.
        if (options->screenshot) {
            std::cerr << "precinct: " << why << ": no screenshot without a window\n";
            return 1;
        }
        std::cerr << "precinct: " << why << ": running headless\n";
    }
    return RunHeadless(game, options->seconds.value_or(kDefaultHeadlessSeconds));
}
