#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "playtest/screen_driver.h"
#include "support/game_test.h"

namespace nm {
namespace {

using StoryTest = GameTest;

// The talk leaves the race running, so the player must still read the clock, the progress and the speed.
TEST_F(StoryTest, ATalkOverARaceCoversNoReadoutOnAnyShapeOfScreen) {
    constexpr const char* Readouts[] = {
        "timer",       "distanceProgress", "progressText",    "describeMission", "levelBlock",    "GoldBonusDistance",
        "highSpeed",   "opposite",         "itemSlot",        "pointText",       "goldValueText", "diaMondVaueText",
        "speedometer", "pauseBtn",         "switchCameraBtn",
    };
    for (const Size size : {Size{1280, 720}, Size{1024, 768}, Size{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        settings.size = size;
        LaunchToHome();
        // The gas is not taught yet, and a talk brings in its lesson as the race starts.
        Play("set tutorialSaveData 59389\nrace Mission level=1\nawait PopIntroGame 2");
        const RectTransform* talk = FindElement("PopIntroGame.btnSkip");
        const RectTransform* hud = FindElement("UIIngame");
        ASSERT_TRUE(talk && hud);
        for (const char* readout : Readouts) {
            const GameObject* found = hud->gameObject().Find(readout);
            ASSERT_TRUE(found) << readout;
            EXPECT_TRUE(talk->canvasBounds().Intersection(RectTransform::Of(*found)->canvasBounds()).empty())
                << readout;
        }
    }
}

}  // namespace
}  // namespace nm
