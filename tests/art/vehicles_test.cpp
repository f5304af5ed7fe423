/*
 * Builds every car and traffic vehicle named in the data files and holds the result to triangle
 * budgets, to size limits and to the features its entry promises. The fixture's helpers walk the
 * built objects: one counts triangles and checks vertices on the way, the other compares lamp
 * meshes with the body's bounds. The last test damages a real recipe one text at a time and
 * expects an error that names the file and the field.
 */
#include <gmock/gmock.h>

#include "art/cars/car_visual.h"
#include "art/cars/traffic_visual.h"
#include "art/cars/vehicle_model.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Vehicles : public EngineTest {
protected:
    // Besides counting, this checks each vertex it passes, so a call made for the budget also
    // finds broken geometry.
    static int TrianglesUnder(const GameObject& object) {
        int triangles = 0;
        for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
            // A part that is switched off costs nothing to draw and is left out of the budget.
            if (!renderer->isActiveAndEnabled()) continue;
            triangles += renderer->mesh->data().triangleCount();
            for (const Vertex& vertex : renderer->mesh->data().vertices) {
                // A NaN or an infinity in either vector carries through the dot product, so one
                // test covers position and normal.
                EXPECT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal))) << renderer->name();
            }
        }
        return triangles;
    }

    // A style that misses the body would leave a lamp dark at one end.
    static void ExpectLampsAtBothEnds(std::initializer_list<const GameObject*> lamps, const Bounds& body) {
        // One mesh holds the lamps of both ends, so its bounds must reach close to each. For a
        // body from z = -2 to 2, the lamp must start below -1.4 and end above 1.2.
        for (const GameObject* lamp : lamps) {
            const Bounds& lit = lamp->GetComponent<MeshRenderer>()->mesh->bounds();
            EXPECT_LT(lit.min.z, body.min.z + 0.6f) << lamp->name();
            EXPECT_GT(lit.max.z, body.max.z - 0.8f) << lamp->name();
        }
    }
};

TEST_F(Vehicles, EveryCatalogueCarIsCompleteAndWithinItsBudget) {
    for (const Json& entry : Json::Load("data/cars.json")["cars"].Items()) {
        const std::string model = entry["model"].As<std::string>();
        SCOPED_TRACE(model);
        for (const auto& [form, budget] :
             {std::pair{CarForm::Showroom, 20000}, {CarForm::Race, 8000}, {CarForm::Rival, 5000}}) {
            // A fresh parent for each form, since the triangle count takes in everything below it.
            GameObject& parent = GameObject::Create("car");
            const CarVisual car = BuildCar(parent, model, form);
            EXPECT_LT(TrianglesUnder(parent), budget);
            EXPECT_EQ(car.hovers, entry["carClass"].As<std::string>() == "SS");
            // The fallbacks matter: an entry that says nothing must have a spoiler slot, and one
            // that says nothing about police must have no beacon.
            EXPECT_EQ(car.spoilerSlot != nullptr, entry.Get("canUseSpoiler", true));
            EXPECT_EQ(car.redBeacon != nullptr, entry.Get("police", false));
            EXPECT_FALSE(car.exhausts.empty());
            // The showroom form is held only to the checks above; loose parts and lamp positions
            // are checked for the two racing forms.
            if (form == CarForm::Showroom) continue;
            EXPECT_FALSE(car.looseParts.empty());
            ExpectLampsAtBothEnds({car.headLights, car.leftBlinker, car.rightBlinker}, car.bounds);
        }
    }
}

TEST_F(Vehicles, TrafficFitsTheRoomThatLevelsLeaveForItsType) {
    for (const Json& entry : Json::Load("data/traffic.json")["vehicles"].Items()) {
        const std::string model = entry["model"].As<std::string>();
        SCOPED_TRACE(model);
        GameObject& parent = GameObject::Create("traffic");
        const TrafficVisual vehicle = BuildTrafficVehicle(parent, model);
        // The length allowed along z depends on the type: 5.5 for A and Turn, 6 for B, 11 for C.
        // The width limit is the same for all.
        const float room = entry["type"].AsOneOf<float>({{"A", 5.5f}, {"Turn", 5.5f}, {"B", 6}, {"C", 11}});
        EXPECT_LE(vehicle.bounds.size().z, room + 0.01f);
        EXPECT_LE(vehicle.bounds.size().x, 2.5f);
        EXPECT_LT(TrianglesUnder(parent), 1500);
        EXPECT_LT(vehicle.bodyRenderer->shadowMesh->data().triangleCount(), 350);
        ExpectLampsAtBothEnds({vehicle.nightLights, vehicle.leftBlinker, vehicle.rightBlinker}, vehicle.bounds);
    }
}

TEST(VehicleRecipes, AFaultIsReportedWithItsFileAndField) {
    struct Case {
        std::string good, bad, field;
    };
    // Each good text must occur in pepper_gt.json, where its first occurrence is replaced. If it
    // is no longer there, find returns npos and replace throws std::out_of_range, so changing that
    // model may mean changing these cases.
    const Case cases[] = {
        {R"("length": 3.95)", R"("length": 0)", "length"},
        {R"("axles": [0.17, 0.79])", R"("axles": [0.17])", "axles"},
        {R"("tail_round")", R"("tail_oblong")", "tail"},
        {R"("coat": "black")", R"("coat": "velvet")", "cabin.coat"},
        {R"("aerial")", R"({"on": "rear", "at": [3, 0], "pipe": 0.05, "as": "chrome"})", "].at"},
        {R"("aerial")", R"({"on": "rear", "line": [[0, 0]], "width": 0.05, "as": "chrome"})", "].line"},
    };
    for (const Case& fault : cases) {
        std::string text = Assets::Read("cars/models/pepper_gt.json");
        text.replace(text.find(fault.good), fault.good.size(), fault.bad);
        // Reading and meshing are both inside the lambda, so the fault may surface in either step.
        const auto build = [&] {
            VehicleMesher::Build(VehicleRecipe::Read(Json::Parse(text, "car.json")), Fineness::Rival);
        };
        // The colon pins the field to the end of the reported path. Cases that begin with "]"
        // leave the index of the list entry open.
        EXPECT_THAT(build, ThrowsMessage<AssetError>(AllOf(HasSubstr("car.json"), HasSubstr(fault.field + ":"))));
    }
}

}  // namespace
}  // namespace nm
