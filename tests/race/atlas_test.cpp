#include "engine/base/math.h"
#include "support/game_test.h"

// The interface's atlas, in races drawn as a player sees them. A race paints ahead, before GO, what its screens and
// toasts may come to show, and what it learns only at its end, the verdict and the result, while it stands still
// before showing them: so nothing is painted into the atlas in a frame after GO, and the atlas is never emptied, which
// would make the next frame paint everything on screen again. The screens are small where their size is not the
// point, and the 3D view is drawn at the lowest level: what is checked is what the interface paints.
namespace nm {
namespace {

// The player past the first day, at level 8, where every mode is open.
constexpr const char* ReturningAtLevel8 = "set currentLevel 8\n#! include returning_player.inc";
constexpr const char* ReturningWithGems = "set diamondCollected 100\n#! include returning_player.inc";
constexpr const char* NewPlayer = "";

struct AtlasCase {
    const char* name;
    const char* player;  // played undrawn from the first screen
    const char* script;  // played next; `draw on` and `draw off` say which frames are drawn
    uint64_t seed = 1;
    Size size{640, 360};
};

// From the level screen on, through a crash, a revive with gems, another crash and the result.
constexpr const char* EndlessWithARevive = R"(draw on
tap UIHome.btnRace
await UISelectLevel
wait 1
tap UITopBar.btnBack
wait 1
settle
race Endless oneway=0
#! include menus/crash.inc
tap UILose.btnGem
await UIIngame 2
#! include menus/crash.inc
await UIComplete 30
)";

// Drawn from a few seconds after GO, as a bench is: what the countdown showed, the level, the distance and the rival's
// name and flag, was painted ahead with the rest, so the first frame drawn paints nothing either.
constexpr const char* Event = R"(race Event
drive 5
draw on
drive
expect screens == UIEventResult
wait 6
)";

// The Dual's start, its last 20 seconds, its verdict and its result are drawn; the miles between, where nothing new
// of its own comes up, are driven undrawn.
constexpr const char* Dual = R"(race Dual
draw on
drive 10
draw off
drive 45
expect screens == UIIngame
draw on
drive
expect screens == UIComplete
wait 6
)";

// What the size changes is how much is painted ahead, so the large screen is drawn only at GO and on the result.
constexpr const char* DualDrawnAtGoAndOnItsResult = R"(race Dual
draw on
drive 5
draw off
drive
expect screens == UIComplete
draw on
wait 6
)";

const AtlasCase Cases[] = {
    {"Endless", ReturningWithGems, EndlessWithARevive},
    // Picks up a diamond, and has the native banner renewed during the race.
    {"EndlessAtAnotherSeed", ReturningWithGems, EndlessWithARevive, 2},
    {"Mission", ReturningAtLevel8, R"(draw on
race Mission level=8
drive
expect screens == UIComplete
# The result counts up its figures, then stamps its title.
wait 6
)"},
    {"Dual", ReturningAtLevel8, Dual},
    {"EventLost", ReturningAtLevel8, Event},
    // The result's confetti too was painted ahead with the rest of the result.
    {"EventWon", ReturningAtLevel8, Event, 2},
    // From the first screen on: the talks that teach the controls, the steps that point at them, and the result.
    {"FirstMission", NewPlayer, R"(draw on
tap ConsentForm.btnAccept
tap UILanguage.cell1
tap UILanguage.btnDone
tap PopIntroGame.btnRaceNow
drive
expect screens == UIComplete
wait 6
)"},
    // Three minutes of Endless in the forest at night, where its hardest road is laid and its figures are at their
    // longest, driven undrawn; then drawn through the crash that ends it, the fail screen and the result.
    {"EndlessAtNightForThreeMinutes", ReturningWithGems, R"(race Endless map=Forest theme=Night car=13
drive 180
draw on
#! include menus/crash.inc
await UIComplete 30
)"},
    // The atlas grows with the screen, so that what the race paints ahead still fits at 1080 lines.
    {"DualOnALargeScreen", ReturningAtLevel8, DualDrawnAtGoAndOnItsResult, 1, {1920, 1080}},
};

void PrintTo(const AtlasCase& atlas, std::ostream* out) {
    *out << atlas.name;
}

class AtlasTest : public GameTest, public testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasTest, NothingIsPaintedAfterGoAndNothingIsWiped) {
    const AtlasCase& atlas = GetParam();
    settings.seed = atlas.seed;
    settings.size = atlas.size;
    graphicsLevel = 0;
    Launch();
    Play(atlas.player);
    Play(atlas.script);
    Play("expect race.atlasWrites == 0\nexpect race.atlasWipes == 0\nexpect ui.atlasFilled < 0.8");
}

INSTANTIATE_TEST_SUITE_P(Races, AtlasTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<AtlasCase>& info) { return info.param.name; });

}  // namespace
}  // namespace nm
