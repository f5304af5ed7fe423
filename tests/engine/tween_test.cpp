/*
 * Starts tweens, runs the game for a measured stretch, then compares the value, transform and
 * callback letters they left. Count writes each step into value and Note appends a letter to
 * notes, so notes shows which callbacks ran and in what order.
 */
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace nm {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Count(float to, float seconds) {
        return Tweens::Value(owner, 0, to, seconds, [this](float now) { value = now; });
    }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Owner& owner = Spawn<Owner>();
    // Counts start from 0, so -1 means that no tween has written yet.
    float value = -1;
    std::string notes;
};

TEST_F(TweenTest, EasesOutAndRunsWhileTheGameIsStoppedUnlessScaled) {
    Time::SetScale(0);
    Count(100, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    // With the time scale at 0 this scaled delay never fires, which is why '!' is missing from
    // notes, while the count runs on regardless.
    Tweens::Delay(owner, 0, Note('!')).SetClock(TweenClock::Scaled);
    Run(0.4f);
    EXPECT_EQ(notes, "");
    Run(0.6f);
    // One second in, less the 0.5 delay, the count is halfway; easing out gives 1 - 0.5 * 0.5 =
    // 0.75 of 100.
    EXPECT_NEAR(value, 75, 0.01f);
    Run(0.5f);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, KillStopsAndCompleteJumpsByTargetOrId) {
    Transform& target = owner.transform();
    Tweens::Scale(owner, target, 3, 1).OnComplete(Note('a'));
    Tweens::Complete(target, Callbacks::Skip);
    EXPECT_EQ(target.localScale(), Vec3{3});

    Count(1, 1).SetId("kept").OnComplete(Note('b'));
    Tweens::Complete("kept");
    Count(9, 1).SetId("dropped").OnComplete(Note('c'));
    Tweens::Kill("dropped");
    Run(2);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(notes, "b");
}

TEST_F(TweenTest, ATimelinePlaysItsPartsInOrderEveryLoop) {
    Transform& target = owner.transform();
    // One loop lasts 2 seconds: the move takes 1 with the count beside it, then comes 'a', a 1
    // second gap and 'b'.
    const Tween timeline = Tweens::Timeline(owner)
                               .Append(Tweens::LocalMove(owner, target, {4, 0, 0}, 1).SetEase(Ease::Linear))
                               .Join(Count(1, 0.5f).OnComplete(Note('j')))
                               .AppendCallback(Note('a'))
                               .AppendInterval(1)
                               .AppendCallback(Note('b'))
                               .SetLoops(2)
                               .OnComplete(Note('.'));
    Run(2.5f);
    EXPECT_NEAR(target.localPosition().x, 2, 0.01f) << "the second loop starts over";
    Run(1.6f);
    EXPECT_EQ(notes, "jabjab.");
    EXPECT_FALSE(timeline.playing());
}

TEST_F(TweenTest, YoyosAndPunchesEndWhereTheyBegan) {
    // Four yoyo legs run 0 to 5, 5 to 0, 0 to 5 and 5 to 0, so an even number ends at the start.
    Count(5, 0.2f).SetLoops(4, LoopType::Yoyo);
    Tweens::PunchScale(owner, owner.transform(), Vec3{1}, 0.5f);
    Run(0.1f);
    EXPECT_GT(owner.transform().localScale().x, 1.3f);
    Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(owner.transform().localScale(), Vec3{1});
}

TEST_F(TweenTest, EndsWithItsTarget) {
    GameObject& target = GameObject::Create("target");
    Tweens::Move(owner, target.transform(), Axis::Up, 1).OnComplete(Note('!'));
    // The owner lives on, so it is the loss of the target alone that ends the tween, without its
    // completion callback.
    target.Destroy();
    Run(2);
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace nm
