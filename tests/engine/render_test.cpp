#include <chrono>
#include <thread>

#include "engine/platform/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mipmap_thread.h"
#include "engine/render/particle_system.h"
#include "engine/render/photo_steps.h"
#include "engine/render/preparation.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_rehearsal.h"
#include "engine/spline/mesh_deformer.h"
#include "support/engine_test.h"

namespace nm {
namespace {

constexpr Color Red = Color::Hex(0xFF0000);

// A square of side 1 that faces -Z, with its picture across it.
MeshPtr Square() {
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        square.vertices.push_back({.position = {corner / 2.f, 0}, .uv = corner / 2.f + 0.5f});
    }
    square.RecalculateNormals();
    return std::make_shared<Mesh>(square);
}

class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::SetSize({320, 180}); }

    MeshRenderer& Place(Vec3 position, float side, Material material, Vec3 angles = Vec3{0}) {
        auto& square = Spawn<MeshRenderer>(Square(), material);
        square.transform().SetPosition(position);
        square.transform().SetEulerAngles(angles);
        square.transform().SetLocalScale(side);
        return square;
    }

    Color SeenAt(Vec3 point) { return SeenAt(engine->Screenshot(), point); }

    Color SeenAt(const Bitmap& picture, Vec3 point) const {
        const Vec3 place = camera.WorldToViewport(point);
        return picture.at(static_cast<int>(place.x * picture.size.x), static_cast<int>((1 - place.y) * picture.size.y))
            .ToColor();
    }

    Camera& camera = Spawn<Camera>();
    Environment& environment = Spawn<Environment>();
};

TEST_F(RenderTest, DrawsThingsWhereTheCameraSaysAtEveryQualityAndSize) {
    const Vec3 upperRight{3, 2, 10};
    Place(upperRight, 1, {.shading = Shading::Unlit, .color = Red});
    camera.lens.shift = {0.2f, -0.1f};
    for (int level = 0; level < RenderQuality::LevelCount; ++level) {
        Renderer::SetQualityLevel(level);
        Screen::SetSize({320, 180 + 20 * level});
        EXPECT_EQ(SeenAt(upperRight), Red) << level;
        EXPECT_NE(SeenAt({-3, 2, 10}), Red) << level;
    }
    EXPECT_GT(camera.WorldToViewport(upperRight).x, 0.6f);
}

TEST_F(RenderTest, ACasterShadesTheGroundBelowItFarFromTheOrigin) {
    const Vec3 far{0, 0, 100'000};
    environment.atmosphere.sunDirection = Axis::Up;
    camera.transform().SetPosition(far + Vec3{0, 2, 0});
    Place(far + Vec3{0, 0, 10}, 30, {}, {90, 0, 0});
    Place(far + Vec3{-2, 3, 8}, 2, {}, {90, 0, 0}).castsShadows = true;
    EXPECT_LT(SeenAt(far + Vec3{-2, 0, 8}).g, SeenAt(far + Vec3{2, 0, 8}).g - 0.2f);
}

// Mirrors show the showroom's ceiling lights, which reach the pixels through the vertices, where the view has them.
TEST_F(RenderTest, AMirrorShowsCeilingLightsOnlyUnderThem) {
    Place({0, 0, 20}, 60, {.shading = Shading::Glossy, .metal = 1}, {90, 0, 0});
    camera.transform().SetPosition({0, 1.5f, 0});
    camera.transform().SetEulerAngles({20, 0, 0});
    const auto brightness = [this](float lights) {
        environment.atmosphere.ceilingLights = lights;
        float sum = 0;
        for (const Rgba8 pixel : engine->Screenshot().pixels) sum += pixel.r + pixel.g + pixel.b;
        return sum;
    };
    const float bare = brightness(0);
    EXPECT_GT(brightness(1), bare * 1.05f);
    EXPECT_EQ(brightness(0), bare);
}

// Glossy pixels take their cosine to the sun from their vertices: the glint must still be where a mirror shows it.
TEST_F(RenderTest, AGlossyFloorMirrorsTheSunWhereAMirrorWould) {
    Place({0, 0, 20}, 60, {.shading = Shading::Glossy, .metal = 1}, {90, 0, 0});
    camera.transform().SetPosition({0, 1.5f, 0});
    camera.transform().SetEulerAngles({20, 0, 0});
    const auto brightness = [this](float metresAhead) {
        const Color seen = SeenAt({0, 0, metresAhead});
        return seen.r + seen.g + seen.b;
    };
    // In the dark, so that only the sun's glint shows.
    Atmosphere& air = environment.atmosphere;
    air.sky = {.zenith = Colors::Black, .middle = Colors::Black, .horizon = Colors::Black, .halo = Colors::Black};
    air.skyLight = air.groundLight = air.mirroredGround = Colors::Black;
    air.sunLight = Color{0.3f, 0.3f, 0.3f};
    // From an eye 1.5 m up, the floor mirrors at 6 m ahead what lies this way.
    air.sunDirection = Normalized(Vec3{0, 1.5f, 6});
    const float underTheSun = brightness(6);
    EXPECT_GT(underTheSun, brightness(4) + 0.3f);
    EXPECT_GT(underTheSun, brightness(10) + 0.3f);
    air.sunDirection = Normalized(Vec3{3, 1.5f, 6});
    EXPECT_LT(brightness(6), underTheSun - 0.3f);
}

// What is added leaves what is under it, its colour and its cover; a see-through picture covers it by its alpha.
TEST_F(RenderTest, AnAddedPictureLightensWhatIsUnderItAndASeeThroughOneCoversIt) {
    const auto grey = std::make_shared<Texture>(Size{4}, [] { return Bitmap{Size{4}, Color{0.5f, 0.5f, 0.5f}}; });
    const struct {
        Blend blend;
        float alpha;
        Color seen;
    } cases[] = {{Blend::Additive, 1, {1, 0.5f, 0.5f}}, {Blend::Transparent, 0.5f, {0.75f, 0.25f, 0.25f}}};
    for (const auto& [blend, alpha, seen] : cases) {
        GameObject& subject = Place({0, 0, 1}, 10, {.shading = Shading::Unlit, .color = Red}).gameObject();
        Place({0, 0, 0}, 1,
              {.shading = Shading::Unlit, .blend = blend, .color = Colors::White.WithAlpha(alpha), .texture = grey})
            .gameObject()
            .SetParent(subject, GameObject::Keep::WorldPose);
        subject.SetActive(false);
        const Color middle = Renderer::Photograph(subject, {.size = {32, 32}}).at(16, 16).ToColor();
        EXPECT_NEAR(middle.r, seen.r, 0.02f) << static_cast<int>(blend);
        EXPECT_NEAR(middle.g, seen.g, 0.02f) << static_cast<int>(blend);
        EXPECT_EQ(middle.a, 1) << static_cast<int>(blend);
        subject.DestroyImmediate();
    }
}

TEST_F(RenderTest, SkipsWhatIsBehindCulledOrTooFineAndCountsInstances) {
    Place({0, 0, -10}, 1, {});
    Place({0, 0, 10}, 1, {}).detail = 1;
    Place({0, 0, 80}, 1, {}).gameObject().SetLayer(Layer::Near);
    camera.layerCullDistances[static_cast<int>(Layer::Near)] = 50;
    Place({0, 0, 80}, 1, {}).farMeshes = {{40, nullptr}};
    Place({0, 0, 10}, 1, {.shading = Shading::Unlit, .color = Red}).instances = {Compose({-3, 0, 0}),
                                                                                 Compose({3, 0, 0})};

    EXPECT_EQ(SeenAt({3, 0, 10}), Red);
    EXPECT_EQ(Renderer::statistics().triangles, 4);
}

TEST_F(RenderTest, AMeshKeptOnlyOnTheCardIsStillDrawnCulledAndCounted) {
    MeshRenderer& square = Place({0, 0, 10}, 1, {.shading = Shading::Unlit, .color = Red});
    square.mesh = std::make_shared<Mesh>(square.mesh->data(), Mesh::Keeps::CardCopyOnly);
    const Bounds bounds = square.mesh->bounds();

    EXPECT_EQ(SeenAt({0, 0, 10}), Red);
    EXPECT_TRUE(square.mesh->data().vertices.empty());
    EXPECT_EQ(square.mesh->bounds().size(), bounds.size());
    EXPECT_EQ(SeenAt({0, 0, 10}), Red);
    EXPECT_EQ(Renderer::statistics().triangles, 2);
}

// Bent from a straight mesh that pieces of a road share, it is made only to go to the card, where it stays while it is
// seen now and then; a mesh that cannot be made again stays there.
TEST_F(RenderTest, ABentMeshIsMadeWhenDrawnAndLetGoOnceOutOfSightForAWhile) {
    camera.transform().SetPosition({0, 30, 5});
    camera.transform().SetEulerAngles({90, 0, 0});
    MeshDeformer& road = Spawn<MeshDeformer>();
    road.Append(10, [](GameObject& piece) {
        MeshData ribbon{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec3 corner : {Vec3{-1, 0, 0}, Vec3{-1, 0, 10}, Vec3{1, 0, 10}, Vec3{1, 0, 0}})
            ribbon.vertices.push_back({.position = corner, .normal = Axis::Up});
        piece.CreateChild("strip").AddComponent<MeshRenderer>(std::make_shared<Mesh>(ribbon),
                                                              Material{.shading = Shading::Unlit, .color = Red});
    });
    for (const int point : {2, 3}) road.ReassignPoint(point, road.ControlPoint(point) + PreciseVec3{3, 0, 0});
    road.Deform();
    const MeshPtr bent = road.gameObject().GetComponentInChildren<MeshRenderer>()->mesh;
    MeshRenderer& kept = Place({-6, 0, 5}, 1, {.shading = Shading::Unlit, .color = Red}, {90, 0, 0});
    EXPECT_FALSE(bent->isOnCard());

    const auto drawnBent = [&] {
        EXPECT_EQ(SeenAt({0, 0, 0.5f}), Red);
        EXPECT_EQ(SeenAt({3, 0, 9.5f}), Red);
        EXPECT_NE(SeenAt({0, 0, 9.5f}), Red);
        EXPECT_EQ(Renderer::statistics().triangles, 4);
        EXPECT_TRUE(bent->isOnCard());
    };
    drawnBent();
    road.gameObject().SetActive(false);
    kept.gameObject().SetActive(false);
    for (int frame = 0; frame < 6 * 60; ++frame) engine->StepAndDraw();
    EXPECT_FALSE(bent->isOnCard());
    EXPECT_TRUE(kept.mesh->isOnCard());
    road.gameObject().SetActive(true);
    kept.gameObject().SetActive(true);
    drawnBent();

    const Bounds made = bent->data().ComputeBounds();
    EXPECT_EQ(bent->bounds().min, made.min);
    EXPECT_EQ(bent->bounds().max, made.max);
}

TEST_F(RenderTest, APhotographShowsItsSubjectAloneAndSurvivesPng) {
    Place({0, 0, 3}, 10, {});
    GameObject& subject = Place({0, 0, 0}, 1, {.shading = Shading::Unlit, .color = Red}).gameObject();
    subject.SetActive(false);

    const auto picture = Bitmap::DecodePng(Renderer::Photograph(subject, {.size = {64, 64}}).EncodePng());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->at(32, 32).ToColor(), Red);
    EXPECT_EQ(picture->at(2, 2).a, 0);
    EXPECT_FALSE(Bitmap::DecodePng("\x89PNG but not for long, and not a picture"));
}

TEST_F(RenderTest, ParticlesAreSeenUntilTheyDie) {
    auto& puff =
        Spawn<ParticleSystem>(ParticleSettings{.burst = 8, .playOnEnable = false, .speed{0}, .size{3}, .tints = {Red}});
    puff.material.blend = Blend::Transparent;
    puff.transform().SetPosition({0, 0, 10});
    puff.Play();
    Run(0.5f);
    EXPECT_LT(SeenAt({0, 0, 10}).b, 0.1f);
    Run(0.6f);
    EXPECT_GT(SeenAt({0, 0, 10}).b, 0.5f);
}

// The photograph's sky has stars, which the frames' has not; the programs are compiled again, after the compiler has
// been let go, for the last photograph.
TEST_F(RenderTest, PhotographsShareATargetThatAFrameWithoutOneGivesBackWithTheirOwnPrograms) {
    Place({0, 0, 3}, 10, {.shading = Shading::Unlit});
    GameObject& subject = Place({0, 0, 0}, 1, {.shading = Shading::Glossy, .color = Red}).gameObject();
    subject.SetActive(false);
    engine->StepAndDraw();
    const int framesPrograms = Shader::compiledCount();
    Photo photo{.size = {64, 64}, .showsSky = true};
    photo.atmosphere.sky.stars = 1;

    const Bitmap first = Renderer::Photograph(subject, photo);
    for (int frame = 0; frame < 2; ++frame) {
        engine->StepAndDraw();
        EXPECT_TRUE(Renderer::isStudioOpen()) << frame;
        Renderer::Photograph(subject, photo);
    }
    EXPECT_GT(Shader::compiledCount(), framesPrograms);
    engine->StepAndDraw();
    engine->StepAndDraw();
    EXPECT_FALSE(Renderer::isStudioOpen());
    EXPECT_EQ(Shader::compiledCount(), framesPrograms);
    EXPECT_EQ(Renderer::Photograph(subject, photo).pixels, first.pixels);
}

TEST_F(RenderTest, APhotographOfAPhotographSharesTheTargetWithIt) {
    // Red from edge to edge, since the card has no texture coordinates of its own.
    GameObject& subject = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .color = Red}).gameObject();
    subject.SetActive(false);
    const auto photograph = std::make_shared<Texture>(
        Size{64, 64},
        [&subject] {
            return Renderer::Photograph(subject, {.size = {64, 64}});
        },
        TextureSettings{.photographs = true});
    GameObject& card = Place({0, 0, 0}, 1, {.shading = Shading::Unlit, .texture = photograph}).gameObject();
    card.SetActive(false);

    const Bitmap picture = Renderer::Photograph(card, {.size = {32, 32}});
    EXPECT_EQ(picture.size, Size{32});
    EXPECT_EQ(picture.at(16, 16).ToColor(), Red);
    EXPECT_EQ(picture.at(1, 1).a, 0);
}

// Each picture takes longer to paint than a frame's whole budget.
std::vector<TexturePtr> SlowPictures(int count, TextureSettings settings = {}) {
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(std::make_shared<Texture>(
            Size{4},
            [] {
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>{Preparation::FrameBudget + 1});
                return Bitmap{Size{4}};
            },
            settings));
    }
    return pictures;
}

int ReadyAfterTrying(const std::vector<TexturePtr>& pictures) {
    int ready = 0;
    for (const TexturePtr& picture : pictures) ready += picture->Prepare();
    return ready;
}

TEST_F(RenderTest, AFrameThatPreparesAheadPaintsPicturesWithinItsBudgetAndLeavesTheRestForLaterFrames) {
    const auto pictures = SlowPictures(3);
    for (int frame = 1; frame <= 3; ++frame) {
        Preparation::BeginFrame(true);
        EXPECT_EQ(Preparation::wasBehind(), frame > 1);
        EXPECT_EQ(ReadyAfterTrying(pictures), frame);
        // A picture that must be whole waits for nothing.
        if (frame == 2) {
            const Preparation::Unhurried whole;
            EXPECT_TRUE(Preparation::HasTime());
        }
    }
    // The last one came first in its frame, and nothing waited.
    Preparation::BeginFrame(true);
    EXPECT_FALSE(Preparation::wasBehind());

    const auto others = SlowPictures(3);
    Preparation::BeginFrame(false);
    EXPECT_EQ(ReadyAfterTrying(others), 3);
}

// The driver compiles for the first shadow of a kind, as for the first draw of one: a frame that has no time left
// for it leaves that shadow out, and a later one casts it.
TEST_F(RenderTest, TheFirstShadowOfAKindWaitsForAFrameWithTimeForIt) {
    environment.atmosphere.sunDirection = Axis::Up;
    camera.transform().SetPosition({0, 2, 0});
    Place({0, 0, 10}, 30, {}, {90, 0, 0});
    MeshRenderer& caster = Place({-2, 3, 8}, 2, {}, {90, 0, 0});
    const auto shaded = [this](const Bitmap& picture) {
        return SeenAt(picture, {-2, 0, 8}).g < SeenAt(picture, {2, 0, 8}).g - 0.2f;
    };
    EXPECT_FALSE(shaded(engine->Screenshot()));

    caster.castsShadows = true;
    Renderer::SetPreparesAhead(true);
    const auto slow = SlowPictures(1);
    Texture::Preload(slow[0]);
    engine->DrawAndWait();
    EXPECT_FALSE(shaded(Gpu::ReadFrame()));
    engine->DrawAndWait();
    EXPECT_TRUE(shaded(Gpu::ReadFrame()));
    Renderer::SetPreparesAhead(false);
}

TEST_F(RenderTest, APhotographWaitsWhileTheShadersArePreparedUnlessThePictureMustBeWhole) {
    const auto photographs = SlowPictures(2, {.photographs = true});
    Preparation::SetShadersPending(true);
    Preparation::BeginFrame(true);
    EXPECT_EQ(ReadyAfterTrying(photographs), 0);
    {
        const Preparation::Unhurried whole;
        EXPECT_TRUE(photographs[0]->Prepare());
    }
    Preparation::SetShadersPending(false);
    Preparation::BeginFrame(true);
    EXPECT_EQ(ReadyAfterTrying(photographs), 2);
}

// A card that wears a painted picture of one colour, photographed in steps.
TexturePtr CardInSteps(const TexturePtr& worn) {
    return PhotographInSteps(Size{32}, "Card", [worn](GameObject& subject) {
        GameObject& face = subject.CreateChild("Face");
        face.AddComponent<MeshRenderer>(Square(), Material{.shading = Shading::Unlit, .texture = worn});
        face.transform().SetLocalScale(20);
        return Photo{.size = Size{32}};
    });
}

TEST_F(RenderTest, APreloadedPhotographIsTakenOverFramesAfterWhatItsSubjectWearsAndAsIfAtOnce) {
    const auto paint = [] { return Texture::Painted(Size{4}, [](Vec2) { return Red; }); };
    // Taken once before, so that the driver has compiled what a card needs.
    {
        const Preparation::Unhurried whole;
        CardInSteps(paint())->Prepare();
    }
    const TexturePtr worn = paint(), card = CardInSteps(worn);
    Texture::Preload(card);
    const int photographs = Renderer::photographsTaken();
    // The subject is built, then its picture painted, then it is photographed, then the photograph halved: a frame
    // each.
    struct Frame {
        bool wornReady, photographed, cardReady;
    };
    for (const auto& [wornReady, photographed, cardReady] :
         {Frame{false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}}) {
        Preparation::BeginFrame(true);
        Texture::PreparePreloaded();
        EXPECT_EQ(worn->ready(), wornReady);
        EXPECT_EQ(card->ready(), cardReady);
        EXPECT_EQ(Renderer::photographsTaken(), photographs + photographed);
    }

    // A frame that does not spread its preparation takes every step at once, and sees the same.
    const TexturePtr whole = CardInSteps(paint());
    Preparation::BeginFrame(false);
    EXPECT_TRUE(whole->Prepare());
    GameObject& shown = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .texture = card}).gameObject();
    shown.SetActive(false);
    GameObject& shownWhole = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .texture = whole}).gameObject();
    shownWhole.SetActive(false);
    const Bitmap picture = Renderer::Photograph(shown, {.size = Size{16}});
    EXPECT_EQ(picture.pixels, Renderer::Photograph(shownWhole, {.size = Size{16}}).pixels);
    EXPECT_EQ(picture.at(8, 8).ToColor(), Red);
}

// A screen may show a preloaded photograph before its turn in the queue. The drawing of the photograph must not take
// that turn as well: the queue would photograph the same subject within the first photograph and free it under it.
TEST_F(RenderTest, APreloadedPhotographShownBeforeItsTurnIsTakenOnce) {
    const TexturePtr card = CardInSteps(Texture::Painted(Size{4}, [](Vec2) { return Red; }));
    Texture::Preload(card);
    const int photographs = Renderer::photographsTaken();
    {
        const Preparation::Unhurried whole;
        ASSERT_TRUE(card->Prepare());
    }
    EXPECT_EQ(Renderer::photographsTaken(), photographs + 1);
    GameObject& shown = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .texture = card}).gameObject();
    shown.SetActive(false);
    EXPECT_EQ(Renderer::Photograph(shown, {.size = Size{16}}).at(8, 8).ToColor(), Red);
}

TEST_F(RenderTest, APhotographLetGoIsTakenAgainWholeWhenNextNeededWhileOtherPicturesKeepTheirs) {
    const TexturePtr worn = Texture::Painted(Size{4}, [](Vec2) { return Red; }), card = CardInSteps(worn);
    const auto shown = [this, &card] {
        GameObject& face = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .texture = card}).gameObject();
        face.SetActive(false);
        return Renderer::Photograph(face, {.size = Size{16}}).pixels;
    };
    const Preparation::Unhurried whole;
    ASSERT_TRUE(card->Prepare());
    const auto before = shown();

    EXPECT_TRUE(card->LetGo());
    EXPECT_FALSE(card->ready());
    EXPECT_FALSE(card->LetGo());
    EXPECT_FALSE(worn->LetGo());
    EXPECT_TRUE(worn->ready());
    // One let go while it waits to be preloaded is not taken behind the caller's back.
    Texture::Preload(card);
    card->LetGo();
    const int photographs = Renderer::photographsTaken();
    for (int frame = 0; frame < 4; ++frame) Texture::PreparePreloaded();
    EXPECT_EQ(Renderer::photographsTaken(), photographs);

    EXPECT_TRUE(card->Prepare());
    EXPECT_EQ(Renderer::photographsTaken(), photographs + 1);
    EXPECT_EQ(shown(), before);
}

TEST_F(RenderTest, APhotographTakenAgainShowsTheSkyAsItWasWhenFirstTaken) {
    Atmosphere cloudy;
    cloudy.sky.cloudCover = 1;
    const TexturePtr sky = PhotographInSteps(Size{32}, "Sky", [cloudy](GameObject&) {
        return Photo{.size = Size{32}, .lookAt = {0, 3, 0}, .atmosphere = cloudy, .showsSky = true};
    });
    const auto shown = [this, &sky] {
        GameObject& face = Place({0, 0, 0}, 20, {.shading = Shading::Unlit, .texture = sky}).gameObject();
        face.SetActive(false);
        return Renderer::Photograph(face, {.size = Size{16}}).pixels;
    };
    const Preparation::Unhurried whole;
    ASSERT_TRUE(sky->Prepare());
    const auto first = shown();
    // The clouds drift meanwhile.
    Run(30);
    sky->LetGo();
    ASSERT_TRUE(sky->Prepare());
    EXPECT_EQ(shown(), first);
}

TEST_F(RenderTest, APhotographInStepsDrawsEachKindOfDrawNewToTheDriverInAStepOfItsOwnFirst) {
    // Kinds that no other test draws: glossy, see-through and solid, over a picture of uneven sides that repeats. Added
    // and blended faces are one kind to the driver.
    const TexturePtr uneven = std::make_shared<Texture>(Bitmap{Size{5, 3}, Red}, TextureSettings{.repeat = true});
    const auto stage = [uneven](GameObject& subject) {
        for (const Blend blend : {Blend::Additive, Blend::Transparent, Blend::Opaque}) {
            GameObject& face = subject.CreateChild("Face");
            face.AddComponent<MeshRenderer>(
                Square(), Material{.shading = Shading::Glossy, .blend = blend, .texture = uneven, .doubleSided = true});
        }
        return Photo{.size = Size{16}, .position = {0, 0, -2}};
    };
    PhotoSteps steps{"Faces", stage};
    Preparation::BeginFrame(true);
    // Built; its picture painted; its two new kinds drawn, one a step; photographed; halved.
    int taken = 0;
    for (; taken < 10 && !steps.Next(); ++taken) {
    }
    EXPECT_EQ(taken, 5);
    PhotoSteps again{"Faces", stage};
    for (taken = 0; taken < 10 && !again.Next(); ++taken) {
    }
    EXPECT_EQ(taken, 2);
}

TEST_F(RenderTest, APaintedTextureLongerThanAFrameCanTakeIsPaintedOverFramesEachPixelOnce) {
    constexpr Size Side{8, 32};
    int painted = 0;
    // Each row takes a millisecond or more.
    const auto colorAt = [&painted](Vec2 at) {
        ++painted;
        if (at.x < 1.f / Side.x) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        return Red;
    };
    const TexturePtr spread = Texture::Painted(Side, colorAt);
    int frames = 0;
    while (!spread->ready() && frames < Side.y) {
        Preparation::BeginFrame(true);
        spread->Prepare();
        ++frames;
    }
    EXPECT_TRUE(spread->ready());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(painted, Side.x * Side.y);

    Preparation::BeginFrame(false);
    EXPECT_TRUE(Texture::Painted(Side, colorAt)->Prepare());
    EXPECT_EQ(painted, 2 * Side.x * Side.y);
}

// Stripes of uneven widths, on sides that are not powers of two, so that every smaller picture blends them.
TexturePtr Stripes() {
    return std::make_shared<Texture>(Size{37, 20}, [] {
        Bitmap stripes{Size{37, 20}};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 37; ++x) stripes.at(x, y) = Color{(x * x % 7) / 6.f, y / 19.f, 1, x % 3 ? 1.f : 0.5f};
        }
        return stripes;
    });
}

TEST_F(RenderTest, ATextureWhoseMipmapsAnotherThreadMakesIsLeftOutUntilTheyAreMadeAndLooksAsIfMadeAtOnce) {
    MipmapThread::Start();
    const TexturePtr atOnce = Stripes(), spread = Stripes(), whole = Stripes();
    Preparation::BeginFrame(false);
    ASSERT_TRUE(atOnce->Prepare());

    Preparation::BeginFrame(true);
    const bool readyAtOnce = spread->Prepare();
    EXPECT_EQ(spread->ready(), readyAtOnce);
    for (int frame = 0; frame < 1000 && !spread->ready(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
        Preparation::BeginFrame(true);
        spread->Prepare();
    }
    ASSERT_TRUE(spread->ready());
    // A picture that must be whole waits for those of a texture already handed over.
    Preparation::BeginFrame(true);
    whole->Prepare();
    {
        const Preparation::Unhurried shot;
        EXPECT_TRUE(whole->Prepare());
    }
    MipmapThread::Stop();

    // Cards that stand ever farther away are drawn from ever smaller pictures.
    const auto photographed = [this](const TexturePtr& texture) {
        GameObject& cards = GameObject::Create("Cards");
        for (int far = 0; far < 6; ++far) {
            Place({far - 2.5f, 0, std::exp2(far)}, 1, {.shading = Shading::Unlit, .texture = texture})
                .gameObject()
                .SetParent(cards);
        }
        cards.SetActive(false);
        return Renderer::Photograph(cards, {.size = Size{48, 24}, .position = {0, 0, -3}}).pixels;
    };
    const auto expected = photographed(atOnce);
    EXPECT_EQ(photographed(spread), expected);
    EXPECT_EQ(photographed(whole), expected);
}

TEST_F(RenderTest, ARehearsalPassesEveryKindEvenOneThatCannotBeRead) {
    const std::vector<DrawKind> kinds{{.program = "mesh", .defines = "LIT TEXTURED"},
                                      {.program = "no such shader"},
                                      {.program = "mesh", .defines = "LIT GLOSSY BLENDED", .blended = true}};
    ShaderRehearsal rehearsal{kinds, 1024};
    for (int tries = 0; tries < 600 && !rehearsal.hasEnded(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
    ASSERT_TRUE(rehearsal.hasEnded());
    EXPECT_TRUE(rehearsal.isDone());
    for (const DrawKind& kind : kinds) EXPECT_TRUE(rehearsal.HasPassed(kind)) << kind.Describe();
}

// A frame waits for a kind that the threads were not given as for one that they have not drawn yet, and no longer.
TEST_F(RenderTest, AKindThatTheRehearsalWasNotGivenWaitsItsPatience) {
    const DrawKind listed{.program = "mesh", .defines = "LIT TEXTURED"};
    const DrawKind unlisted = DrawKind{listed}.Sampling({48, 64}, false, true);
    constexpr double Patience = 300;
    ShaderRehearsal rehearsal{{listed}, 1024, true, Patience};
    EXPECT_FALSE(rehearsal.Lists(unlisted));
    EXPECT_FALSE(rehearsal.HasPassed(unlisted));
    std::this_thread::sleep_for(std::chrono::milliseconds{static_cast<int>(Patience) + 50});
    EXPECT_TRUE(rehearsal.HasPassed(unlisted));
}

}  // namespace
}  // namespace nm
