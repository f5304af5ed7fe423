/*
 * Runs the physics on its fixed steps of 0.02 s and compares forces, contacts, triggers, casts,
 * joints, a vehicle and bent road meshes with numbers that follow from the set-up. The fixture's
 * static helpers build the scene: unit boxes without gravity, a road of deformed pieces with a
 * wall, and a car on four wheels. Listeners collect events while Step or Run advances time, and
 * the checks read them afterwards or from inside the listener. The deformer tests need no
 * stepping, because Deform and SettleJoint do their work at once.
 */
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/step_interpolation.h"
#include "engine/spline/mesh_deformer.h"
#include "engine/vehicle/vehicle.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre;

// A ribbon along Z between two points of a cross-section, facing up if `left` is left of `right`.
MeshPtr Ribbon(Vec2 left, Vec2 right, float length) {
    // Gives 25 rows of two vertices, left then right, so the right vertex of a row is at cut * 2 +
    // 1. The seam test below reads edges by that rule.
    constexpr uint32_t Cuts = 24;
    MeshData mesh;
    for (uint32_t cut = 0; cut <= Cuts; ++cut) {
        const uint32_t next = cut * 2;
        for (Vec2 side : {left, right})
            mesh.vertices.push_back({.position = Vec3{side, length * cut / Cuts}, .color = {}});
        // Joins this row to the one before with two triangles; for cut 1 they are 0, 2, 3 and 0,
        // 3, 1. The order of the corners decides which way the ribbon faces, so swapping two would
        // turn it over.
        if (cut > 0) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
    return std::make_shared<Mesh>(mesh);
}

// Each sheet gets a child object of its own because the layer belongs to the object, and one piece
// holds both a road and a wall.
void AddSheet(GameObject& parent, Layer layer, MeshPtr mesh) {
    GameObject& object = parent.CreateChild("sheet");
    object.SetLayer(layer);
    object.AddComponent<MeshCollider>(mesh);
}

class PhysicsTest : public EngineTest {
protected:
    static GameObject& At(Vec3 position, Layer layer = Layer::Default) {
        GameObject& object = GameObject::Create("test");
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        return object;
    }

    // The box reaches 0.5 m from its centre on each side, and without gravity the body keeps its
    // velocity until something touches it. The distances and times in the tests rest on both.
    static Rigidbody& Floating(Vec3 position, Vec3 velocity, float mass = 1) {
        GameObject& object = At(position);
        object.AddComponent<BoxCollider>(Vec3{1});
        Rigidbody& body = object.AddComponent<Rigidbody>(mass);
        body.useGravity = false;
        body.velocity = velocity;
        return body;
    }

    // Pieces of 100 m with a wall on the right, over hills of the given height.
    static MeshDeformer& Road(int pieces, float hill) {
        // Starts 50 m behind the origin, so a car placed there has road under it on all sides.
        MeshDeformer& road = At({0, 0, -50}).AddComponent<MeshDeformer>();
        for (int i = 0; i < pieces; ++i) {
            road.Append(100, [](GameObject& piece) {
                AddSheet(piece, Layer::Road, Ribbon({-20, 0}, {20, 0}, 100));
                // With its lower edge given as the left one, the ribbon stands upright at x = 9
                // and faces -X, towards the road.
                AddSheet(piece, Layer::Barrier, Ribbon({9, -1}, {9, 2}, 100));
            });
        }
        // A piece adds three control points to the shared first one, so point 3 is the end of the
        // first piece, at z = 50. The points before it stay put, which keeps the start flat.
        for (int i = 3; i < road.controlPointCount(); ++i) {
            const double z = road.ControlPoint(i).z;
            // The cosine is 1 at z = 50, so the hills begin at height 0 without a step. The points
            // reach the full height 314 m further on and are back at 0 after 628 m.
            road.ReassignPoint(i, {0, hill * (1 - std::cos((z - 50) / 100)) / 2, z});
        }
        road.Deform();
        return road;
    }

    static Vehicle& Car() {
        GameObject& car = At({0, 0, 0}, Layer::Player);
        // The box's underside is at 0.75 - 0.45 = 0.3 m, clear of the road, so the wheels carry
        // the car and the box meets walls.
        car.AddComponent<BoxCollider>(Vec3{1.9f, 0.9f, 4.4f}, Vec3{0, 0.75f, 0});
        car.AddComponent<StepInterpolation>();
        Rigidbody& body = car.AddComponent<Rigidbody>(1300);
        body.SetCenterOfMass({0, 0.6f, 0});
        body.friction = 0.1f;
        std::vector<Wheel> wheels;
        for (Vec2 corner : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
            Transform& hub = car.CreateChild("wheel").transform();
            // The hub's height equals the wheel's radius, so the wheels just touch a road at
            // height 0.
            hub.SetLocalPosition({corner.x * 0.8f, 0.34f, corner.y * 1.35f});
            // The last argument is true for the front pair, whose corner has a positive y.
            wheels.emplace_back(hub, 0.34f, corner.y > 0);
        }
        auto& vehicle =
            car.AddComponent<Vehicle>(body, wheels, VehicleSettings::Read(Json::Load("vehicles/handling.json")));
        vehicle.course = Axis::Forward;
        vehicle.maxSpeedForward = 100;
        vehicle.maxDriveForce = 60000;
        vehicle.forceCurveShape = 1;
        vehicle.throttleInput = 1;
        return vehicle;
    }
};

TEST_F(PhysicsTest, ForceModesDragAndFrozenAxes) {
    // The speeds follow from a push of 100 on a mass of 2 for one step: 100 / 2 * 0.02 = 1 as a
    // force, 100 * 0.02 = 2 as an acceleration, 100 / 2 = 50 as an impulse, and 100 as a change of
    // velocity.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 1},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 50},
                                                 {ForceMode::VelocityChange, 100}};
    for (auto [mode, speed] : cases) {
        // The bodies of earlier cases stay in the scene, so x, at 10, 20, 500 and 1000, keeps them
        // from touching.
        Rigidbody& body = Floating({speed * 10, 0, 0}, Vec3{0}, 2);
        // Gravity and the upward part of the push both act on the frozen axis, and the height must
        // still be exactly 0.
        body.frozenPosition.y = body.useGravity = true;
        body.AddForce({0, 100, 100}, mode);
        Step(3);
        EXPECT_NEAR(body.velocity.z, speed, 1e-3);
        EXPECT_EQ(body.transform().position().y, 0);
        // A drag of 5 leaves about e^-5, or 0.7 %, of the speed after a second, under the 1 %
        // allowed.
        body.drag = 5;
        Run(1);
        EXPECT_LT(body.velocity.z, speed / 100);
    }
}

TEST_F(PhysicsTest, ThinTriggersMetAt150MetresASecondFireOnceEachInOrder) {
    std::vector<std::string> events;
    // The far trigger is made first, so the expected order can come from the distance travelled
    // and not from the order of creation.
    for (auto [name, z] : {std::pair{"far", 21.f}, {"near", 20.f}}) {
        Collider& trigger = At({0, 0, z}, Layer::Trigger).AddComponent<BoxCollider>(Vec3{1, 1, 0.1f});
        trigger.SetTrigger(true);
        trigger.onTriggerEnter.Connect(trigger, [&events, name](Collider&) { events.push_back(name); });
        trigger.onTriggerExit.Connect(trigger, [&events](Collider&) { events.push_back("exit"); });
    }
    // At 150 m/s a step covers 3 m, enough to jump both 0.1 m triggers at once, so they have to be
    // found along the path and not at its end points.
    const Rigidbody& through = Floating({0, 0, 1}, {0, 0, 150});
    // Spans x from 0.6 to 1.6 and passes the triggers, which end at 0.5, without touching. An
    // event from it would make the list too long.
    Floating({1.1f, 0, 1}, {0, 0, 150});
    Run(1);
    EXPECT_THAT(events, ElementsAre("near", "far", "exit", "exit"));
    EXPECT_EQ(through.velocity.z, 150);
}

TEST_F(PhysicsTest, ContactTellsPointsImpulseAndRelativeVelocity) {
    // Equal masses that do not bounce share the speed: 10 m/s becomes 5 for each, and the mover
    // loses 100 * 5 = 500 of momentum, hence the impulse of -500.
    Rigidbody& mover = Floating({0, 0, 0}, {0, 0, 10}, 100);
    Rigidbody& target = Floating({0, 0, 3}, Vec3{0}, 100);
    int contacts = 0;
    mover.onCollisionEnter.Connect(mover, [&](const Collision& collision) {
        ++contacts;
        EXPECT_EQ(collision.otherBody, &target);
        // The values are told from the mover's side: the other body's velocity less its own, 0 -
        // 10, with the normal pointing back at it.
        EXPECT_NEAR(collision.relativeVelocity.z, -10, 0.01);
        EXPECT_NEAR(collision.impulse.z, -500, 50);
        EXPECT_NEAR(collision.contacts[0].normal.z, -1, 0.01);
        EXPECT_NEAR(mover.transform().InverseTransformPoint(collision.contacts[0].point).z, 0.5, 0.05);
    });
    Run(1);
    EXPECT_EQ(contacts, 1);
    EXPECT_NEAR(target.velocity.z, 5, 0.5);
}

TEST_F(PhysicsTest, ListenersMayDestroyBothSidesOfAContactOrTrigger) {
    // A Ref turns false once its object is destroyed, which lets the test ask about bodies that
    // are gone.
    const Ref<Rigidbody> mover = Floating({0, 0, 0}, {0, 0, 10});
    const Ref<Rigidbody> target = Floating({0, 0, 3}, Vec3{0});
    int told = 0;
    // Both sides listen and each would destroy both, so whichever is told first takes away the
    // other's listener, and the count stays at one.
    for (Rigidbody* body : {mover.get(), target.get()}) {
        body->onCollisionEnter.Connect(*body, [&told, body](const Collision& collision) {
            ++told;
            collision.other.Destroy();
            body->gameObject().Destroy();
        });
    }

    const Ref<Rigidbody> visitor = Floating({9, 0, 0}, {0, 0, 10});
    const Ref<Collider> trigger = At({9, 0, 3}).AddComponent<SphereCollider>(1.f);
    trigger->SetTrigger(true);
    trigger->onTriggerEnter.Connect(*trigger, [&](Collider& other) {
        other.gameObject().Destroy();
        // Destroys the object whose own signal is being called, so the signal has to survive
        // losing its owner in the middle of a call.
        trigger->gameObject().Destroy();
    });
    Run(1);
    EXPECT_FALSE(mover || target || visitor || trigger);
    EXPECT_EQ(told, 1);
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheirLayersWhereItStandsNow) {
    At({0, 0, 5}, Layer::Debris).AddComponent<SphereCollider>(1.f);
    Collider& far = At({0, 0, 20}, Layer::Traffic).AddComponent<BoxCollider>(Vec3{2});
    // Spans x from 0.2 to 2.2, so a ray along x = 0 misses it by 0.2 while a sphere of radius 0.3
    // hits it.
    Collider& near = At({1.2f, 0, 10}, Layer::Traffic).AddComponent<BoxCollider>(Vec3{2});
    const LayerMask traffic = MaskOf(Layer::Traffic);

    EXPECT_NEAR(Physics::Raycast(Vec3{0}, Axis::Forward, 30, AllLayers)->distance, 4, 0.02);
    EXPECT_EQ(Physics::Raycast(Vec3{0}, Axis::Forward, 30, traffic)->collider, &far);
    // The far box's front face is at 19, just beyond the 18 allowed.
    EXPECT_FALSE(Physics::Raycast(Vec3{0}, Axis::Forward, 18, traffic));
    EXPECT_EQ(Physics::SphereCast(Vec3{0}, 0.3f, Axis::Forward, 30, traffic)->collider, &near);
    // There is no Step before the next cast, so the cast must take the collider's new place from
    // its transform: the front face is now at 8 - 1 = 7.
    near.transform().SetPosition({0, 0, 8});
    EXPECT_NEAR(Physics::Raycast(Vec3{0}, Axis::Forward, 30, traffic)->point.z, 7, 0.02);

    EXPECT_LT(glm::distance(near.ClosestPoint({5, 0.5f, 0}), Vec3{1, 0.5f, 7}), 1e-3);
    // A point inside the box is its own closest point.
    EXPECT_EQ(near.ClosestPoint({0, 0.5f, 8}), Vec3(0, 0.5f, 8));
}

TEST_F(PhysicsTest, JointedPartRidesThenSwingsToItsLimitThenFalls) {
    Rigidbody& carrier = Floating({0, 0, 0}, {0, 0, 50}, 1000);
    carrier.frozenPosition.y = true;
    // Keeps the carrier level, so the part's local angle comes from the joint and not from a
    // tilting carrier.
    carrier.frozenRotation = glm::bvec3{true};
    GameObject& part = carrier.gameObject().CreateChild("part");
    part.transform().SetLocalPosition({0, 0, 2});
    Rigidbody& body = part.AddComponent<Rigidbody>(5);
    // Puts the weight half a metre ahead of the joint, so gravity has a lever to swing the part
    // with once the joint gives way.
    body.SetCenterOfMass({0, 0, 0.5f});
    Joint& joint = part.AddComponent<Joint>(body, carrier, JointMotions{});
    Run(1);
    // Compared exactly: a fully locked part is carried along and may not drift even slightly at 50
    // m/s.
    EXPECT_EQ(part.transform().localPosition(), Vec3(0, 0, 2));

    // Frees the first angular axis up to the limit and leaves the others locked, so the part turns
    // about x while its position holds.
    joint.SetMotions({.angular = {JointMotion::Limited}});
    Run(1.5f);
    EXPECT_NEAR(part.transform().localEulerAngles().x, joint.angularLimit, 2);
    EXPECT_LT(glm::distance(part.transform().localPosition(), Vec3{0, 0, 2}), 0.05);

    joint.Destroy();
    Run(1);
    // A second of free fall is about 4.9 m, so a part still held in any way would miss this.
    EXPECT_LT(part.transform().position().y, -4);
}

TEST_F(PhysicsTest, VehicleReachesAndHoldsItsCapOverSeamsAndCrests) {
    Road(30, 6);
    const Vehicle& car = Car();
    ASSERT_TRUE(RunUntil([&] { return car.speed() >= 99.9f; }, 15)) << car.speed();
    // 900 frames are 15 s, or 1500 m at the cap: some fifteen seams and two crests, with the 3 km
    // road leaving room for the run-up.
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        ASSERT_NEAR(car.speed(), 100, 0.5) << frame;
        for (const Wheel& wheel : car.wheels) ASSERT_TRUE(wheel.grounded) << frame;
    }
}

TEST_F(PhysicsTest, WallHoldsAVehicleAtAnyAngleAndNeverLaunchesIt) {
    Road(8, 0);
    for (float angle : {3.f, 15.f, 45.f}) {
        Vehicle& car = Car();
        Rigidbody& body = *car.GetComponent<Rigidbody>();
        car.transform().SetEulerAngles({0, angle, 0});
        car.course = car.transform().forward();
        // Faster than the cap of 100, and the course points the same way, so the drive goes on
        // pushing the car into the wall after the first hit.
        body.velocity = car.course * 110.f;
        int contacts = 0, impacts = 0;
        body.onCollisionEnter.Connect(car, [&](const Collision&) { ++contacts; });
        car.onImpact.Connect(car, [&] { ++impacts; });
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            // The wall is at 9 and half the car's width is 0.95, so a car lying along it has its
            // centre at 8.05, and the rest is tolerance.
            ASSERT_LT(car.transform().position().x, 8.3f) << angle;
            ASSERT_LT(car.transform().position().y, 0.25f) << angle;
            // An up.y of 0.97 is a lean of about 14 degrees.
            ASSERT_GT(car.transform().up().y, 0.97f) << angle;
        }
        EXPECT_LE(contacts, 2) << "seams are no new contacts, at " << angle;
        EXPECT_GT(impacts, 10) << angle;
        // The next angle starts from the same spot, so this car has to make way.
        car.gameObject().Destroy();
    }
}

TEST_F(PhysicsTest, DeformerBendsWithoutSeamsAndSmoothsTheJointOfTwo) {
    const auto build = [](GameObject& piece) {
        piece.CreateChild("strip").AddComponent<MeshRenderer>(Ribbon({-5, 0}, {5, 0}, 12));
        piece.CreateChild("post").transform().SetLocalPosition({5, 0, 12});
    };
    MeshDeformer& first = At({0, 0, -12}).AddComponent<MeshDeformer>();
    MeshDeformer& second = At({0, 0, 0}).AddComponent<MeshDeformer>();
    GameObject& before = first.Append(12, build);
    GameObject& after = second.Append(12, build);
    // Pulls the last inner point, straight at (0, 0, -4), aside, so the two pieces meet at the
    // origin with different directions.
    first.ReassignPoint(2, {-2, 0, -2});
    // Averages the directions at the joint: (2, 0, 2) arriving and (0, 0, 4) leaving give (1, 0,
    // 3). The second deformer's point goes that far ahead of the joint and the first's as far
    // behind.
    second._CustomDeform(first);
    EXPECT_EQ(second.ControlPoint(1), PreciseVec3(1, 0, 3));
    EXPECT_EQ(first.ControlPoint(2), PreciseVec3(-1, 0, -3));

    const auto rightEdge = [](const GameObject& piece, int cut) {
        const MeshRenderer& strip = *piece.GetComponentInChildren<MeshRenderer>();
        return strip.transform().TransformPoint(strip.mesh->data().vertices[cut * 2 + 1].position);
    };
    // Right of the direction (1, 0, 3) is (3, 0, -1), and the edge lies 5 m out. The last row of
    // one piece, the first row of the next and the post must all land there.
    const Vec3 expected = 5.f * Normalized({3, 0, -1});
    for (Vec3 point : {rightEdge(before, 24), rightEdge(after, 0), before.Find("post")->transform().position()}) {
        EXPECT_LT(glm::distance(point, expected), 1e-4);
    }
}

// What is drawn is made from the straight meshes when it is drawn, and so holds them; a collider is bent at once.
TEST_F(PhysicsTest, ADeformerThatBendsOnlyItsEndsAgainLetsTheMiddleGoOfItsStraightColliders) {
    MeshDeformer& road = At({0, 0, 0}).AddComponent<MeshDeformer>();
    road.onlyEndsBendAgain = true;
    // Weak pointers, so that watching the straight meshes does not keep them alive. The drawn
    // strip gets a ribbon of its own for the same reason, as it holds on to its straight mesh.
    std::vector<std::weak_ptr<const Mesh>> straight;
    for (int i = 0; i < 3; ++i) {
        road.Append(12, [&straight](GameObject& piece) {
            const MeshPtr surface = Ribbon({-5, 0}, {5, 0}, 12);
            straight.push_back(surface);
            AddSheet(piece, Layer::Road, surface);
            piece.CreateChild("strip").AddComponent<MeshRenderer>(Ribbon({-5, 0}, {5, 0}, 12));
        });
    }
    for (int i = 1; i < road.controlPointCount(); ++i)
        road.ReassignPoint(i, road.ControlPoint(i) + PreciseVec3{i, 0, 0});
    road.Deform();
    EXPECT_FALSE(straight[0].expired());
    EXPECT_TRUE(straight[1].expired());
    EXPECT_FALSE(straight[2].expired());

    // An end still bends again, to meet a neighbour.
    const MeshRenderer& last = *road.gameObject().children().back()->GetComponentInChildren<MeshRenderer>();
    // Holds the old mesh, so a new one cannot be given the same address and pass for it in the
    // comparison.
    const MeshPtr before = last.mesh;
    // The last point but one shapes the direction in which the road ends, so moving it bends the
    // last piece.
    road.ReassignPoint(road.controlPointCount() - 2,
                       road.ControlPoint(road.controlPointCount() - 2) + PreciseVec3{2, 0, 0});
    road.Deform();
    EXPECT_NE(last.mesh, before);
}

// A joint that is settled never bends again, so an end lets go of its straight colliders once each of its joints is; a
// single segment has both.
TEST_F(PhysicsTest, AnEndLetsGoOfItsStraightCollidersOnceItsJointsAreSettled) {
    for (const int pieces : {1, 2}) {
        MeshDeformer& road = At({0, 0, 0}).AddComponent<MeshDeformer>();
        road.onlyEndsBendAgain = true;
        std::vector<std::weak_ptr<const Mesh>> straight;
        for (int i = 0; i < pieces; ++i) {
            road.Append(12, [&straight](GameObject& piece) {
                const MeshPtr surface = Ribbon({-5, 0}, {5, 0}, 12);
                straight.push_back(surface);
                AddSheet(piece, Layer::Road, surface);
            });
        }
        road.Deform();
        road.SettleJoint(MeshDeformer::End::Start);
        // With two pieces the front one has just its start open, so settling that frees it. With
        // one piece, front and back are the same mesh, which still waits for its finish.
        EXPECT_EQ(straight.front().expired(), pieces > 1) << pieces << " pieces";
        EXPECT_FALSE(straight.back().expired()) << pieces << " pieces";
        road.SettleJoint(MeshDeformer::End::Finish);
        EXPECT_TRUE(straight.back().expired()) << pieces << " pieces";
    }
}

TEST_F(PhysicsTest, ALevelOfDetailThatCastsTheShadowIsBentOnceForBoth) {
    MeshDeformer& road = At({0, 0, 0}).AddComponent<MeshDeformer>();
    GameObject& piece = road.Append(12, [](GameObject& segment) {
        // The same mesh serves as far level and as shadow. After bending, the two must again be
        // one mesh, which fails if each use is bent separately.
        const MeshPtr coarse = Ribbon({-5, 0}, {5, 0}, 12);
        auto& strip = segment.CreateChild("strip").AddComponent<MeshRenderer>(Ribbon({-5, 0}, {5, 0}, 12));
        strip.farMeshes = {{50, coarse}};
        strip.shadowMesh = coarse;
    });
    road.ReassignPoint(2, road.ControlPoint(2) + PreciseVec3{1, 0, 0});
    road.Deform();
    const MeshRenderer& strip = *piece.GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(strip.shadowMesh, strip.farMeshes[0].mesh);
    // Guards against the equality above holding just because all three became the same mesh.
    EXPECT_NE(strip.shadowMesh, strip.mesh);
}

}  // namespace
}  // namespace nm
