#include "engine/render/scene_painter.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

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
// The sides of the pictures that the threads that compile ahead sample: the driver's code differs for sides that are
// powers of two and sides that are not.
constexpr int EvenSide = 64;
constexpr int UnevenSide = 48;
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

// What is drawn next only fills in where the picture is still empty, or has begun to dissolve.
void BlendUnder() {
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

bool IsPowerOfTwo(int side) {
    return (side & (side - 1)) == 0;
}

// How the finished picture is put on the frame.
std::string PresentVariant(bool stretched, bool smoothEdges) {
    return stretched ? "STRETCHED" : smoothEdges ? "SMOOTH_EDGES" : "";
}

// The sky lies in front of all that dissolves, even in the corners of a wide view, and is not shaded behind the rest.
const std::string& SkyVariant(const Sky& sky) {
    return SkyVariants[(sky.stars > 0 ? 1 : 0) + (sky.cloudCover > 0 ? 2 : 0)];
}

float SkyDepth(const View& view) {
    if (view.atmosphere.sight <= 0) return 1;
    const float distance = view.atmosphere.sight * Atmosphere::SolidShare / 2;
    const Vec4 clip = view.lens.Projection(view.aspect()) * Vec4{0, 0, distance, 1};
    return Clamp01(clip.z / clip.w / 2 + 0.5f);
}

void ApplyState(const DrawItem& item) {
    const Material& material = *item.material;
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    glDepthMask(!IsSeeThrough(material));
    Switch(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(glm::determinant(glm::mat3{item.model}) < 0 ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    glPolygonOffset(-1, -4);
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

void ScenePainter::StopPreparing() {
    if (instance) instance->rehearsal.reset();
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
std::vector<ShaderRehearsal::Program> ScenePainter::PhotographsPrograms(const std::vector<Variant>& common) {
    std::vector<ShaderRehearsal::Program> uneven, repeating, backdrops;
    for (const Variant& variant : common) {
        const ShaderRehearsal::Program program{"mesh", variant.defines(), variant.textured, variant.blended};
        if (variant.textured) {
            uneven.push_back(program);
            uneven.back().imageSide = UnevenSide;
            uneven.push_back(program);
            uneven.back().imageHeight = UnevenSide;
            repeating.push_back(program);
            repeating.back().repeats = true;
        } else if (variant.shading != Shading::Unlit && !variant.blended) {
            backdrops.push_back(program);
            backdrops.back().backdrop = true;
        }
    }
    for (auto* more : {&repeating, &backdrops}) uneven.insert(uneven.end(), more->begin(), more->end());
    return uneven;
}

// What every frame draws with, in the order of need: the interface plain and over its atlas, the finished picture
// put on the frame at this quality, the interface over pictures of other kinds, and the picture at other qualities.
std::vector<ShaderRehearsal::Program> ScenePainter::FramesPrograms() {
    const auto interface = [](std::string defines, int side, bool mipmaps) {
        return ShaderRehearsal::Program{
            .name = "ui", .defines = std::move(defines), .imageSide = side, .mipmaps = mipmaps, .interface = true};
    };
    const auto present = [](std::string defines) {
        return ShaderRehearsal::Program{.name = "present",
                                        .defines = std::move(defines),
                                        .imageSide = UnevenSide,
                                        .mipmaps = false,
                                        .presents = true};
    };
    const RenderQuality& quality = Renderer::quality();
    const std::string current = PresentVariant(quality.renderScale != 1, quality.smoothsEdges);
    std::vector<ShaderRehearsal::Program> programs{interface("", EvenSide, false),
                                                   interface("TEXTURED", EvenSide, false), present(current)};
    for (const auto& [side, mipmaps] : {std::pair{UnevenSide, false}, {UnevenSide, true}, {EvenSide, true}}) {
        programs.push_back(interface("TEXTURED", side, mipmaps));
    }
    for (const std::string other : {"STRETCHED", "SMOOTH_EDGES", ""}) {
        if (other != current) programs.push_back(present(other));
    }
    return programs;
}

ScenePainter::ScenePainter() : clouds(BuiltinTextures::clouds()), toWarmUp(CommonVariants()) {
    if (Renderer::preparesAhead()) {
        std::vector<ShaderRehearsal::Program> programs = FramesPrograms();
        for (const std::string& sky : SkyVariants) {
            programs.push_back({.name = "sky",
                                .defines = sky,
                                .imageSide = clouds->size().x,
                                .mipmaps = clouds->settings().mipmaps,
                                .repeats = clouds->settings().repeat,
                                .covers = true});
        }
        for (const bool instanced : {false, true}) {
            programs.push_back({.name = "shadow",
                                .defines = instanced ? "INSTANCED" : "",
                                .castsShadow = true,
                                .instanced = instanced});
        }
        for (const Variant& variant : toWarmUp) {
            programs.push_back({"mesh", variant.defines(), variant.textured, variant.blended});
        }
        for (const ShaderRehearsal::Program& program : PhotographsPrograms(toWarmUp)) programs.push_back(program);
        rehearsal = std::make_unique<ShaderRehearsal>(std::move(programs), Renderer::quality().shadowMapSize,
                                                      Gpu::frameHasDepth());
        MipmapThread::Start();
        Preparation::SetShadersPending(true);
    }
    glGenBuffers(1, &viewBuffer);
    glGenBuffers(1, &instanceBuffer);
    // Painted a piece at a time over the frames before the first sky, which waits for it if need be.
    Texture::Preload(clouds);
}

bool ScenePainter::HasRehearsed(const std::string& name, const std::string& defines) const {
    return !rehearsal || rehearsal->HasPassed(name, defines);
}

void ScenePainter::Paint(const View& view, const Action& bindTarget, Purpose purpose) {
    // A photograph may be taken while a frame is painted.
    const Purpose outer = std::exchange(this->purpose, purpose);
    const bool shadows = view.quality.shadowMapSize > 0 && view.atmosphere.shadowStrength > 0;
    const ShadowView shadow = shadows ? ShadowView::Ahead(view) : ShadowView{};
    const DrawList list = DrawList::Collect(view, shadows ? &shadow.projection : nullptr);
    if (!rehearsing) Texture::PreparePreloaded();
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
    BlendUnder();
    blendsUnder = true;
    for (const DrawItem& item : list.backdrop) PaintItem(item);
    blendsUnder = false;
    if (view.showsSky && !rehearsing && HasRehearsed("sky", SkyVariant(view.atmosphere.sky))) PaintSky(view);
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
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    for (const DrawItem& item : casters) {
        const bool instanced = item.instances != nullptr;
        if (rehearsing && (rehearsedOne || drawnShadowKinds[instanced])) continue;
        // Left out while the threads that compile ahead are still to cast it.
        if (!HasRehearsed("shadow", instanced ? "INSTANCED" : "")) continue;
        rehearsedOne |= rehearsing;
        if (rehearsing || drawnShadowKinds[instanced]) {
            drawnShadowKinds.set(instanced);
            CastShadow(item, projection, instanced);
            continue;
        }
        // The driver compiles for the first cast of a kind into this map, as for the first draw of a kind: a piece of
        // preparation, and the kind is left out of the map until a frame has time for it.
        if (!Preparation::HasTime()) continue;
        const Preparation::Piece piece;
        drawnShadowKinds.set(instanced);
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
    const int kind = KindOf(item, variant);
    if (rehearsing) {
        if (rehearsedOne || drawnKinds[kind]) return;
        rehearsedOne = true;
        drawnKinds.set(kind);
        return PaintItem(item, variant);
    }
    if (drawnKinds[kind]) return PaintItem(item, variant);
    // Left out while the threads that compile ahead are still to draw it as it is drawn here.
    if ((rehearsal && !rehearsal->HasPassed(RehearsalOf(item, variant))) || !Preparation::HasTime()) return;
    const Preparation::Piece piece;
    drawnKinds.set(kind);
    PaintItem(item, variant);
}

// How the threads that compile ahead draw as that item is drawn, where they do.
ShaderRehearsal::Program ScenePainter::RehearsalOf(const DrawItem& item, const Variant& variant) const {
    ShaderRehearsal::Program program{"mesh", variant.defines(), variant.textured, variant.blended};
    program.backdrop = blendsUnder;
    if (const Texture* texture = item.material->texture.get()) {
        const bool evenAcross = IsPowerOfTwo(texture->size().x), evenDown = IsPowerOfTwo(texture->size().y);
        program.imageSide = evenAcross ? EvenSide : UnevenSide;
        if (evenDown != evenAcross) program.imageHeight = evenDown ? EvenSide : UnevenSide;
        program.mipmaps = texture->settings().mipmaps;
        program.repeats = texture->settings().repeat;
    }
    return program;
}

// The variant, how its picture is sampled and how it is blended: what the driver's compiled code depends on.
int ScenePainter::KindOf(const DrawItem& item, const Variant& variant) const {
    const Material& material = *item.material;
    const Texture* texture = material.texture.get();
    const bool mipmaps = texture && texture->settings().mipmaps;
    const bool repeats = texture && texture->settings().repeat;
    const bool evenAcross = texture && IsPowerOfTwo(texture->size().x);
    const bool evenDown = texture && IsPowerOfTwo(texture->size().y);
    const bool shadowed = shadowMap.size() != Size{0};
    return variant.index() << 9 | static_cast<int>(material.blend) << 6 | blendsUnder << 5 | shadowed << 4 |
           mipmaps << 3 | repeats << 2 | evenAcross << 1 | static_cast<int>(evenDown);
}

void ScenePainter::PaintItem(const DrawItem& item, const Variant& variant) {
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
    ApplyState(item);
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

void ScenePainter::PaintSky(const View& view) const {
    const Sky& sky = view.atmosphere.sky;
    const float depth = SkyDepth(view);
    ResetState();
    glEnable(GL_BLEND);
    BlendUnder();
    glDepthRangef(depth, depth);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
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
    const Shader& shader = Shader::Get("present", PresentVariant(picture.size() != Screen::size(), smoothEdges));
    shader.Use();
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
}

void ScenePainter::WarmUpNext(const Action& bindTarget) {
    if (warmedUp == toWarmUp.size()) {
        if (rehearsal && !rehearsal->isDone()) return;
        rehearsal.reset();
        return Preparation::SetShadersPending(false);
    }
    const Variant variant = toWarmUp[warmedUp];
    if (!HasRehearsed("mesh", variant.defines()) || !Preparation::HasTime()) return;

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
