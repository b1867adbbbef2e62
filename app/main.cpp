// precinct: starts the game in a window when there is a display (see WindowRun.h). Headless, it
// simulates game time as fast as it can, printing the engine log, with one scripted touch that
// starts play.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Version.h"
#include "engine/input/Input.h"
#include "engine/services/DataFolder.h"
#include "engine/time/Time.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCSgnl.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kMaxSeconds = 1'000'000;  // over eleven days of game time
// The scripted touch comes this long after the first level is ready.
constexpr double kTouchAfterReady = 1.0;

constexpr double kDefaultHeadlessSeconds = 5.0;

struct Options {
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    std::optional<std::string> screenshot;
    bool mobile = false;
};

void Usage(std::ostream& out) {
    out << "Usage: precinct [--headless] [--seconds N] [--screenshot PATH] [--data-dir PATH] [--mobile]\n"
           "  --headless         run without a window (also when there is no display)\n"
           "  --seconds N        seconds to play, 0 < N <= 1000000, in digits with an optional\n"
           "                     fraction: 5, 0.25 (default: headless 5, in a window until it is\n"
           "                     closed)\n"
           "  --screenshot PATH  after the seconds (default 5), write the window's last frame to\n"
           "                     PATH as PNG and exit\n"
           "  --data-dir PATH    folder of the save file (default: $PRECINCT_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/precinct, else ~/.local/share/precinct)\n"
           "  --mobile           act as a mobile build: the ads run on the simulated kit\n"
           "  --help             this text\n";
}

// A plain decimal number, digits with an optional fraction ("5", "0.25"), in (0, kMaxSeconds].
std::optional<double> Seconds(std::string_view text) {
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = text.find('.');
    if (!digits(text.substr(0, point)) || (point != std::string_view::npos && !digits(text.substr(point + 1))))
        return std::nullopt;
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value <= 0.0 || value > kMaxSeconds) return std::nullopt;
    return value;
}

// Nothing when the command line is wrong (the reason has been written).
std::optional<Options> Parse(int argc, char** argv, bool& help) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            const std::string prefix = std::string(name) + "=";
            if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
            if (i + 1 < argc) return std::string(argv[++i]);
            std::cerr << "precinct: " << name << " needs a value\n";
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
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
        if (arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0) {
            const auto text = value("--screenshot");
            if (!text || text->empty()) {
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
            options.seconds = *seconds;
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
    if (options.headless && options.screenshot) {
        std::cerr << "precinct: --screenshot needs the window, not --headless\n";
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    const std::optional<Options> options = Parse(argc, argv, help);
    if (help) {
        Usage(std::cout);
        return 0;
    }
    if (!options) {
        Usage(std::cerr);
        return 2;
    }

    CatchStopSignals();
    GameCore::GameScene::StartupOptions startup;
    startup.dataFolder = Eng::DataFolder::Resolve(options->dataDir);
    if (const std::optional<std::string> problem = Eng::DataFolder::Prepare(startup.dataFolder)) {
        std::cerr << "precinct: can't use the data folder \"" << startup.dataFolder.string() << "\": " << *problem << "\n";
        return 2;
    }
    startup.mobile = options->mobile;
    startup.writeAnalytics = true;

    Eng::Debug::Log(std::string("Precinct ") + Eng::kBuildVersion);
    GameCore::GameScene::GameStartup game(startup);
    if (!options->headless) {
        std::string why;
        const std::optional<int> status = RunInWindow(game, {options->seconds, options->screenshot}, why);
        if (status) return *status;
        if (options->screenshot) {
            std::cerr << "precinct: " << why << ": no screenshot without a window\n";
            return 1;
        }
        std::cerr << "precinct: " << why << ": running headless\n";
    }
    const double seconds = options->seconds.value_or(kDefaultHeadlessSeconds);

    // One touch in the middle of the screen a moment after the first level is ready.
    double touchAt = -1.0;
    auto run = OrvikCore::Game::LevelManager::onLevelRun.Once([&](OrvikCore::Game::Level* level) {
        level->hub->Get<OrvikCore::Game::OCSgnl::LevelSignals::Ready>()->Once(
            [&](OrvikCore::Game::Level*) { touchAt = Eng::Time::unscaledTimeAsDouble() + kTouchAfterReady; });
    });
    const Eng::Vector2 centre(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f);
    bool touched = false;
    while (!StopRequested() && Eng::Time::unscaledTimeAsDouble() + kFrame * 0.5 < seconds) {
        if (!touched && touchAt >= 0.0 && Eng::Time::unscaledTimeAsDouble() >= touchAt) {
            touched = true;
            Eng::Input::FeedTouchDown(0, centre);
            game.engine().Step(kFrame);
            Eng::Input::FeedTouchUp(0, centre);
        }
        game.engine().Step(kFrame);
    }
    if (run->IsAddedToSignal()) run->Off();
    return 0;
}
