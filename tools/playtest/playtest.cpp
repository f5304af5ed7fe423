/*
 * Runs a script line by line against the engine. RunScript strips the comment from a line, and
 * Execute finds the command by the first word and checks the argument count against its usage.
 * Commands move the game on through Step, directly or through the waits, and Step also checks for
 * errors and for a quit. A failure is thrown from wherever it arises and ends the script in
 * RunScript.
 */
#include "playtest/playtest.h"

#include <cstdio>
#include <limits>

#include "engine/base/file_writer.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/web_request.h"

namespace nm {
namespace {

// A comment starts the line or stands after a blank, outside quotes.
std::string_view WithoutComment(std::string_view line) {
    // For example, `tap-text "No #1" # note` becomes `tap-text "No #1"`: the first # is inside
    // quotes, the second is not.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ')) return Trim(line.substr(0, i));
    }
    return Trim(line);
}

}  // namespace

// Keeps each word's offset so that Rest can return the line with its own spacing: " ab  5 " is
// trimmed to "ab  5", with words at 0 and 4. After the last word `end` and `start` are npos, which
// ends the loop.
Arguments::Arguments(std::string_view line) : text(Trim(line)) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find_first_of(" \t", start);
        words.push_back(text.substr(start, end - start));
        starts.push_back(start);
        start = text.find_first_not_of(" \t", end);
    }
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= count()) throw PlaytestFailure{"an argument is missing"};
    return words[index];
}

float Arguments::Number(size_t index) const {
    const std::string_view word = Word(index);
    // The bool serves as an offset of 0 or 1, so "+2.5" is parsed as "2.5".
    const auto number = ParseNumber(word.substr(word.starts_with('+')));
    if (!number) throw PlaytestFailure{fmt::format("expected a number, not {}", word)};
    return static_cast<float>(*number);
}

// Unlike Word, gives an empty string where there is no such word. Quotes go only as an enclosing
// pair; a lone one stays.
std::string Arguments::Rest(size_t index) const {
    const std::string rest = index < count() ? text.substr(starts[index]) : "";
    const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    return quoted ? rest.substr(1, rest.size() - 2) : rest;
}

// Derives the limits from the usage, whose words must be parted by single spaces: "await SCREEN
// [S]" takes 1 to 2 arguments, "set NAME VALUE..." at least 2. A second command of the same name
// replaces the first.
void Playtest::AddCommand(const std::string& usage, Command command) {
    const auto words = Split(usage, ' ');
    const size_t optional = std::ranges::count(usage, '[');
    const size_t most = usage.find("...") == std::string::npos ? words.size() - 1 : std::numeric_limits<size_t>::max();
    commands[words[0]] = {usage, words.size() - 1 - optional, most, std::move(command)};
}

void Playtest::AddValue(std::string name, std::function<std::string()> read) {
    AddValues([name, read](const std::string& asked) { return asked == name ? std::optional{read()} : std::nullopt; });
}

void Playtest::Watch(std::function<void()> afterEachFrame) {
    watchers.push_back(std::move(afterEachFrame));
}

void Playtest::AddValues(ValueSource source) {
    valueSources.push_back(std::move(source));
}

// Sources are asked in the order they were added, so the first to know a name wins.
std::optional<std::string> Playtest::FindValue(const std::string& name) const {
    for (const ValueSource& source : valueSources) {
        if (auto value = source(name)) return value;
    }
    return std::nullopt;
}

std::string Playtest::Value(const std::string& name) const {
    if (auto value = FindValue(name)) return *value;
    throw PlaytestFailure{"there is no value named " + name};
}

bool Playtest::RunScript(std::istream& script, const std::string& scriptName) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in a message matches the script.
        ++number;
        try {
            Execute(WithoutComment(line));
            // For a driver that reads the results as the script goes, such as the tests of a failing disk.
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}:{}: {}: {} (screens: {})\n", scriptName, number, Trim(line), failure.what(),
                       FindValue("screens").value_or(""));
            return false;
        }
    }
    return true;
}

// Expects a line without leading blanks, as WithoutComment leaves it; otherwise the name would be
// empty.
void Playtest::Execute(std::string_view line) {
    if (line.empty()) return;
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto found = commands.find(name);
    if (found == commands.end()) throw PlaytestFailure{fmt::format("there is no command {}", name)};

    const Entry& command = found->second;
    const Arguments arguments{line.substr(name.size())};
    if (arguments.count() < command.leastArguments || arguments.count() > command.mostArguments) {
        throw PlaytestFailure{"usage: " + command.usage};
    }
    command.run(arguments);
}

void Playtest::Step() {
    if (frameOverride) {
        frameOverride();
    } else if (drawsEveryFrame) {
        engine.StepAndDraw();
    } else {
        engine.Step();
    }
    Web::AwaitAll();
    FileWriter::AwaitAll(DiskPatience);
    // Watchers run before the error check, so an error that one of them logs fails this same
    // frame.
    for (const auto& watch : watchers) watch();
    if (allowsErrors()) forgivenErrors = Log::errorCount();
    // Checked before the exit code, so a game that logs an error and quits in one frame is
    // reported for the error.
    if (failsOnErrors && unforgivenErrors() > 0) throw PlaytestFailure{"the game logged an error"};
    if (Application::exitCode()) throw PlaytestFailure{"the game quit"};
}

void Playtest::AllowErrors(bool allowed) {
    if (!allowed) {
        // Errors logged since the last frame are forgiven as well, so the next Step does not fail
        // for them.
        forgivenErrors = Log::errorCount();
        return errorPrinter.reset();
    }
    if (allowsErrors()) return;
    errorPrinter.emplace([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print("allowed error: {}\n", line);
    });
}

int Playtest::unforgivenErrors() const {
    return allowsErrors() ? 0 : Log::errorCount() - forgivenErrors;
}

void Playtest::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// Time is counted in frames of the game, not by the clock. The condition is checked before the
// first frame and after the last: a time of two frames gives up to two steps and three checks.
bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds / Engine::FrameLength); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

}  // namespace nm
