/*
 * Checks the order, merging, retries and shutdown of file writes that happen on a thread of their
 * own. A fault injector, called for each file operation, makes chosen operations fail, stall or be
 * counted, and outcomes come back to the test as it steps the engine. Two semaphores let a test
 * park the writer inside one operation, queue more work behind it, and then let it go. Tests that
 * need a fixed result wait with Step or AwaitAll before they read files or counters.
 */
#include <unistd.h>

#include <atomic>
#include <semaphore>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre;

class FileWriterTest : public EngineTest {
protected:
    // The injector captures this fixture, so it is taken out before the semaphores and lists it
    // uses are destroyed.
    ~FileWriterTest() override { Files::SetFaultInjector(nullptr); }

    std::string PathOf(const std::string& name) const { return folder.path() + "/" + name; }

    // Holds the writer at the first file it opens, and returns once it is held there, until Release.
    void HoldTheWriterAt(const std::string& name, std::string contents) {
        // Runs on the writer's thread. The exchange makes the first open alone block, since later
        // ones find `held` already true; returning 0 lets an operation go ahead, and another value
        // is the error it fails with.
        Files::SetFaultInjector([this](Files::Operation operation, const std::string& path) {
            if (operation == Files::Operation::Open && !std::exchange(held, true)) {
                holding.release();
                release.acquire();
            }
            if (operation == Files::Operation::Rename) renamed.push_back(path.substr(folder.path().size() + 1));
            return 0;
        });
        FileWriter::Write(PathOf(name), std::move(contents), owner, Tell(name));
        // Without this wait the test could queue more copies before the writer had taken the
        // first, and how many files get renamed would depend on timing.
        holding.acquire();
    }
    void Release() { release.release(); }

    FileWriter::Outcome Tell(std::string what) {
        return [this, what](std::error_code error) { outcomes.push_back(what + (error ? " failed" : "")); };
    }

    Owner& owner = Spawn<Owner>();
    std::binary_semaphore holding{0}, release{0};
    bool held = false;
    std::vector<std::string> renamed;  // by the writer, while the test waits
    std::vector<std::string> outcomes;
};

TEST_F(FileWriterTest, WritesInOrderAndTheNewestCopyOfAFileWins) {
    HoldTheWriterAt("a", "a1");
    // The writer already has a1 in hand, so these three wait, and a4 replaces a2 and a3. That
    // makes two renames of `a`, for a1 and a4, yet each of the four copies still reports its
    // outcome.
    for (const char* copy : {"a2", "a3", "a4"}) FileWriter::Write(PathOf("a"), copy, owner, Tell(copy));
    FileWriter::Write(PathOf("b"), "b1", owner, Tell("b1"));
    // Takes the place of the waiting b1, which is why `b` is missing from the renames although
    // both calls are told they succeeded.
    FileWriter::Remove(PathOf("b"), owner, Tell("b gone"));
    FileWriter::Write(PathOf("c"), "c1", owner, Tell("c1"));
    Release();
    Step();

    EXPECT_THAT(renamed, ElementsAre("a", "a", "c"));
    EXPECT_EQ(Files::Read(PathOf("a")), "a4");
    EXPECT_FALSE(Files::Exists(PathOf("b")));
    EXPECT_EQ(Files::Read(PathOf("c")), "c1");
    EXPECT_THAT(outcomes, ElementsAre("a", "a2", "a3", "a4", "b1", "b gone", "c1"));
}

TEST_F(FileWriterTest, ACopyThatTookTheFailedOnesPlaceTellsItsOutcomeToAll) {
    // Sync comes before the rename, so a failure here leaves no file under the final name.
    Files::SetFaultInjector(
        [](Files::Operation operation, const std::string&) { return operation == Files::Operation::Sync ? EIO : 0; });
    std::vector<std::error_code> errors;
    for (const char* copy : {"1", "2"}) {
        FileWriter::Write(PathOf("a"), copy, owner, [&](std::error_code error) { errors.push_back(error); });
    }
    Step();
    EXPECT_THAT(errors, ElementsAre(std::errc::io_error, std::errc::io_error));
    EXPECT_FALSE(Files::Exists(PathOf("a")));
}

TEST_F(FileWriterTest, AnOutcomeWhoseOwnerIsGoneIsDropped) {
    FileWriter::Write(PathOf("a"), "1", owner, Tell("a"));
    // Destroyed before the first Step, where the outcome would have been delivered. The write
    // itself does not depend on the owner and still lands.
    owner.gameObject().DestroyImmediate();
    Step(2);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    EXPECT_EQ(Files::Read(PathOf("a")), "1");
}

TEST(FileWriterRetries, BackOffFromASecondToHalfAMinute) {
    // The delay doubles from one second: five failures give 16 s, and the sixth would give 32 but
    // is held to 30. Forty failures show that a long run of them does not overflow the doubling.
    for (auto [failures, seconds] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 16}, {6, 30}, {40, 30}})
        EXPECT_EQ(FileWriter::RetryDelay(failures), std::chrono::seconds{seconds}) << failures << " failures";
}

// A disk that keeps failing sees the file again at its turn, not at every copy handed over; once it is back, the
// newest copy lands, and every outcome hears of it.
TEST_F(FileWriterTest, AFailedFileWaitsForItsTurnWhateverIsHandedOver) {
    // Atomic because the writer's thread uses both while the test reads one and changes the other.
    std::atomic<int> attempts = 0, failing = ENOSPC;
    Files::SetFaultInjector([&](Files::Operation operation, const std::string&) {
        if (operation == Files::Operation::Open) ++attempts;
        return operation == Files::Operation::Rename ? failing.load() : 0;
    });
    FileWriter::Write(PathOf("a"), "1", owner, Tell("1"));
    FileWriter::AwaitAll();
    for (const char* copy : {"2", "3"}) {
        FileWriter::Write(PathOf("a"), copy, owner, Tell(copy));
        Step();
    }
    // Copies 2 and 3 arrived during the delay, so the file was not opened for them, and their
    // outcomes stay untold until a try is made.
    EXPECT_EQ(attempts, 1);
    EXPECT_THAT(outcomes, ElementsAre("1 failed"));

    failing = 0;
    FileWriter::RetryNow();
    Step();
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Files::Read(PathOf("a")), "3");
    // Copy 1 is heard twice: first with its failure, then again when copy 3 lands in its place.
    EXPECT_THAT(outcomes, ElementsAre("1 failed", "1", "2", "3"));
}

TEST_F(FileWriterTest, AppendsKeepTheirOrderAcrossFailuresAndNewFiles) {
    int failures = 2;
    Files::SetFaultInjector([&](Files::Operation operation, const std::string&) {
        // The && stops before the decrement for other operations, so exactly two writes fail, and
        // the two retries below outlast them.
        return operation == Files::Operation::Write && failures-- > 0 ? EIO : 0;
    });
    // The last argument limits the file's size: "one" and "two" with their newlines fill its 8
    // bytes exactly, so "three" moves them to log.1 and starts a new file.
    for (const char* line : {"one\n", "two\n"}) FileWriter::Append(PathOf("log"), line, owner, nullptr, 8);
    FileWriter::AwaitAll();
    FileWriter::Append(PathOf("log"), "three\n", owner, nullptr, 8);
    FileWriter::RetryNow();
    FileWriter::AwaitAll();
    FileWriter::RetryNow();
    FileWriter::AwaitAll();
    EXPECT_EQ(Files::Read(PathOf("log.1")), "one\ntwo\n");
    EXPECT_EQ(Files::Read(PathOf("log")), "three\n");
}

// Such a folder would fail every write of its file for good.
TEST_F(FileWriterTest, AFolderWhereTheTemporaryCopyGoesIsMovedAside) {
    // MakeFolders returns an error code, so false means success. The inner folder shows later that
    // what was in the way is kept.
    ASSERT_FALSE(Files::MakeFolders(PathOf("a.tmp/left")));
    FileWriter::Write(PathOf("a"), "1", owner, Tell("a"));
    Step();
    EXPECT_THAT(outcomes, ElementsAre("a"));
    EXPECT_EQ(Files::Read(PathOf("a")), "1");
    EXPECT_TRUE(Files::Exists(PathOf("a.tmp.in-the-way-1/left")));
}

// However stuck the disk, a quit leaves within its patience, names what it did not write, and lets the folder go.
TEST_F(FileWriterTest, AQuitLeavesADiskThatSticks) {
    std::vector<std::string> log;
    const Log::Listener listener{[&](Log::Level, std::string_view line) { log.emplace_back(line); }};
    HoldTheWriterAt("a", "a1");
    FileWriter::Write(PathOf("b"), "b1", owner, nullptr);
    // The write of `a` is already under way and finishes once released, while `b`, still queued,
    // is given up and must not appear later.
    engine.reset();
    EXPECT_THAT(log, testing::IsSupersetOf({testing::HasSubstr(PathOf("a")), testing::HasSubstr(PathOf("b"))}));
    EXPECT_NO_THROW(engine.emplace(settings));
    Release();
    FileWriter::AwaitAll();
    EXPECT_EQ(Files::Read(PathOf("a")), "a1");
    EXPECT_FALSE(Files::Exists(PathOf("b")));
}

// However slow the disk, what was handed over before the quit is there once the game has gone.
TEST_F(FileWriterTest, AQuitWaitsForTheWriter) {
    Files::SetFaultInjector([](Files::Operation operation, const std::string&) {
        // Makes each sync take 50 ms, so a quit that did not wait would leave before the files
        // were in place.
        if (operation == Files::Operation::Sync) usleep(50'000);
        return 0;
    });
    Preferences::SetInt("gift_box_process", 7);
    FileWriter::Write(PathOf("a"), "last words", owner, nullptr);
    engine.reset();
    EXPECT_EQ(Files::Read(PathOf("a")), "last words");
    EXPECT_EQ(Files::Read(PathOf("preferences.json")), "{\n  \"gift_box_process\": 7\n}\n");
    engine.emplace(settings);
}

}  // namespace
}  // namespace nm
