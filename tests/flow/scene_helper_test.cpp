#include "flow/scene_helper.h"

#include "engine/base/assets.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace nm {
namespace {

class SceneSwaps : public EngineTest {
protected:
    SceneSwaps() {
        for (const char* name : {"base", "garage", "race"}) Scenes::Register(name, [](GameObject&) {});
        Scenes::Register("broken", [](GameObject&) { throw AssetError{"road.json: no lanes"}; });
        Scenes::Load("base", LoadSceneMode::Single);
        Step(3);
        Spawn<SceneHelper>();
    }

    // Answers the report, and leaves the time it took in `seconds`.
    bool Swap(const std::string& scene) {
        // Empty until the callback runs, which tells a swap that never answers from one that
        // answers false.
        std::optional<bool> report;
        const double start = Time::now();
        SceneHelper::LoadScene(scene, [&](bool success) { report = success; });
        EXPECT_TRUE(RunUntil([&] { return report.has_value(); }));
        seconds = Time::now() - start;
        return report.value_or(false);
    }

    double seconds = 0;
};

TEST_F(SceneSwaps, OneContentSceneLiesOnTheBase) {
    EXPECT_TRUE(Swap("garage"));
    EXPECT_NEAR(seconds, 0.85, 0.1);
    EXPECT_TRUE(Swap("race"));
    // A swap that finds content already on the base takes a quarter of a second longer than the
    // first.
    EXPECT_NEAR(seconds, 1.1, 0.1);
    EXPECT_EQ(Scenes::count(), 2);
    EXPECT_EQ(Scenes::active().name(), "race");

    SceneHelper::Unload();
    Run(1);
    EXPECT_EQ(Scenes::count(), 1);
}

TEST_F(SceneSwaps, ASceneThatIsUnknownBrokenOrGoneAgainIsAFailure) {
    EXPECT_FALSE(Swap("nowhere"));
    EXPECT_FALSE(Swap("broken"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("road.json: no lanes"));

    // Unloads each scene as soon as it has loaded, so the helper never finds it there and reports
    // failure after about 3.5 seconds.
    Scenes::onLoaded().Connect(Spawn<Owner>(), [](Scene& scene, LoadSceneMode) { Scenes::Unload(scene.name()); });
    EXPECT_FALSE(Swap("race"));
    EXPECT_NEAR(seconds, 3.55, 0.1);
}

}  // namespace
}  // namespace nm
