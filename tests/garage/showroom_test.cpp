/*
 * Runs the garage scene without the game around it, sending it the static GarageControler calls
 * and finger events, then stepping frames and reading back the car's parts and the camera. A
 * selection is only taken up on the next frame and a camera move needs about a second, so the
 * fixture's Show and MoveTo run the time that each needs. The tests cover swapping and dressing
 * cars, meshes made ahead, camera moves, orbit limits, the idle flight and framing.
 */
#include <gmock/gmock.h>

#include "app/garage_scene.h"
#include "art/cars/plate_number.h"
#include "art/cars/vehicle_model.h"
#include "core/data/catalogues/find_by.h"
#include "core/ui/input_receive_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "flow/ui_manager.h"
#include "garage/showroom/car_garage_manager.h"
#include "garage/showroom/garage_controler.h"
#include "garage/showroom/rotation.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShowroomTest : public WithFingers<DataTest> {
protected:
    ShowroomTest() {
        Spawn<UIManager>();
        Spawn<InputReceiveManager>();
        scene = Templates::Instantiate("Garage", GameObject::Create("scene"), BuildGarageScene);
        // Every test starts with this car on the stand and the camera at rest at Home.
        Show(Model("pepper_gt"));
        MoveTo(CustomizeType::Home);
    }

    static GarageControler& garage() { return *GarageControler::Instance(); }
    static const CarVisual& shown() { return garage().Car->visual; }
    static Vec3 eye() { return Camera::main()->transform().position(); }
    static float uiAlpha() {
        return UIManager::Instance()->gameObject().GetComponentInChildren<CanvasGroup>()->alpha();
    }
    static CarModel& Model(std::string_view key) { return *FindBy(data().carData.listCars, &CarModel::model, key); }

    // Lists only active children, in slot order, so an exact match also proves that no earlier
    // part is left showing.
    static std::vector<std::string> PartsIn(const GameObject* slot) {
        std::vector<std::string> names;
        for (const GameObject* part : slot->children()) {
            if (part->activeInHierarchy()) names.push_back(part->name());
        }
        return names;
    }

    void Show(CarModel& car) {
        GarageControler::OnSelectCar(&car);
        Step();
    }

    void MoveTo(CustomizeType state) {
        GarageControler::OnChangeCam(state);
        Run(1.1f);
    }

    void Drag(Vec2 step, int frames) {
        // Each step is added before it is sent: Drag({-12, -4}, 20) ends at (360, 220). A zero
        // step with one frame serves as a tap.
        Vec2 at{600, 300};
        Finger(Touch::Phase::Began, at);
        for (int i = 0; i < frames; ++i) Finger(Touch::Phase::Moved, at += step);
        Finger(Touch::Phase::Ended, at);
    }

    Ref<GameObject> scene;
};

TEST_F(ShowroomTest, OnlyTheLastSelectionStaysOnTheStand) {
    // Two selections within one frame: the old car stays until the next step, and then only the
    // second choice is there.
    GarageControler::OnSelectCar(&Model("scarlatta"));
    GarageControler::OnSelectCar(&Model("skyray"));
    EXPECT_EQ(garage().CarObject->name(), "Pepper GT");
    Step();
    // A hovering craft casts no shadow.
    EXPECT_THAT(PartsIn(garage().CarObject->parent()), ElementsAre("Skyray"));
    Show(Model("longhaul"));
    EXPECT_THAT(PartsIn(garage().CarObject->parent()), ElementsAre("Longhaul", "Shadow"));

    // This choice is still pending when the scene goes, and the later calls find no stand. Nothing
    // is left to compare; the test passes if they do no harm.
    GarageControler::OnSelectCar(&Model("skyray"));
    scene->Destroy();
    Step(2);
    GarageControler::OnSelectCar(&Model("skyray"));
    GarageControler::OnChangeCam(CustomizeType::Home);
    GarageControler::OnUpgradeSuccess();
}

// Made ahead behind the loading screen, by the helpers, the car's meshes are what the stand and the floor then show,
// so that the frame that shows the car does not make them; and they stay made while the answers are held.
TEST_F(ShowroomTest, ACarPreparedAheadIsShownWithWhatWasMadeForItAndKeptWhileHeld) {
    CarModel& car = Model("scarlatta");
    std::vector<std::shared_ptr<const void>> prepared;
    // PrepareCar does one step per call and returns null when no step is left; holding the answers
    // is what keeps the meshes made.
    for (int step = 0; auto made = GarageControler::PrepareCar(car, step); ++step) prepared.push_back(made);
    ASSERT_EQ(prepared.size(), 2u);
    const auto bodiesShown = [this] {
        std::vector<const Mesh*> shown;
        for (const MeshRenderer* body : scene->GetComponentsInChildren<MeshRenderer>()) {
            if (body->name() == "Bodywork" && body->gameObject().activeInHierarchy()) shown.push_back(body->mesh.get());
        }
        return shown;
    };
    const auto bodiesHeld = [] {
        std::vector<const Mesh*> held;
        for (const CarForm form : {CarForm::Showroom, CarForm::Rival}) {
            held.push_back(VehicleModel::Get("cars/models/scarlatta.json", FinenessOf(form))->body.get());
        }
        return held;
    };
    Show(car);
    // Raw pointers keep nothing alive, so equal addresses after the scene is gone show that the
    // held answers kept these very meshes.
    const std::vector<const Mesh*> shown = bodiesShown();
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(bodiesHeld()));

    // With the car gone, only the answers hold its models.
    scene->Destroy();
    Step(2);
    EXPECT_THAT(bodiesHeld(), testing::UnorderedElementsAreArray(shown));
}

TEST_F(ShowroomTest, EveryCataloguePartCanBeTriedOnAndReloadingBringsBackTheSavedOnes) {
    // Each choice replaces the one before in its slot, so only the last of each list is expected
    // below.
    for (const RimModel& rim : data().rimData.listRims) GarageControler::OnSelectRim(&rim);
    for (const TireModel& tyre : data().tireData.listTires) GarageControler::OnSelectWheel(&tyre);
    for (const PlateModel& plate : data().plateData.listPlates) GarageControler::OnSelectPlate(&plate);
    for (const SpoilerModel& spoiler : data().spoilerData.listSpoilers) GarageControler::OnSelectBody(&spoiler);
    const ColorModel& paint = data().colorData.listColor.back();
    GarageControler::OnSelectColor(&paint);
    GarageControler::OnInputNumber("FAST");
    GarageControler::OnInputNumber("");

    EXPECT_THAT(PartsIn(shown().wheels[3].rimSlot), ElementsAre("neon_halo"));
    EXPECT_THAT(PartsIn(shown().wheels[0].tyreSlot), ElementsAre("blue_streak"));
    EXPECT_THAT(PartsIn(shown().spoilerSlot), ElementsAre("double_decker"));
    EXPECT_FALSE(shown().factorySpoiler->activeSelf());
    EXPECT_EQ(garage().CarObject->Find("double_decker")->GetComponent<MeshRenderer>()->color(), paint.color);
    EXPECT_EQ(shown().plateNumber->text(), "FAST");

    GarageControler::OnSelectBody(nullptr);
    // Nothing chosen above was saved, so reloading brings back the factory rim and spoiler, the
    // saved plate and paint, and the player's own number.
    GarageControler::ReLoadCarDataItem();
    EXPECT_THAT(PartsIn(shown().spoilerSlot), IsEmpty());
    EXPECT_TRUE(shown().factorySpoiler->activeSelf());
    EXPECT_THAT(PartsIn(shown().wheels[3].rimSlot), ElementsAre(shown().factoryRim));
    EXPECT_THAT(PartsIn(shown().plateSlot), ElementsAre("classic_white"));
    EXPECT_NE(shown().bodyRenderer->color(), paint.color);
    EXPECT_EQ(shown().plateNumber->text(), data().player.plateNumberString);
}

TEST_F(ShowroomTest, ThePoliceCarKeepsItsLiveryAndBlinksEvenIfDressedWhileSwitchedOff) {
    CarModel& police = Model("nightwatch");
    // Paint 1 must not replace the livery and rim index 99 must leave the factory rim on, while
    // plate 2 is fitted.
    police.CurrentColorIndex = 1;
    police.CurrentRimIndex = 99;
    police.CurrentPlateIndex = 2;
    GameObject& object = GameObject::Create("racer");
    object.SetActive(false);
    const CarVisual car = BuildCar(object, police.model, CarForm::Race);
    const Color livery = car.bodyRenderer->color();
    object.AddComponent<CarGarageManager>(car).LoadCarDataItems(&police, true);
    object.SetActive(true);

    EXPECT_EQ(car.bodyRenderer->color(), livery);
    EXPECT_THAT(PartsIn(car.wheels[0].rimSlot), ElementsAre(car.factoryRim));
    EXPECT_THAT(PartsIn(car.plateSlot), ElementsAre("highway_yellow"));
    // Checked at 0, 0.19 and 0.38 s: red, blue, red, with one beacon lit at a time.
    for (const bool isRed : {true, false, true}) {
        EXPECT_EQ(car.redBeacon->activeSelf(), isRed);
        EXPECT_EQ(car.blueBeacon->activeSelf(), !isRed);
        Run(0.19f);
    }
}

TEST_F(ShowroomTest, AnUpgradeMakesTheCarHopOnTheSpot) {
    // A reference to the live transform, so both checks read the current place; the car stands at
    // the origin, so the length of its position is the distance from the spot.
    const Transform& car = garage().CarObject->transform();
    GarageControler::OnUpgradeSuccess();
    Run(0.1f);
    EXPECT_GT(car.position().y, 0.025f);
    Run(1);
    EXPECT_LT(glm::length(car.position()), 0.005f);
}

TEST_F(ShowroomTest, CameraMovesNeverJumpAndDraggingGoesOnFromWhereTheyEnd) {
    Drag({-12, -4}, 20);
    GarageControler::OnChangeCam(CustomizeType::Rim);
    for (int frame = 0; frame < 100; ++frame) {
        // The second move starts while the first is under way and must take over from wherever the
        // camera is.
        if (frame == 20) GarageControler::OnChangeCam(CustomizeType::Plate);
        // Fifty frames into the second move, dragging is still held back.
        if (frame == 70) {
            EXPECT_FALSE(Rotation::Instance()->canDrag);
        }
        const Vec3 before = eye();
        Step();
        ASSERT_LT(glm::distance(before, eye()), 0.6f) << "frame " << frame;
    }
    const Vec3 atPlate = eye();
    EXPECT_LT(atPlate.z, -8);
    Drag({2, 0}, 5);
    Run(1);
    // Ten units of dragging shift the eye a little: more than 0.1 shows that dragging works again,
    // less than 1 that it did not snap to an older view.
    EXPECT_THAT(glm::distance(atPlate, eye()), testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));

    const Vec3 turned = eye();
    GarageControler::OnChangeCam(CustomizeType::Home, true, 1, true);
    Run(1.1f);
    EXPECT_LT(glm::distance(turned, eye()), 0.01f);
}

TEST_F(ShowroomTest, GoingBackHomeKeepingTheViewTurnsTheCameraAtOnceAndEasesOnlyTheLens) {
    Transform& camera = Camera::main()->transform();
    const Quat straight = camera.localRotation();
    const auto fieldOfView = [] { return Camera::main()->lens.fieldOfView; };
    MoveTo(CustomizeType::None);
    // Cut short half way, the camera looks askew from its holder.
    GarageControler::OnChangeCam(CustomizeType::Spoiler);
    Run(0.4f);
    ASSERT_GT(glm::degrees(glm::angle(camera.localRotation() * glm::inverse(straight))), 5);

    GarageControler::OnChangeCam(CustomizeType::Home, true, 1, true);
    const float from = fieldOfView();
    for (int frame = 0; frame < 66; ++frame) {
        Step();
        // This is the angle left between the current and the straight pose, which must be gone
        // from the first frame on.
        ASSERT_LT(glm::degrees(glm::angle(camera.localRotation() * glm::inverse(straight))), 0.1f) << "frame " << frame;
        if (frame == 30) {
            EXPECT_LT(fieldOfView(), from - 0.5f);
        }
    }
    const float kept = fieldOfView();
    // An ordinary move Home gives the lens to compare with.
    MoveTo(CustomizeType::Home);
    EXPECT_NEAR(kept, fieldOfView(), 0.01f);
}

TEST_F(ShowroomTest, OrbitAndZoomStayWithinTheirLimits) {
    const Rotation& orbit = *Rotation::Instance();
    const auto distance = [&] { return glm::distance(eye(), orbit.rotateObject.position()); };
    // Thirty steps of 40 make 1200 units, more than the orbit allows, so the pitch must stop at
    // its limit.
    for (const auto& [step, pitch] : {std::pair{-40.f, orbit.maxOrbitX}, {40.f, orbit.minOrbitX}}) {
        Drag({0, step}, 30);
        Run(1.5f);
        EXPECT_NEAR(Camera::main()->transform().eulerAngles().x, pitch, 0.1f);
    }
    Finger(Touch::Phase::Began, {300, 300}, 0);
    Finger(Touch::Phase::Began, {320, 300}, 1);
    // The fingers part from 20 to 820 units, which brings the camera to its nearest.
    for (int i = 1; i <= 80; ++i) Finger(Touch::Phase::Moved, {320 + 10 * i, 300}, 1);
    EXPECT_NEAR(distance(), orbit.minDistance, 0.05f);
    Input::ReleaseAll();
    Input::PostWheel(-50);
    Run(2);
    EXPECT_NEAR(distance(), orbit.maxDistance, 0.05f);
}

TEST_F(ShowroomTest, IdlingAtHomeStartsTheFlyThroughAndATapEndsIt) {
    const Vec3 home = eye();
    MoveTo(CustomizeType::None);
    Drag({0, 0}, 1);
    // Away from Home, idling for 12 s starts no flight.
    Run(12);
    EXPECT_EQ(uiAlpha(), 1);

    MoveTo(CustomizeType::Home);
    // With the 1.1 s in MoveTo this makes 8.6 s of idling at Home, still too short; another 30 s
    // is enough to fade the screens and set the camera moving.
    Run(7.5f);
    EXPECT_LT(glm::distance(home, eye()), 0.01f);
    Run(30);
    EXPECT_EQ(uiAlpha(), 0);
    const Vec3 flying = eye();
    Run(0.5f);
    EXPECT_GT(glm::distance(flying, eye()), 0.1f);

    Drag({0, 0}, 1);
    Run(1.1f);
    EXPECT_LT(glm::distance(home, eye()), 0.01f);
    EXPECT_EQ(uiAlpha(), 1);
}

TEST_F(ShowroomTest, TheLongestCarIsWhollyInViewInEveryStateOnEveryScreen) {
    Show(Model("regent_v12"));
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{2520, 1080}}) {
        Screen::SetSize(size);
        for (int state = 0; state < CustomizeTypeCount; ++state) {
            MoveTo(static_cast<CustomizeType>(state));
            Bounds seen;
            for (const Vertex& vertex : shown().bodyRenderer->mesh->data().vertices) {
                // Vertices go in as world points, with no transform, which holds while the body
                // stands unturned at the origin.
                seen.Add(Camera::main()->WorldToViewport(vertex.position));
            }
            EXPECT_GT(std::min(seen.min.x, seen.min.y), 0.05f) << state << " at " << size.x;
            EXPECT_LT(std::max(seen.max.x, seen.max.y), 0.97f) << state << " at " << size.x;
        }
    }
}

}  // namespace
}  // namespace nm
