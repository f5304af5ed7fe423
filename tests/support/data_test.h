#pragma once

#include "core/data/data_manager.h"
#include "support/engine_test.h"

namespace nm {

// A test on the real engine with the game's data loaded, as on a first run.
class DataTest : public EngineTest {
protected:
    DataTest() { LoadData(); }

    static DataManager& data() { return TheData(); }

    // Quits, and starts again from the save file.
    void RestartAndLoad() {
        Restart();
        LoadData();
    }

    void LoadData() {
        DataManager& manager = Spawn<DataManager>();
        const RunningSequence load = manager.StartSequence(manager.DoLoadData());
        EXPECT_TRUE(RunUntil([&] { return !load.running(); }));
    }
};

}  // namespace nm
