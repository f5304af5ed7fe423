/*
 * Steps a test engine frame by frame and checks what scene objects go through: the order of
 * callbacks in a frame, destruction in awkward places, sequences, parenting, scene loading, clocks
 * and the digest. Components that append to a shared trace or count their resumptions are spawned,
 * the engine is advanced with Step (frames) or Run (seconds), and the record is compared with the
 * expected one. Scene loads are requested first and take effect in later steps, so the checks
 * between two steps are part of each test.
 */
#include "engine/base/assets.h"
#include "engine/base/dispatch.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Appends the name of each callback to a trace that it holds by reference, so the trace must
// outlive the component, OnDestroy included.
class Tracer : public Component {
public:
    explicit Tracer(Trace& trace) : trace(trace) {}

    // The name is taken by value because the coroutine keeps its parameters across the wait; a
    // reference to the caller's temporary string would dangle by the time it is written.
    Sequence Note(Wait wait, std::string name) {
        co_await wait;
        trace.push_back(name);
    }

private:
    void Awake() override { trace.push_back("Awake"); }
    void OnEnable() override { trace.push_back("OnEnable"); }
    void Start() override { trace.push_back("Start"); }
    void FixedUpdate() override { trace.push_back("FixedUpdate"); }
    void Update() override { trace.push_back("Update"); }
    void LateUpdate() override { trace.push_back("LateUpdate"); }
    void OnDisable() override { trace.push_back("OnDisable"); }
    void OnDestroy() override { trace.push_back("OnDestroy"); }

    Trace& trace;
};

class Counter : public Component {
public:
    int count = 0;

    Sequence CountEverySecond(int times) {
        for (int i = 0; i < times; ++i) {
            co_await WaitSeconds(1);
            ++count;
        }
    }

    // Counts once, after both of the other's seconds have passed. The wait depends on an object
    // that may go first, and then the count must not happen.
    Sequence AwaitThenCount(Ref<Counter> other) {
        co_await other->CountEverySecond(2);
        ++count;
    }

    // The second wait gives the engine a chance to resume a sequence whose object has gone, which
    // is reported as a failure.
    Sequence DestroyItself() {
        co_await NextFrame();
        gameObject().Destroy();
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its object went";
    }
};

class SceneTest : public EngineTest {
protected:
    // The tracers write until the engine is gone.
    ~SceneTest() override { engine.reset(); }

    // A derived class's members are destroyed before its base's, so without the reset in the
    // destructor the last OnDestroy would write to a trace that is gone.
    Trace trace;
};

TEST_F(SceneTest, AFrameRunsInTheDocumentedOrder) {
    // With a fixed step as long as a frame, the first Step holds one FixedUpdate, as the list
    // below expects.
    Time::SetFixedDelta(Engine::FrameLength);
    auto& tracer = Spawn<Tracer>(trace);
    const auto note = [this](const char* name) { return [this, name] { trace.push_back(name); }; };
    // These are started in another order than they are expected in, so the trace shows the phases
    // of the frame and not the order of the calls.
    tracer.StartSequence(tracer.Note(WaitEndOfFrame(), "end of frame"));
    tracer.StartSequence(tracer.Note(NextFrame(), "sequence"));
    tracer.StartSequence(tracer.Note(WaitFixedUpdate(), "step wait"));
    Tweens::Delay(tracer, 0, note("tween"));
    // The same zero delay on the step clock comes before Update, right after the sequences that
    // wait for the step; on the default clock it comes after Update.
    Tweens::Delay(tracer, 0, note("step tween")).SetClock(TweenClock::Step);
    Dispatch::Post(tracer, note("dispatch"));
    Step();
    tracer.gameObject().Destroy();
    Step();

    EXPECT_THAT(
        trace, ElementsAre("Awake", "OnEnable", "dispatch", "Start", "FixedUpdate", "step wait", "step tween", "Update",
                           "sequence", "tween", "LateUpdate", "end of frame", "OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromItsOwnCallbacks) {
    const std::function<void(Counter&)> ways[] = {
        [](Counter& victim) { victim.StartSequence(victim.DestroyItself()); },
        [](Counter& victim) {
            Tweens::Move(victim, victim.transform(), Axis::Up, 1).OnUpdate([&] { victim.gameObject().Destroy(); });
        },
        [](Counter& victim) {
            // Allocated by hand so that its first handler can delete it in the middle of Emit,
            // which must then neither touch the signal nor go on to the second handler.
            auto* signal = new Signal<>;
            signal->Connect(victim, [&victim, signal] {
                victim.gameObject().Destroy();
                delete signal;
            });
            signal->Connect(victim, [] { ADD_FAILURE() << "called by a signal that is gone"; });
            signal->Emit();
        },
    };
    for (const auto& destroy : ways) {
        const Ref<Counter> victim = Spawn<Counter>();
        destroy(*victim);
        // More frames than the destruction needs, so that a sequence or tween wrongly left running
        // would show itself.
        Step(3);
        Spawn<Counter>();  // takes over the slots
        // The reference must stay empty even when a new Counter lives where the old one did.
        EXPECT_FALSE(victim);
    }
}

TEST_F(SceneTest, AnObjectDestroyedImmediatelyIsGoneBeforeTheFrameEnds) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& subject = parent.CreateChild("Subject");
    subject.AddComponent<Tracer>(trace);
    const Ref<Tracer> tracer = subject.CreateChild("Inner").AddComponent<Tracer>(trace);
    Step();
    trace.clear();

    subject.DestroyImmediate();
    EXPECT_FALSE(tracer);
    EXPECT_TRUE(parent.children().empty());
    // The whole subtree is disabled before any of it is destroyed: two objects, two callbacks
    // each, four entries.
    EXPECT_THAT(trace, ElementsAre("OnDisable", "OnDisable", "OnDestroy", "OnDestroy"));
    Step();  // the end of the frame must not free it again
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(SceneTest, SequencesFollowGameTimeAndEndWithTheirObject) {
    auto& counter = Spawn<Counter>();
    // Nine counts outlast the four seconds run at normal scale, so the sequence can have ended
    // below only because its object was switched off; switching it on again does not revive it.
    const RunningSequence counting = counter.StartSequence(counter.CountEverySecond(9));
    Run(2);
    Time::SetScale(0);
    Run(2);
    EXPECT_EQ(counter.count, 2);

    Time::SetScale(1);
    counter.SetActive(false);
    counter.SetActive(true);
    Run(2);
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(counting.running());
}

TEST_F(SceneTest, AnAwaitedSequenceReturnsToItsCallerUnlessItsObjectGoes) {
    auto& caller = Spawn<Counter>();
    auto& other = Spawn<Counter>();
    caller.StartSequence(caller.AwaitThenCount(other));
    Run(2);
    EXPECT_EQ(caller.count, 1);

    caller.StartSequence(caller.AwaitThenCount(other));
    other.gameObject().Destroy();
    // Longer than the two seconds the awaited sequence would have needed, so a late return to the
    // caller would be noticed.
    Run(3);
    EXPECT_EQ(caller.count, 1);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanLeaveItInPlace) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.transform().position(), Axis::Forward);
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(2);
    // The child's (0, 0, 1) is doubled to (0, 0, 2) by the parent's scale, then turned by 90
    // degrees to (2, 0, 0).
    EXPECT_LT(glm::distance(child.transform().position(), Vec3{2, 0, 0}), 1e-5f) << "a positive yaw turns right";

    child.SetParent(parent.sceneRoot(), GameObject::Keep::WorldPose);
    EXPECT_LT(glm::distance(child.transform().localPosition(), Vec3{2, 0, 0}), 1e-5f);
    // Angles come back between 0 and 360: 250 and 340, not -110 and -20.
    EXPECT_LT(glm::distance(EulerAngles(Euler(20, 250, 340)), Vec3{20, 250, 340}), 1e-3f);
}

class Keeper : public PersistentSingleton<Keeper> {};

TEST_F(SceneTest, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
    Scenes::Register("first", [this](GameObject& root) {
        root.CreateChild("keeper").AddComponent<Keeper>();
        root.CreateChild("tracer").AddComponent<Tracer>(trace);
    });
    Scenes::Register("second", [](GameObject& root) { root.CreateChild("double").AddComponent<Keeper>(); });
    Scenes::Load("first", LoadSceneMode::Single);
    Step(3);
    const Ref<Keeper> keeper = Keeper::Instance();

    const auto load = Scenes::Load("second", LoadSceneMode::Single);
    // Must be set before the next step, which would otherwise activate the scene.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, SceneOperation::Ready);
    EXPECT_EQ(Scenes::active().name(), "first");

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(trace.back(), "OnDestroy");
    EXPECT_TRUE(keeper && keeper.get() == Keeper::Instance());
    // The second scene's own Keeper has given way with its object, and the kept one does not hang
    // under the new root.
    EXPECT_THAT(Scenes::active().root().children(), testing::IsEmpty());
}

// A scene is built as it is activated: a load has only the requests before it to wait for, one a frame.
TEST_F(SceneTest, ALoadIsReadyAtOnceAndBuiltInTheNextFrameAfterThoseBeforeIt) {
    Scenes::Register("near", [](GameObject&) {});
    Scenes::Register("far", [](GameObject&) {});
    const auto first = Scenes::Load("near", LoadSceneMode::Additive);
    const auto second = Scenes::Load("far", LoadSceneMode::Additive);
    EXPECT_EQ(first->progress, SceneOperation::Ready);
    EXPECT_EQ(second->progress, 0);
    EXPECT_EQ(Scenes::count(), 0);

    Step();
    EXPECT_TRUE(first->done);
    EXPECT_EQ(second->progress, SceneOperation::Ready);
    EXPECT_EQ(Scenes::count(), 1);
    Step();
    EXPECT_TRUE(second->done);
    EXPECT_EQ(Scenes::count(), 2);
}

TEST_F(SceneTest, ABrokenSceneIsReportedAndNeverAwakes) {
    Scenes::Register("broken", [this](GameObject& root) {
        // Added before the throw, so that there is a component that could wrongly awake.
        root.AddComponent<Tracer>(trace);
        throw AssetError{"assets/x.json: y: is missing"};
    });
    const auto load = Scenes::Load("broken", LoadSceneMode::Additive);
    Step(3);
    // One error in three frames: the failed load is not tried again.
    EXPECT_THAT(TakeErrors(), ElementsAre(load->error));
    EXPECT_EQ(Scenes::count(), 0);
    EXPECT_THAT(trace, testing::IsEmpty());
    EXPECT_FALSE(Scenes::Load("unknown", LoadSceneMode::Additive));
}

TEST_F(SceneTest, InTheBackgroundOnlyTheWallClockRuns) {
    const DateTime before = Time::utcNow();
    Application::SetInBackground(true);
    Run(3);
    EXPECT_EQ(Time::now(), 0);
    EXPECT_NEAR((Time::utcNow() - before).totalSeconds(), 3, 0.01);
}

TEST_F(SceneTest, TheSeedAloneDecidesTheDigest) {
    const auto play = [this](uint64_t seed, bool drawn) {
        // The seed is read on restart, so it has to be set first.
        settings.seed = seed;
        Restart();
        auto& mover = Spawn<Owner>();
        // The target comes from the seeded generator, so another seed sends the mover elsewhere
        // and changes the digest, while drawing the frames must leave it alone.
        Tweens::Move(mover, mover.transform(), Random::game().InsideUnitSphere(), 1);
        for (int frame = 0; frame < 3; ++frame) drawn ? engine->StepAndDraw() : engine->Step();
        return engine->Digest();
    };
    EXPECT_EQ(play(7, false), play(7, true));
    EXPECT_NE(play(7, false), play(8, false));
}

}  // namespace
}  // namespace nm
