#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/booked.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace nm {

// A command did not hold, or could not be understood.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t count() const { return words.size(); }
    // These fail the command if the word is missing or not a number.
    const std::string& Word(size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < count() ? Number(index) : fallback; }
    // The line from that word on, without enclosing double quotes.
    std::string Rest(size_t index) const;

private:
    std::string text;
    std::vector<std::string> words;
    std::vector<size_t> starts;
};

// Plays the real game from a script. Each family of commands adds itself: see commands.h.
class Playtest {
public:
    using Command = std::function<void(const Arguments&)>;
    // Answers the names that it knows.
    using ValueSource = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Playtest(Engine& engine) : engine(engine) {}

    // The right to change the balances and a race's progress, to set a record up as `set` does: for the commands and
    // the tests, never for the game.
    static Booking SetUpRight() { return {}; }

    // `usage` is the name and its arguments, optional ones in brackets; a last one that ends in "..." takes the rest
    // of the line: "await SCREEN [S]", "type TEXT...".
    void AddCommand(const std::string& usage, Command command);
    void AddValue(std::string name, std::function<std::string()> read);
    void AddValues(ValueSource source);
    // Runs after every frame, for a value that no single moment shows.
    void Watch(std::function<void()> afterEachFrame);

    // Returns false, having said why on standard error, at the first line that does not hold.
    bool RunScript(std::istream& script, const std::string& scriptName);
    void Execute(std::string_view line);
    std::string Value(const std::string& name) const;

    // Each frame waits for the disk, as virtual time would outrun it, but not for ever for a disk that sticks.
    static constexpr std::chrono::milliseconds DiskPatience{5000};

    // One frame. Fails if the game logs an error or quits.
    void Step();
    void Wait(float seconds);
    // Steps until the condition holds; false if it does not within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    Engine& engine;
    // Off for a test that provokes an error and looks at the log itself.
    bool failsOnErrors = true;
    // While a script allows them (a failing disk logs errors), errors are printed and fail nothing.
    void AllowErrors(bool allowed);
    bool allowsErrors() const { return errorPrinter.has_value(); }
    // The errors logged so far that fail the script.
    int unforgivenErrors() const;
    // Replaces the plain frame while a command measures or records.
    std::function<void()> frameOverride;
    // Draws every plain frame, as a player's screen does, and not only for shot and bench.
    bool drawsEveryFrame = false;

private:
    struct Entry {
        std::string usage;
        size_t leastArguments = 0;
        size_t mostArguments = 0;
        Command run;
    };

    std::optional<std::string> FindValue(const std::string& name) const;

    std::optional<Log::Listener> errorPrinter;
    // Errors that a game played earlier in the same process logged are not this one's.
    int forgivenErrors = Log::errorCount();
    std::map<std::string, Entry, std::less<>> commands;
    std::vector<ValueSource> valueSources;
    std::vector<std::function<void()>> watchers;
};

}  // namespace nm
