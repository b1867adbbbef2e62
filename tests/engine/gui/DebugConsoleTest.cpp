/*
 * Checks the debug console, which splits a typed line into a command and its arguments, converts
 * them to the handler's parameter types and runs it, and which also collects the engine's log
 * lines. The fixture registers handlers that note what they received in a shared list, so a test
 * can tell a call from a refusal. The last two tests cover the colour tag parser and the
 * conversion of colours to hex digits.
 */
#include "engine/gui/DebugConsole.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/gui/RichText.h"
#include "engine/math/ColorUtility.h"

namespace Eng {
namespace {

struct Calls {
    std::vector<std::string> seen;
};

class DebugConsoleTest : public ::testing::Test {
protected:
    DebugConsoleTest() {
        // The handlers' parameter lists decide how many arguments a command takes and how each is
        // read; no separate description of them is given.
        console.AddCommand("ping", "Answers", [this] { calls.seen.push_back("ping"); });
        console.AddCommand("level", "Sets the level",
                           [this](int n) { calls.seen.push_back("level " + std::to_string(n)); });
        console.AddCommand("speed", "", [this](float f, bool on) {
            calls.seen.push_back("speed " + std::to_string(f) + (on ? " on" : " off"));
        });
        console.AddCommand("say", "", [this](std::string a, std::string b, int times) {
            calls.seen.push_back(a + "|" + b + "|" + std::to_string(times));
        });
        // A handler that returns a value has it logged behind the command's name: 1 + 2 + 3 + 4.5
        // leaves "sum: 10.5".
        console.AddCommand("sum", "", [](double a, double b, double c, double d) { return a + b + c + d; });
        console.AddCommand("answer", "", [] { return 42; });
    }
    LogCapture log;
    DebugConsole console;
    Calls calls;
};

TEST_F(DebugConsoleTest, LinesRunCommandsWithTypedArgumentsOrSayWhatIsWrong) {
    struct Case {
        std::string line;
        bool ran;
        std::string call;     // what the handler saw; empty: not called
        std::string message;  // the log line it leaves; empty: none
    };
    // A refused line never reaches its handler. Argument numbers in the messages count from 1, so
    // "speed 1 maybe" blames argument 2. The value 99999999999 consists of digits but does not fit
    // a 32-bit int, so it is refused like a word.
    const std::vector<Case> cases = {
        {"ping", true, "ping", ""},
        {"  level   7 ", true, "level 7", ""},
        {"level +3", true, "level 3", ""},
        {"speed 1.5 true", true, "speed 1.500000 on", ""},
        {"speed -2 0", true, "speed -2.000000 off", ""},
        {"say \"two words\" x 3", true, "two words|x|3", ""},
        {"sum 1 2 3 4.5", true, "", "sum: 10.5"},
        {"answer", true, "", "answer: 42"},
        {"pong", false, "", "Unknown command \"pong\". Type \"help\" for the list of commands."},
        {"level abc", false, "", "Argument 1 of \"level\" must be a whole number, not \"abc\"."},
        {"level 2.5", false, "", "Argument 1 of \"level\" must be a whole number, not \"2.5\"."},
        {"level 99999999999", false, "", "Argument 1 of \"level\" must be a whole number, not \"99999999999\"."},
        {"speed fast yes", false, "", "Argument 1 of \"speed\" must be a number, not \"fast\"."},
        {"speed 1 maybe", false, "", "Argument 2 of \"speed\" must be true or false, not \"maybe\"."},
        {"speed nan true", false, "", "Argument 1 of \"speed\" must be a number, not \"nan\"."},
        {"level", false, "", "The command \"level\" takes 1 argument, 0 given."},
        {"ping now", false, "", "The command \"ping\" takes 0 arguments, 1 given."},
        {"say \"open", false, "", "The command line has an unclosed quote: say \"open"},
    };
    for (const Case& c : cases) {
        // The console's own lines are not cleared here and pile up from case to case, so the echo
        // check below counts from the end.
        calls.seen.clear();
        log.Clear();
        EXPECT_EQ(console.Execute(c.line), c.ran) << c.line;
        // An empty call stands for an empty list, not for a list holding one empty string.
        EXPECT_EQ(calls.seen, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call}) << c.line;
        EXPECT_EQ(log.AllMessages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.line;
        // Without a message the echo is the last line, at size - 1. With one, the message follows
        // it and the echo is at size - 2. The size check keeps an empty console from being
        // indexed.
        EXPECT_EQ(console.lines().size() >= 1 ? console.lines()[console.lines().size() - (c.message.empty() ? 1 : 2)].text
                                              : std::string(),
                  "> " + c.line)
            << "the line is echoed first";
    }
}

TEST_F(DebugConsoleTest, KeepsTheLogLinesWithTheirLevelsUpToItsCapacity) {
    // Has to exist before the logging starts. With room for three, the fourth line pushes out
    // "one" and "two" becomes the oldest.
    DebugConsole small(3);
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    Debug::Log("four");
    ASSERT_EQ(small.lines().size(), 3u);
    EXPECT_EQ(small.lines()[0].text, "two");
    EXPECT_EQ(small.lines()[0].type, LogType::Warning);
    EXPECT_EQ(small.lines()[1].type, LogType::Error);
    EXPECT_EQ(small.lines()[2].text, "four");
}

TEST_F(DebugConsoleTest, HelpListsTheCommandsAndACommandCanBeRemovedOrReplaced) {
    // Using a known name replaces the command in its old place: "ping" still heads the help list,
    // with the new description.
    console.AddCommand("ping", "<color=#FF0000>Replies</color>", [] {});
    EXPECT_TRUE(console.RemoveCommand("answer"));
    EXPECT_FALSE(console.RemoveCommand("answer"));
    // Drops the lines so far but not the commands, so that what remains is the echo and the output
    // of help.
    console.Clear();
    ASSERT_TRUE(console.Execute("help"));
    std::vector<std::string> texts;
    for (const auto& line : console.lines()) texts.push_back(line.text);
    // A command with an empty description is listed without the dash. The tags in a description
    // are kept as typed.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "> help",
                         "ping - <color=#FF0000>Replies</color>",
                         "level <a whole number> - Sets the level",
                         "speed <a number> <true or false>",
                         "say <text> <text> <a whole number>",
                         "sum <a number> <a number> <a number> <a number>",
                     }));
    console.AddCommand("two words", "", [] {});
    EXPECT_TRUE(log.Contains(LogType::Error, "A console command's name is one word: \"two words\"."));
}

TEST(RichTextTest, ColorTagsSplitTheTextIntoColouredRuns) {
    // The inner colour holds until its own closing tag. The two closing tags in a row have no text
    // between them and yield no run. Six digits mean full alpha, while the 80 at the end of eight
    // is 128 of 255.
    const auto runs = ParseColorTags("a <color=#FF0000>red <color=#00FF0080>green</color></color> b <color=bad>c");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a ");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "red ");
    EXPECT_EQ(*runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, "green");
    EXPECT_NEAR(runs[2].color->a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(runs[3].text, " b <color=bad>c") << "a malformed tag stays text";
    EXPECT_FALSE(runs[3].color);
}

TEST(ColorUtilityTest, HtmlStringHasSixDigitsWithoutAlpha) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0.2f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.25f)), "FF0040");
}

}  // namespace
}  // namespace Eng
