#include "support/engine_test.h"

#include "engine/base/assets.h"
#include "engine/base/file_writer.h"

namespace nm {

EngineTest::EngineTest()
    : settings{.identifier = "com.nearmiss.game",
               .version = "1.0.0",
               .dataFolder = folder.path(),
               .headless = true,
               .seed = 1,
               .now = DateTime::Parse("2027-01-05T10:00:00Z")},
      errorListener([this](Log::Level level, std::string_view message) {
          if (level == Log::Level::Error) errors.emplace_back(message);
      }) {
    engine.emplace(settings);
}

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Virtual time runs far faster than a disk: each frame first waits for what was handed to the file writer before it,
// so that the outcomes come in that frame.
void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        FileWriter::AwaitAll();
        engine->Step();
    }
}

void EngineTest::Run(float seconds) {
    Step(RoundToInt(seconds / Engine::FrameLength));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds / Engine::FrameLength); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(settings);
}

std::string TestFile(std::string_view name) {
    return Assets::Path(fmt::format("../tests/{}", name));
}

}  // namespace nm
