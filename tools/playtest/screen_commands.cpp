/*
 * Adds the script commands that wait for, tap and check what is on screen, and the values that
 * list it. The work is done by the screen driver and UiInspection; the checks here retry for up to
 * Grace before they fail.
 */
#include <fmt/format.h>

#include "engine/ui/inspection.h"
#include "playtest/commands.h"
#include "playtest/screen_driver.h"

namespace nm {
namespace {

// Long enough for a text or a screen that is on its way in.
constexpr float Grace = 1;

std::string AllTexts() {
    std::vector<std::string> texts;
    for (const UiInspection::VisibleText& visible : UiInspection::VisibleTexts()) texts.push_back(visible.text);
    return fmt::format("{}", fmt::join(texts, " | "));
}

// Holds if the text is part of any visible one. The texts in the failure are read after the wait,
// so they show the last frame.
void ExpectText(Playtest& playtest, const std::string& text) {
    if (playtest.WaitUntil([&] { return IsTextVisible(text); }, Grace)) return;
    throw PlaytestFailure{"the visible texts are: " + AllTexts()};
}

void ExpectLayout(Playtest& playtest) {
    if (playtest.WaitUntil([] { return UiInspection::LayoutFaults().empty(); }, Grace)) return;
    // No frame runs between the last check and this call, so the message describes the faults that
    // failed it.
    throw PlaytestFailure{fmt::format("{}", fmt::join(UiInspection::LayoutFaults(), "; "))};
}

}  // namespace

void AddScreenCommands(Playtest& playtest) {
    playtest.AddCommand("await SCREEN [S]",
                        [&](const Arguments& args) { Await(playtest, args.Word(0), args.NumberOr(1, AwaitPatience)); });
    playtest.AddCommand("tap SCREEN.field", [&](const Arguments& args) { Tap(playtest, args.Word(0)); });
    playtest.AddCommand("tap-text TEXT...", [&](const Arguments& args) { TapText(playtest, args.Rest(0)); });
    playtest.AddCommand("expect-text TEXT...", [&](const Arguments& args) { ExpectText(playtest, args.Rest(0)); });
    playtest.AddCommand("expect-layout", [&](const Arguments&) { ExpectLayout(playtest); });
    playtest.AddValue("screens", [] { return fmt::format("{}", fmt::join(ShownScreens(), ",")); });
    playtest.AddValue("texts", AllTexts);
}

}  // namespace nm
