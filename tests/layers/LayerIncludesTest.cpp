/*
 * Enforces the include rules between the project's top folders by reading the sources as text. The
 * scan walks the layer folders and desktop, picks out each include line with a regular expression,
 * reduces its path to a top folder, and asks the rule function whether that crossing is allowed.
 * Refused includes become report lines. The tests run the scan on the real tree, check the rule
 * function against a table, and run the scan on a small made-up tree with known violations.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up: each may include itself and the layers below it.
constexpr std::array<std::string_view, 6> kChain = {"engine",      "signals_toolkit", "game_framework",
                                                    "idle_arcade", "game_content",    "app"};
// The desktop front end stands beside the chain: it includes only the engine, and only the app
// includes it. Tests and benchmarks may include anything, and nothing includes them.
constexpr std::string_view kDesktop = "desktop";
constexpr std::array<std::string_view, 2> kExempt = {"tests", "bench"};

// Gives the height in the chain, 0 for engine up to 5 for app, or -1 for a folder that isn't part
// of it, such as desktop or tests.
int ChainIndex(std::string_view folder) {
    const auto at = std::find(kChain.begin(), kChain.end(), folder);
    return at == kChain.end() ? -1 : static_cast<int>(at - kChain.begin());
}

bool IsExempt(std::string_view folder) { return std::find(kExempt.begin(), kExempt.end(), folder) != kExempt.end(); }

bool IsProjectFolder(std::string_view folder) {
    return ChainIndex(folder) >= 0 || folder == kDesktop || IsExempt(folder);
}

// Whether code under the top folder `from` may include a header under the top folder `to`.
bool MayInclude(std::string_view from, std::string_view to) {
    // The order of the checks matters: the same folder passes first, so desktop may include itself
    // before the desktop rules are asked. What remains is compared by height: idle_arcade (3) may
    // include signals_toolkit (1), but engine (0) may not. A `from` of tests or bench is refused
    // other folders here, which the scan never asks about because it doesn't walk them.
    if (from == to) return true;
    if (to == kDesktop) return from == "app";
    if (from == kDesktop) return to == "engine";
    if (IsExempt(to)) return false;
    const int f = ChainIndex(from);
    const int t = ChainIndex(to);
    return f >= 0 && t >= 0 && t <= f;
}

// The top folder a file includes, or empty for a header outside the project (the system's, a
// package's, a generated one). Quoted paths are written from the repository root; one that
// starts with a dot is taken relative to the including file.
std::string IncludedFolder(const fs::path& root, const fs::path& file, const std::string& path, bool quoted) {
    // An angle-bracket path is kept as written, so a project folder named that way is still
    // checked, while <vector> yields no project folder. A bare quoted name such as "C.h" takes the
    // including file's own top folder.
    fs::path target(path);
    // Worked out on the path text alone, so the target need not exist. From engine/core/B.cpp,
    // "../../app/Main.h" normalises to app/Main.h under the root, which gives app.
    if (quoted && (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0))
        target = (file.parent_path() / path).lexically_normal().lexically_relative(root);
    else if (quoted && path.find('/') == std::string::npos)
        target = file.lexically_relative(root);  // beside the including file
    // An empty path has no first component to read, hence the test before dereferencing.
    const std::string top = target.begin() == target.end() ? "" : target.begin()->string();
    return IsProjectFolder(top) ? top : "";
}

struct Scan {
    std::vector<std::string> violations;  // "file:line: message", in path order
    // Counts every source opened, with or without violations, so a caller can tell a clean tree
    // from one where nothing was found.
    int files = 0;
};

// Every include of every source under the layers' folders that crosses a layer the wrong way.
Scan FindLayerViolations(const fs::path& root) {
    // Group 1 is the opening quote or bracket, group 2 the path. The anchor at the line start lets
    // spaces through but not a leading //, so commented-out includes don't match.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string_view> folders(kChain.begin(), kChain.end());
    folders.push_back(kDesktop);
    Scan scan;
    for (std::string_view folder : folders) {
        const fs::path top = root / folder;
        // A tree need not have every layer; the made-up one below has no game_framework or
        // idle_arcade.
        if (!fs::is_directory(top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc"))
                files.push_back(entry.path());
        }
        // Directory iteration has no specified order; sorting keeps the report the same from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            ++scan.files;
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string to = IncludedFolder(root, file, m[2].str(), m[1].str() == "\"");
                if (to.empty() || MayInclude(folder, to)) continue;
                // Reached only for a refused include, and tested in an order that names the most
                // specific rule: game_content including desktop gets the desktop message, not the
                // one about lower layers.
                std::string why = to == kDesktop       ? "only app/ may include desktop/"
                                  : folder == kDesktop ? "desktop/ may include only engine/"
                                  : IsExempt(to)       ? "no layer includes " + to + "/"
                                                       : std::string(folder) + "/ may include only the layers below it";
                // The generic form uses forward slashes on every platform, so the expected text in
                // the tests holds everywhere.
                scan.violations.push_back(file.lexically_relative(root).generic_string() + ":" + std::to_string(number) +
                                          ": includes \"" + m[2].str() + "\": " + why);
            }
        }
    }
    return scan;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(Layers, NoSourceIncludesAFolderItMayNotInclude) {
    const Scan scan = FindLayerViolations(PRECINCT_SOURCE_ROOT);
    // Without a minimum, a wrong root would scan nothing and pass with no violations.
    EXPECT_GT(scan.files, 100) << "the sources were not found under " << PRECINCT_SOURCE_ROOT;
    EXPECT_TRUE(scan.violations.empty()) << Lines(scan.violations);
}

TEST(Layers, WhoMayIncludeWhom) {
    struct Case {
        std::string_view from, to;
        bool allowed;
    };
    const Case cases[] = {
        {"engine", "engine", true},
        {"engine", "signals_toolkit", false},
        {"signals_toolkit", "engine", true},
        {"game_framework", "signals_toolkit", true},
        {"game_framework", "idle_arcade", false},
        {"idle_arcade", "game_framework", true},
        {"game_content", "idle_arcade", true},
        {"game_content", "app", false},
        {"app", "game_content", true},
        {"app", "engine", true},
        {"app", "desktop", true},
        {"game_content", "desktop", false},
        {"engine", "desktop", false},
        {"desktop", "engine", true},
        {"desktop", "desktop", true},
        {"desktop", "signals_toolkit", false},
        {"desktop", "app", false},
        {"engine", "tests", false},
        {"app", "bench", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layers, AViolationNamesTheFileAndTheLine) {
    TestSupport::TempDir dir;
    // The temporary stream closes at the end of its statement, so each file is complete on disk
    // before the scan reads it.
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((dir.path() / path).parent_path());
        std::ofstream(dir.path() / path) << text;
    };
    write("engine/core/A.h", "#pragma once\n\n#include \"game_framework/levels/Level.h\"\n#include <vector>\n");
    write("engine/core/B.cpp", "// #include \"app/x.h\" is only a comment\n  #  include \"../../app/Main.h\"\n");
    write("engine/core/C.cpp", "#include \"C.h\"\n#include \"engine/core/A.h\"\n#include <gtest/gtest.h>\n");
    write("signals_toolkit/S.cpp", "#include \"tests/support/TestSupport.h\"\n");
    write("game_content/G.cpp", "#include \"engine/core/A.h\"\n#include \"desktop/Window.h\"\n");
    write("desktop/Window.cpp", "#include \"engine/core/A.h\"\n#include \"signals_toolkit/S.h\"\n");
    write("app/main.cpp", "#include \"desktop/Window.h\"\n#include \"game_content/G.h\"\n");
    write("tests/T.cpp", "#include \"app/main.h\"\n#include \"desktop/Window.h\"\n");
    const Scan scan = FindLayerViolations(dir.path());
    // Eight files are written, but the one under tests isn't scanned.
    EXPECT_EQ(scan.files, 7);
    // The exact order is checked too: folders follow the chain from engine up, with desktop last,
    // and files are sorted within each.
    EXPECT_EQ(scan.violations,
              (std::vector<std::string>{
                  "engine/core/A.h:3: includes \"game_framework/levels/Level.h\": engine/ may include only the layers below it",
                  "engine/core/B.cpp:2: includes \"../../app/Main.h\": engine/ may include only the layers below it",
                  "signals_toolkit/S.cpp:1: includes \"tests/support/TestSupport.h\": no layer includes tests/",
                  "game_content/G.cpp:2: includes \"desktop/Window.h\": only app/ may include desktop/",
                  "desktop/Window.cpp:2: includes \"signals_toolkit/S.h\": desktop/ may include only engine/",
              }));
}

}  // namespace
