/*
 * Checks the road art by what comes out of it: the vertices of built pieces, the pixels of
 * captured pictures, and how many frames a texture needs. Pieces are loaded by a folder name that
 * holds the map and may add a shape and a theme, and are then built into objects. The tests of
 * preparation and sharing depend on what is held or let go, and in what order.
 */
#include <memory>
#include <set>

#include "art/roads/piece_meshes.h"
#include "art/roads/road_piece.h"
#include "art/roads/road_textures.h"
#include "art/roads/road_thumbnail.h"
#include "art/roads/scenery.h"
#include "art/roads/sign_atlas.h"
#include "art/roads/surfaces.h"
#include "engine/render/preparation.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using namespace RoadLayout;

// The seam test compares colours only for the first of these, so a day map has to stay there.
const std::string Maps[] = {"Road/_desert/curve/day", "Road/_forest/straight/night", "Road/_desert"};

class RoadsTest : public EngineTest {
protected:
    static GameObject& Build(const RoadPiece& piece) {
        GameObject& object = GameObject::Create("piece");
        piece.build(object);
        return object;
    }

    static std::vector<MeshPtr> LevelsOf(const MeshRenderer& renderer) {
        std::vector<MeshPtr> levels{renderer.mesh};
        for (const auto& far : renderer.farMeshes) {
            // A far level may have no mesh; leaving it out lets the callers read each one.
            if (far.mesh) levels.push_back(far.mesh);
        }
        return levels;
    }
};

TEST_F(RoadsTest, EveryThemeHasItsSceneryAndItsLights) {
    const std::tuple<std::string, bool, bool> themes[] = {{"day", false, false},
                                                          {"sunset", false, true},
                                                          {"night", true, false},
                                                          {"rain", true, false},
                                                          {"winter", false, false}};
    for (const std::string map : {"desert", "forest"}) {
        for (const auto& [theme, lightOn, shadowLong] : themes) {
            const std::string folder = "Road/_" + map + "/curve/" + theme;
            // Nothing is expected of the scenery but that it builds without throwing.
            BuildScenery(GameObject::Create("scene"), folder);
            const RoadPiece piece = LoadRoadPieces(folder, true).at(0);
            EXPECT_EQ(std::pair(piece.lightOn, piece.shadowLong), std::pair(lightOn, shadowLong)) << folder;
        }
    }
    // An unknown map, an unknown theme and a folder of another kind each give an empty list, not
    // an error.
    for (const char* unknown : {"Road/_moon", "Road/_desert/curve/noon", "Sounds"}) {
        EXPECT_TRUE(LoadRoadPieces(unknown, true).empty()) << unknown;
    }
}

TEST_F(RoadsTest, AnyPieceMeetsAnyOtherWithoutASeam) {
    // Place in centimetres and, by day, colour: at night the lamps of a piece tint its ends a little.
    using Edge = std::set<std::array<int, 3>>;
    for (const std::string& folder : Maps) {
        // Equal edges fall together in the set, so one entry at the end means that both ends of
        // all the pieces match. An edge is a set too, so neither the order of its vertices nor
        // repeated ones matter.
        std::set<Edge> edges;
        for (const RoadPiece& piece : LoadRoadPieces(folder, false)) {
            const MeshData& ground = Build(piece).Find("Ground")->GetComponent<MeshRenderer>()->mesh->data();
            for (const float end : {0.f, PieceLength}) {
                Edge edge;
                for (const Vertex& vertex : ground.vertices) {
                    const Vec3 at = vertex.position * 100.f;
                    // The ends must lie at exactly 0 and PieceLength. A ground with no vertices
                    // there is caught as an empty edge.
                    if (vertex.position.z == end)
                        edge.insert({RoundToInt(at.x), RoundToInt(at.y), folder == Maps[0] ? vertex.color.g : 0});
                }
                ASSERT_FALSE(edge.empty());
                edges.insert(edge);
            }
        }
        EXPECT_EQ(edges.size(), 1u) << folder;
    }
}

TEST_F(RoadsTest, NothingStandsInTheWayOfALorry) {
    constexpr float Headroom = 4.6f;
    for (const std::string& folder : Maps) {
        int index = 0;
        for (const RoadPiece& piece : LoadRoadPieces(folder, true)) {
            for (const MeshRenderer* part : Build(piece).GetComponentsInChildren<MeshRenderer>()) {
                for (const MeshPtr& mesh : LevelsOf(*part)) {
                    const bool blocks = std::ranges::any_of(mesh->data().vertices, [](const Vertex& vertex) {
                        const Vec3& at = vertex.position;
                        // The centimetre of margin lets through the road's own surface and what
                        // stands right on its edge.
                        return std::abs(at.x) < Width / 2 - 0.01f && at.y > 0.01f && at.y < Headroom;
                    });
                    EXPECT_FALSE(blocks) << folder << " piece " << index << " " << part->name();
                }
            }
            ++index;
        }
    }
}

TEST_F(RoadsTest, WhatComesIntoSightFadesInOverTheSkyline) {
    GameObject& scene = GameObject::Create("scene");
    BuildScenery(scene, "Road/_forest/curve/day");
    const Camera& camera = scene.AddComponent<Camera>();
    MeshData sheet;
    AddGrid(sheet, 2, 2, [](int x, int y) {
        return Vertex{.position = {x * 40 - 20, y * 60, 0}, .color = Colors::Black};
    });
    GameObject& wall = scene.CreateChild("wall");
    wall.AddComponent<MeshRenderer>(std::make_shared<Mesh>(sheet));

    // Just above the horizon, where the mountains are.
    const auto redWithWallAt = [&](float distance) {
        wall.transform().SetLocalPosition({0, 0, distance});
        // The middle column, three rows above the middle of the picture.
        return static_cast<int>(Renderer::Capture(camera, {96, 96}).at(48, 45).r);
    };
    // At -100 the wall is behind the camera, which gives the red of the bare skyline.
    const int without = redWithWallAt(-100);
    // The black wall must be all but invisible just inside the sight distance, and plainly darker
    // than the skyline at a quarter of it.
    EXPECT_NEAR(redWithWallAt(SightDistance - 5), without, 2);
    EXPECT_LT(redWithWallAt(SightDistance / 4), without - 50);
}

TEST_F(RoadsTest, ARaceLetsTheRoadPicturesGoAndTheGarageTakesThoseThatWereShownAgainAStepAFrame) {
    const TexturePtr shown = RoadThumbnail("Road/_forest/straight/night");
    const TexturePtr neverShown = RoadThumbnail("Road/_desert/straight/day");
    {
        // Lets a single Prepare finish the whole picture. Its scope ends before the frames below
        // are counted.
        const Preparation::Unhurried whole;
        ASSERT_TRUE(shown->Prepare());
    }
    LetRoadThumbnailsGo();
    EXPECT_FALSE(shown->ready());

    RetakeRoadThumbnails();
    const int photographs = Renderer::photographsTaken();
    int frames = 0;
    // The limit ends the loop if the texture never gets ready, and the check after it then fails.
    for (; frames < 60 && !shown->ready(); ++frames) {
        Preparation::BeginFrame(true);
        Texture::PreparePreloaded();
    }
    EXPECT_TRUE(shown->ready());
    EXPECT_GT(frames, 1);
    // Just one photograph more: the picture that was never shown is not taken.
    EXPECT_EQ(Renderer::photographsTaken(), photographs + 1);
    EXPECT_FALSE(neverShown->ready());
    // The same texture object is filled again, so whoever kept a pointer to it needs no new one.
    EXPECT_EQ(RoadThumbnail("Road/_forest/straight/night"), shown);
}

// The road signs' faces and the asphalt take tens of milliseconds to paint: frames that prepare ahead paint a share of
// them each, rather than one frame all of them.
TEST_F(RoadsTest, TheSignsAndTheAsphaltArePaintedOverSeveralFrames) {
    for (const TexturePtr& texture : {SignAtlas::shared().texture(), RoadTextures::asphalt()}) {
        // Both are the process's own: a test before this one in the same run may have painted them.
        if (texture->ready()) GTEST_SKIP() << "painted by an earlier test of this run";
        int frames = 0;
        // More than one frame has to pass, or the painting was not shared out at all.
        for (; frames < 60 && !texture->ready(); ++frames) {
            Preparation::BeginFrame(true);
            texture->Prepare();
        }
        EXPECT_TRUE(texture->ready());
        EXPECT_GT(frames, 1);
    }
}

// A race scene lays its lead-in and then its road from the pieces of one folder, and makes them while it waits for the
// start: pieces loaded again while some are held are those already made, and those of the other traffic are not.
TEST_F(RoadsTest, PiecesLoadedAgainShareWhatWasMadeWhileTheFirstAreHeld) {
    // The built object is destroyed at once, or its renderer would keep the mesh alive and the
    // last check of the test would fail.
    const auto meshOf = [](const RoadPiece& piece) {
        GameObject& built = Build(piece);
        std::shared_ptr<const Mesh> mesh = built.children().front()->GetComponent<MeshRenderer>()->mesh;
        built.DestroyImmediate();
        return mesh;
    };
    std::weak_ptr<const Mesh> made;
    {
        // Held through a pointer so that the first pieces can be let go while the second ones live
        // on in the same scope.
        auto held = std::make_unique<std::vector<RoadPiece>>(LoadRoadPieces(Maps[0], true));
        size_t count = 0;
        while (MakeNextPiece(*held)) ++count;
        EXPECT_EQ(count, held->size());
        made = meshOf(held->at(1));

        const std::vector<RoadPiece> again = LoadRoadPieces(Maps[0], true);
        // False means that nothing is left to make, though these pieces were only just loaded.
        EXPECT_FALSE(MakeNextPiece(again));
        held.reset();
        EXPECT_EQ(meshOf(again.at(1)), made.lock()) << "the second pieces hold what the first made";
        EXPECT_NE(meshOf(LoadRoadPieces(Maps[0], false).at(1)), made.lock()) << "a two-way road";
    }
    EXPECT_TRUE(made.expired()) << "once no piece is held, neither are their meshes";
}

TEST_F(RoadsTest, ABadRecipeNamesItsFileAndField) {
    const RoadStyle style = *RoadStyle::Load(Maps[0]);
    PropLibrary props{style};
    // The recipe is given as text, and the name beside it is a label that the message has to
    // repeat, along with the path to the field.
    const Json recipe = Json::Parse(R"({"place": [{"prop": "windmill", "at": [20, 50]}]})", "moor.json");
    EXPECT_THAT([&] { ComposePiece(style, props, recipe, true, 1); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("moor.json: place[0].prop")));
}

}  // namespace
}  // namespace nm
