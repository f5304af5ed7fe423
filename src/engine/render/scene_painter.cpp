#include "engine/render/scene_painter.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include <set>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/gpu.h"
#include "engine/render/mipmap_thread.h"
#include "engine/render/preparation.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"
#include "engine/render/view_block.h"

namespace nm {
namespace {

constexpr int ImageUnit = 0;
constexpr int ShadowUnit = 1;
constexpr int ViewBinding = 0;
constexpr int EvenSide = DrawKind::EvenSide;
constexpr int UnevenSide = DrawKind::UnevenSide;
// With stars, clouds, both, or neither.
const std::string SkyVariants[] = {"", "STARS", "CLOUDS", "STARS CLOUDS"};

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST}) {
        glDisable(capability);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

bool IsSeeThrough(const Material& material) {
    return material.blend == Blend::Transparent || material.blend == Blend::Additive;
}

// How the finished picture is put on the frame.
std::string PresentVariant(bool stretched, bool smoothEdges) {
    return stretched ? "STRETCHED" : smoothEdges ? "SMOOTH_EDGES" : "";
}

// A sky's variant, by whether it has stars and clouds.
int SkyIndex(const Sky& sky) {
    return (sky.stars > 0 ? 1 : 0) + (sky.cloudCover > 0 ? 2 : 0);
}

const std::string& SkyVariant(const Sky& sky) {
    return SkyVariants[SkyIndex(sky)];
}

// The sky lies in front of all that dissolves, even in the corners of a wide view, and is not shaded behind the rest.
float SkyDepth(const View& view) {
    if (view.atmosphere.sight <= 0) return 1;
    const float distance = view.atmosphere.sight * Atmosphere::SolidShare / 2;
    const Vec4 clip = view.lens.Projection(view.aspect()) * Vec4{0, 0, distance, 1};
    return Clamp01(clip.z / clip.w / 2 + 0.5f);
}

// What a material adds to the state of its kind of draw.
void ApplyMaterialState(const DrawItem& item) {
    const Material& material = *item.material;
    Switch(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(glm::determinant(glm::mat3{item.model}) < 0 ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    glPolygonOffset(-1, -4);
}

DrawKind SkyKind(const std::string& variant, const Texture& clouds) {
    return DrawKind{.program = "sky", .defines = variant, .pass = DrawKind::Pass::Sky}.Sampling(
        clouds.size(), clouds.settings().mipmaps, clouds.settings().repeat);
}

// Painting a texture may draw a picture of its own, so it cannot happen in the middle of this one.
void PrepareTextures(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        if (item.material->texture) item.material->texture->Prepare();
    }
}

}  // namespace

ScenePainter::Variant ScenePainter::Variant::At(int index) {
    const auto bit = [index](int place) { return (index >> place & 1) != 0; };
    return {static_cast<Shading>(index >> 4), bit(0), bit(1), bit(2), bit(3)};
}

int ScenePainter::Variant::index() const {
    return static_cast<int>(shading) << 4 | textured | blended << 1 | shadows << 2 | instanced << 3;
}

DrawKind ScenePainter::Variant::Kind(DrawKind::Pass pass) const {
    return {.program = "mesh",
            .defines = defines(),
            .pass = pass,
            .blended = blended,
            .instanced = instanced,
            .shadowed = shadows};
}

std::string ScenePainter::Variant::defines() const {
    const std::pair<bool, const char*> switches[] = {{shading != Shading::Unlit, "LIT "},
                                                     {shading == Shading::Glossy, "GLOSSY "},
                                                     {textured, "TEXTURED "},
                                                     {blended, "BLENDED "},
                                                     {shadows, "SHADOWS "},
                                                     {instanced, "INSTANCED "}};
    std::string names;
    for (const auto& [on, name] : switches) names += on ? name : "";
    return names;
}

namespace {

ScenePainter* instance = nullptr;  // lives as long as the graphics context

}  // namespace

ScenePainter& ScenePainter::shared() {
    if (!instance) instance = new ScenePainter;
    return *instance;
}

void ScenePainter::StopPreparing(Deadline deadline) {
    if (!instance || !instance->rehearsal) return;
    instance->rehearsal->Stop(deadline);
    instance->rehearsal.reset();
}

std::vector<ScenePainter::Variant> ScenePainter::CommonVariants() {
    const auto isCommon = [](const Variant& v) {
        const bool lightsFit = v.shading != Shading::Unlit || !v.shadows;
        return lightsFit && !v.instanced && (!v.shadows || Renderer::quality().shadowMapSize > 0);
    };
    std::vector<Variant> common;
    for (int index = 0; index < Variant::Count; ++index) {
        if (isCommon(Variant::At(index))) common.push_back(Variant::At(index));
    }
    return common;
}

// The other ways in which pictures are sampled and materials blended, which the photographs and the roads' painted
// textures draw with first: pictures of uneven sides, or uneven only down, repeated ones, and the backdrop's pass.
std::vector<DrawKind> ScenePainter::PhotographsKinds(const std::vector<Variant>& common) {
    std::vector<DrawKind> uneven, repeating, backdrops;
    for (const Variant& variant : common) {
        const DrawKind kind = variant.Kind(DrawKind::Pass::Solid);
        if (variant.textured) {
            uneven.push_back(kind);
            uneven.back().Sampling(Size{UnevenSide}, true, false);
            uneven.push_back(kind);
            uneven.back().Sampling({EvenSide, UnevenSide}, true, false);
            repeating.push_back(kind);
            repeating.back().Sampling(Size{EvenSide}, true, true);
        } else if (variant.shading != Shading::Unlit && !variant.blended) {
            backdrops.push_back(variant.Kind(DrawKind::Pass::Backdrop));
        }
    }
    for (auto* more : {&repeating, &backdrops}) uneven.insert(uneven.end(), more->begin(), more->end());
    return uneven;
}

// What every frame draws with, in the order of need: the interface plain and over its atlas, the finished picture
// put on the frame at this quality, the interface over pictures of other kinds, and the picture at other qualities.
std::vector<DrawKind> ScenePainter::FramesKinds() {
    const RenderQuality& quality = Renderer::quality();
    const std::string current = PresentVariant(quality.renderScale != 1, quality.smoothsEdges);
    std::vector<DrawKind> kinds{DrawKind::Interface("", EvenSide, false),
                                DrawKind::Interface("TEXTURED", EvenSide, false), DrawKind::Present(current)};
    for (const auto& [side, mipmaps] : {std::pair{UnevenSide, false}, {UnevenSide, true}, {EvenSide, true}}) {
        kinds.push_back(DrawKind::Interface("TEXTURED", side, mipmaps));
    }
    for (const std::string other : {"STRETCHED", "SMOOTH_EDGES", ""}) {
        if (other != current) kinds.push_back(DrawKind::Present(other));
    }
    return kinds;
}

ScenePainter::ScenePainter() : clouds(BuiltinTextures::clouds()), toWarmUp(CommonVariants()) {
    if (Renderer::preparesAhead()) {
        std::vector<DrawKind> kinds = FramesKinds();
        for (const std::string& sky : SkyVariants) kinds.push_back(SkyKind(sky, *clouds));
        for (const bool instanced : {false, true}) kinds.push_back(DrawKind::Shadow(instanced));
        for (const Variant& variant : toWarmUp) kinds.push_back(variant.Kind(DrawKind::Pass::Solid));
        for (const DrawKind& kind : PhotographsKinds(toWarmUp)) kinds.push_back(kind);
        rehearsed.insert(kinds.begin(), kinds.end());
        rehearsal = std::make_unique<ShaderRehearsal>(std::move(kinds), Renderer::quality().shadowMapSize,
                                                      Gpu::frameHasDepth());
        MipmapThread::Start();
        Preparation::SetShadersPending(true);
    }
    glGenBuffers(1, &viewBuffer);
    glGenBuffers(1, &instanceBuffer);
    // Painted a piece at a time over the frames before the first sky, which waits for it if need be.
    Texture::Preload(clouds);
}

bool ScenePainter::HasRehearsed(const DrawKind& kind) {
    return !rehearsal || rehearsal->HasPassed(kind);
}

void ScenePainter::NoteFirstDraw(const DrawKind& kind) {
    drawnKinds.insert(kind);
    if (purpose != Purpose::Frame || rehearsing || !Renderer::preparesAhead() || rehearsed.contains(kind)) return;
    ++unrehearsed;
    Log::Info("A kind of draw that is not compiled ahead: {}", kind.Describe());
}

void ScenePainter::Paint(const View& view, const Action& bindTarget, Purpose purpose) {
    // A photograph may be taken while a frame is painted.
    const Purpose outer = std::exchange(this->purpose, purpose);
    const bool shadows = view.quality.shadowMapSize > 0 && view.atmosphere.shadowStrength > 0;
    const ShadowView shadow = shadows ? ShadowView::Ahead(view) : ShadowView{};
    const DrawList list = DrawList::Collect(view, shadows ? &shadow.projection : nullptr);
    // Only a frame takes the queue's turn. A photograph may be of a queued picture that a screen showed before its
    // turn, and the queue would take that photograph again inside it, freeing the subject that it is drawing.
    if (!rehearsing && purpose == Purpose::Frame) Texture::PreparePreloaded();
    PrepareTextures(list.opaque);
    PrepareTextures(list.backdrop);
    PrepareTextures(list.blended);
    if (view.showsSky) {
        const Preparation::Unhurried sky;
        clouds->Prepare();
    }

    ResetState();
    glEnable(GL_DEPTH_TEST);
    if (shadows) {
        PaintShadows(list.casters, shadow.projection, view.quality.shadowMapSize);
    } else {
        shadowMap.Release();
    }
    bindTarget();
    shadowMap.BindTexture(ShadowUnit);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Upload(ViewBlock{view, shadow});
    const int drawnBefore = Renderer::statistics().drawCalls;

    for (const DrawItem& item : list.opaque) PaintItem(item);
    blendsUnder = true;
    for (const DrawItem& item : list.backdrop) PaintItem(item);
    blendsUnder = false;
    if (view.showsSky && !rehearsing && HasRehearsed(SkyKind(SkyVariant(view.atmosphere.sky), *clouds))) {
        PaintSky(view);
    }
    ResetState();
    glEnable(GL_DEPTH_TEST);
    for (const DrawItem& item : list.blended) PaintItem(item);
    ResetState();
    if (purpose == Purpose::Frame) pictureBlank = Renderer::statistics().drawCalls == drawnBefore;
    this->purpose = outer;
}

void ScenePainter::Upload(const ViewBlock& block) const {
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBinding, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void ScenePainter::PaintShadows(const std::vector<DrawItem>& casters, const Mat4& projection, int mapSize) {
    shadowMap.Configure({.size = Size{mapSize}, .depthOnly = true});
    shadowMap.Bind();
    DrawKind::Shadow(false).ApplyState();
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : casters) {
        const bool instanced = item.instances != nullptr;
        const DrawKind kind = DrawKind::Shadow(instanced);
        const bool drawn = drawnKinds.contains(kind);
        if (rehearsing && (rehearsedOne || drawn)) continue;
        // Left out while the threads that compile ahead are still to cast it.
        if (!HasRehearsed(kind)) continue;
        rehearsedOne |= rehearsing;
        if (rehearsing || drawn) {
            drawnKinds.insert(kind);
            CastShadow(item, projection, instanced);
            continue;
        }
        // The driver compiles for the first cast of a kind into this map, as for the first draw of a kind: a piece of
        // preparation, and the kind is left out of the map until a frame has time for it.
        if (!Preparation::HasTime()) continue;
        const Preparation::Piece piece;
        NoteFirstDraw(kind);
        CastShadow(item, projection, instanced);
    }
}

void ScenePainter::CastShadow(const DrawItem& item, const Mat4& projection, bool instanced) const {
    // Compiled when first needed: a map with nothing on it is only cleared.
    static const Shader* variants[2] = {};
    const Shader*& variant = variants[instanced];
    if (!variant) variant = &Shader::Get("shadow", instanced ? "INSTANCED" : "");
    const Shader& shader = *variant;
    shader.Use();
    shader.Set("model", projection * item.model);
    Submit(item);
}

const Shader& ScenePainter::ShaderFor(const Variant& variant) {
    (purpose == Purpose::Photograph ? drawnInPhotographs : drawnInFrames).set(variant.index());
    const Shader*& shader = shaders[variant.index()];
    if (!shader) {
        shader = &Shader::Get("mesh", variant.defines());
        shader->Use();
        shader->BindBlock("View", ViewBinding);
        shader->Set("image", ImageUnit);
        shader->Set("shadowMap", ShadowUnit);
    }
    return *shader;
}

// On a software driver, the first draw of a kind compiles code for it, for longer than a frame may last: that draw
// is a piece of preparation, and waits for a frame with time for it.
void ScenePainter::PaintItem(const DrawItem& item) {
    const Material& material = *item.material;
    if (material.texture && !material.texture->ready()) return;
    const bool lit = material.shading != Shading::Unlit;
    const Variant variant{material.shading, material.texture != nullptr, IsSeeThrough(material),
                          lit && item.receivesShadows, item.instances != nullptr};
    const DrawKind kind = KindOf(item, variant);
    if (rehearsing) {
        if (rehearsedOne || drawnKinds.contains(kind)) return;
        rehearsedOne = true;
        drawnKinds.insert(kind);
        return PaintItem(item, variant, kind);
    }
    if (drawnKinds.contains(kind)) return PaintItem(item, variant, kind);
    // Left out while the threads that compile ahead are still to draw it as it is drawn here.
    if (!HasRehearsed(kind) || !Preparation::HasTime()) return;
    const Preparation::Piece piece;
    NoteFirstDraw(kind);
    PaintItem(item, variant, kind);
}

// The variant, how its picture is sampled, and the pass: what the driver's compiled code depends on.
DrawKind ScenePainter::KindOf(const DrawItem& item, const Variant& variant) const {
    DrawKind kind = variant.Kind(blendsUnder ? DrawKind::Pass::Backdrop : DrawKind::Pass::Solid);
    kind.shadowed = variant.shadows && shadowMap.size() != Size{0};
    if (const Texture* texture = item.material->texture.get()) {
        kind.Sampling(texture->size(), texture->settings().mipmaps, texture->settings().repeat);
    }
    return kind;
}

void ScenePainter::PaintItem(const DrawItem& item, const Variant& variant, const DrawKind& kind) {
    const Material& material = *item.material;
    const Shader& shader = ShaderFor(variant);
    shader.Use();
    shader.Set("model", item.model);
    shader.Set("tint", material.color);
    shader.Set("emission", material.emission);
    shader.Set("options", Vec4{material.glow, material.edgeFade, material.fog, material.blend == Blend::Additive});
    shader.Set("traits", Vec3{material.metal, material.doubleSided, material.blend == Blend::Backdrop});
    if (material.texture) {
        shader.Set("uvOffset", material.uvOffset);
        material.texture->Bind(ImageUnit);
    }
    kind.ApplyState();
    ApplyMaterialState(item);
    Submit(item);
}

void ScenePainter::Submit(const DrawItem& item) const {
    item.mesh->Bind();
    const int triangles = item.mesh->triangleCount();
    const int copies = item.instances ? static_cast<int>(item.instances->size()) : 1;
    if (item.instances) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copies * sizeof(Mat4)), item.instances->data(),
                     GL_STREAM_DRAW);
        Mesh::DescribeCopies();
    }
    glDrawElementsInstanced(GL_TRIANGLES, triangles * 3, item.mesh->indexType(), nullptr, copies);
    ++Renderer::statistics().drawCalls;
    Renderer::statistics().triangles += triangles * copies;
}

void ScenePainter::PaintSky(const View& view) {
    const Sky& sky = view.atmosphere.sky;
    (purpose == Purpose::Photograph ? skiesInPhotographs : skiesInFrames).set(SkyIndex(sky));
    const float depth = SkyDepth(view);
    ResetState();
    SkyKind(SkyVariant(sky), *clouds).ApplyState();
    glDepthRangef(depth, depth);
    const Shader& shader = Shader::Get("sky", SkyVariant(sky));
    shader.Use();
    shader.BindBlock("View", ViewBinding);
    clouds->Bind(ImageUnit);
    CoverTarget();
    glDepthRangef(0, 1);
}

bool ScenePainter::RehearseNext(const View& view, const Action& bindTarget) {
    rehearsing = true;
    rehearsedOne = false;
    Paint(view, bindTarget, Purpose::Photograph);
    rehearsing = false;
    return rehearsedOne;
}

// A picture with nothing on it is put on the frame as black, as its program would, but without compiling that.
void ScenePainter::Present(const RenderTarget& picture, bool smoothEdges) {
    if (pictureBlank) {
        glClearColor(0, 0, 0, 1);
        return glClear(GL_COLOR_BUFFER_BIT);
    }
    const std::string variant = PresentVariant(picture.size() != Screen::size(), smoothEdges);
    const Shader& shader = Shader::Get("present", variant);
    shader.Use();
    DrawKind::Present(variant).ApplyState();
    shader.Set("lastTexel", Vec2{picture.size() - 1});
    picture.BindTexture(ImageUnit);
    CoverTarget();
}

void ScenePainter::CoverTarget() const {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Renderer::statistics().drawCalls;
}

void ScenePainter::ForgetPhotographsPrograms() {
    for (int index = 0; index < Variant::Count; ++index) {
        if (!drawnInPhotographs[index] || drawnInFrames[index] || !shaders[index]) continue;
        Shader::Forget("mesh", Variant::At(index).defines());
        shaders[index] = nullptr;
    }
    drawnInPhotographs.reset();
    for (size_t index = 0; index < skiesInPhotographs.size(); ++index) {
        if (skiesInPhotographs[index] && !skiesInFrames[index]) Shader::Forget("sky", SkyVariants[index]);
    }
    skiesInPhotographs.reset();
}

void ScenePainter::WarmUpNext(const Action& bindTarget) {
    if (warmedUp == toWarmUp.size()) {
        if (rehearsal && !rehearsal->isDone()) return;
        // Stalled threads are kept until they end, or the game does.
        if (rehearsal && rehearsal->hasEnded()) rehearsal.reset();
        return Preparation::SetShadersPending(false);
    }
    const Variant variant = toWarmUp[warmedUp];
    if (!HasRehearsed(variant.Kind(DrawKind::Pass::Solid)) || !Preparation::HasTime()) return;

    const Preparation::Piece piece;
    ++warmedUp;
    const Mesh speck{{.vertices = {Vertex{}}, .indices = {0, 0, 0}}};
    const Material material{.shading = variant.shading,
                            .blend = variant.blended ? Blend::Transparent : Blend::Opaque,
                            .texture = variant.textured ? BuiltinTextures::softDot() : nullptr};
    // With a shadow map bound, as a scene with shadows draws, even when this frame has none. Making one binds it as
    // the target, and the driver compiles for the target too.
    if (variant.shadows) {
        shadowMap.Configure({.size = Size{Renderer::quality().shadowMapSize}, .depthOnly = true});
        shadowMap.BindTexture(ShadowUnit);
        bindTarget();
    }
    glEnable(GL_DEPTH_TEST);
    PaintItem({.mesh = &speck, .material = &material, .receivesShadows = variant.shadows});
    ResetState();
}

}  // namespace nm
