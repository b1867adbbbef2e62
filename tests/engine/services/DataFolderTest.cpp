/*
 * Checks how the data folder is chosen and how its command line option is read. Resolve takes the
 * first usable source out of the command line, the program's own environment variable,
 * XDG_DATA_HOME and HOME. The tests change the real environment of the process, so each change is
 * held by a ScopedEnv that puts the old value back.
 */
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Eng;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied before the change, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object.
    const char* _name;
    // Empty when the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> _old;
};

}  // namespace

TEST(DataFolder, CommandLineThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* commandLine;
        const char* precinctDir;
        const char* xdg;
        const char* expected;
    };
    // In the fourth row an empty variable counts as unset and a relative XDG path is ignored, so
    // HOME decides.
    const Case cases[] = {
        {"/cli", "/env", "/xdg", "/cli"},
        {nullptr, "/env", "/xdg", "/env"},
        {nullptr, nullptr, "/xdg", "/xdg/precinct"},
        {nullptr, "", "relative/xdg", "/home/player/.local/share/precinct"},
        {nullptr, nullptr, nullptr, "/home/player/.local/share/precinct"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv env(DataFolder::kEnvironmentVariable, c.precinctDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        std::optional<std::filesystem::path> cli;
        if (c.commandLine) cli = c.commandLine;
        EXPECT_EQ(DataFolder::Resolve(cli), std::filesystem::path(c.expected));
    }
}

TEST(DataFolder, CommandLineOptionInBothForms) {
    const char* separate[] = {"precinct", "--level", "3", "--data-dir", "/tmp/a"};
    const char* joined[] = {"precinct", "--data-dir=/tmp/b"};
    // The option comes last with no value after it, which gives nothing instead of reading past
    // the end.
    const char* none[] = {"precinct", "--data-dir"};
    EXPECT_EQ(DataFolder::FromCommandLine(5, separate), std::filesystem::path("/tmp/a"));
    EXPECT_EQ(DataFolder::FromCommandLine(2, joined), std::filesystem::path("/tmp/b"));
    EXPECT_EQ(DataFolder::FromCommandLine(2, none), std::nullopt);
}
