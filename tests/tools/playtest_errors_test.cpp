#include <cerrno>

#include "engine/base/files.h"
#include "support/game_test.h"

namespace nm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlaytestErrors : public GameTest {};

// A script plays on past what a failing disk logs while it allows errors, and fails again once it forbids them.
TEST_F(PlaytestErrors, AScriptCarriesOnPastTheErrorsItAllows) {
    LaunchToHome();
    playtest->failsOnErrors = true;
    Files::SetFaultInjector(
        [](Files::Operation operation, const std::string&) { return operation == Files::Operation::Rename ? EIO : 0; });
    Play("errors allow\nset goldCollected 5\nsave\nwait 1\nexpect goldCollected == 5");
    EXPECT_EQ(playtest->unforgivenErrors(), 0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SAVE GAME ERROR")));

    Play("errors forbid\nwait 1");
    EXPECT_THROW(Play("set goldCollected 6\nsave\nwait 1"), PlaytestFailure);
    EXPECT_GT(playtest->unforgivenErrors(), 0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SAVE GAME ERROR")));
    Files::SetFaultInjector(nullptr);
}

}  // namespace
}  // namespace nm
