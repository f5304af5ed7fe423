/*
 * Checks how a player's flag is fetched, kept and refused, and how random names are drawn, with
 * servers on this machine in place of the network. The fixture's Await drives a sequence to its
 * end, after which the tests compare the flag in memory with the files in the data folder.
 */
#include <set>

#include "core/identity/player_helper.h"
#include "core/identity/utils.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/web_request.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class IdentityTest : public EngineTest {
protected:
    void Await(Sequence sequence) {
        // Requests are waited for before the frames run, so a slow answer does not use up the time
        // that RunUntil allows.
        const RunningSequence running = Spawn<Owner>().StartSequence(std::move(sequence));
        Web::AwaitAll();
        ASSERT_TRUE(RunUntil([&] { return !running.running(); }));
    }
};

TEST_F(IdentityTest, AFlagIsDownloadedOnceAndThenReadFromTheDataFolder) {
    const LoopbackServer server{Bitmap{{64, 32}, Colors::White}.EncodePng()};
    Await(PlayerHelper::DoLoadPlayerFlag("flags", server.address()));
    // Files are written apart from the sequence, so the write has to be finished before the folder
    // is listed.
    FileWriter::AwaitAll();
    EXPECT_THAT(Files::List(Application::DataPath("flags")), ElementsAre("US.png"));

    // This address cannot answer, so the flag, still 64 by 32 and thus of aspect 2, has to come
    // without a download.
    Await(PlayerHelper::DoLoadPlayerFlag("flags", "no server"));
    EXPECT_EQ(PlayerHelper::playerFlag().aspect(), 2);
}

TEST_F(IdentityTest, ABadDownloadLeavesNoFlagAndNoFile) {
    // The good server shows that the last two cases fail for their names alone, not for what was
    // sent.
    const LoopbackServer good{Bitmap{{8, 8}}.EncodePng()}, rubbish{"<html>"}, huge{std::string(300'000, 'x')};
    const std::tuple<const char*, const char*, const LoopbackServer&, const char*> cases[] = {
        {"DE", "flags", rubbish, "not a picture"},
        {"DE", "flags", huge, "too large"},
        {"..", "flags", good, "not allowed"},
        {"DE", "../flags", good, "not allowed"},
    };
    for (const auto& [code, folderName, server, reason] : cases) {
        Await(PlayerHelper::DownloadAndSaveFlag(code, folderName, server.address()));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_FALSE(PlayerHelper::playerFlag());
    }
    EXPECT_FALSE(Files::Exists(Application::DataPath("flags")));
}

TEST_F(IdentityTest, NamesAreDrawnWithoutRepeats) {
    // 200 is the most that can be drawn without repeats, so one more throws.
    const auto names = Utils::GetRandomNames(200);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 200u);
    EXPECT_THROW(Utils::GetRandomNames(201), std::out_of_range);
}

}  // namespace
}  // namespace nm
