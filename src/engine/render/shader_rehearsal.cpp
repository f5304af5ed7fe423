#include "engine/render/shader_rehearsal.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.h"
#include "engine/render/own_context.h"
#include "engine/render/shader.h"
#include "engine/ui/painter.h"

namespace nm {
namespace {

constexpr int Threads = 3;
constexpr int PictureSide = 16;
constexpr int ImageUnit = 0;
constexpr int ShadowUnit = 1;

unsigned Compile(GLenum stage, const std::string& file, const std::string& defines) {
    const unsigned shader = glCreateShader(stage);
    const std::string source = Shader::Source(file, defines);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

unsigned Link(const ShaderRehearsal::Program& program) {
    const unsigned linked = glCreateProgram();
    for (const auto& [stage, extension] : {std::pair{GL_VERTEX_SHADER, ".vert"}, {GL_FRAGMENT_SHADER, ".frag"}}) {
        const unsigned shader = Compile(stage, program.name + extension, program.defines);
        glAttachShader(linked, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(linked);
    return linked;
}

unsigned MakeTexture(GLenum storage, int side) {
    unsigned handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

// As Texture puts a picture on the card.
unsigned MakeImage(const ShaderRehearsal::Program& program) {
    unsigned handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    const int width = program.imageSide, height = program.imageHeight > 0 ? program.imageHeight : width;
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0xFFFFFFFF);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (program.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, program.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, program.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return handle;
}

// The picture that the frames draw into, or the frame itself: colour, and depth in a render buffer where it has
// any, as RenderTarget makes them. The driver compiles for what is attached, used or not.
unsigned MakePicture(bool hasDepth) {
    unsigned framebuffer = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (hasDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, PictureSide, PictureSide);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, MakeTexture(GL_RGBA8, PictureSide), 0);
    return framebuffer;
}

void BindPicture(unsigned picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glViewport(0, 0, PictureSide, PictureSide);
}

// The picture and the frame; the vertex arrays of a mesh, of copies of one and of the interface, each of one speck;
// and the shadow map's target.
struct Specks {
    unsigned picture = 0;
    unsigned frame = 0;
    unsigned mesh = 0;
    unsigned copies = 0;
    unsigned interface = 0;
    unsigned shadowMap = 0;
    int shadowMapSize = 0;
};

// Into the shadow map, as ScenePainter draws its casters.
void DrawShadow(const ShaderRehearsal::Program& program, const Specks& specks) {
    glBindFramebuffer(GL_FRAMEBUFFER, specks.shadowMap);
    glViewport(0, 0, specks.shadowMapSize, specks.shadowMapSize);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    glBindVertexArray(program.instanced ? specks.copies : specks.mesh);
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    glBindVertexArray(specks.mesh);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    BindPicture(specks.picture);
}

// Over the frame, with none of the scene's state.
void DrawOverFrame(const ShaderRehearsal::Program& program, const Specks& specks) {
    BindPicture(specks.frame);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (program.interface) {
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        glBindVertexArray(specks.interface);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(specks.mesh);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    BindPicture(specks.picture);
}

void Draw(const ShaderRehearsal::Program& program, unsigned linked, const Specks& specks) {
    glUseProgram(linked);
    if (program.presents || program.interface) {
        DrawOverFrame(program, specks);
        return glFinish();
    }
    if (program.castsShadow) {
        if (specks.shadowMap) DrawShadow(program, specks);
        return glFinish();
    }
    glUniform1i(glGetUniformLocation(linked, "image"), ImageUnit);
    glUniform1i(glGetUniformLocation(linked, "shadowMap"), ShadowUnit);
    if (program.blended || program.covers || program.backdrop) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(!program.blended && !program.covers);
    if (program.backdrop) {
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (program.covers) {
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(specks.mesh);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_CULL_FACE);
    } else {
        glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    }
    glFinish();
}

// A vertex array of one speck, laid out by `describe`.
template <class Speck>
unsigned MakeSpeck(void (*describe)()) {
    unsigned buffers[2] = {}, vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    const Speck speck{};
    const uint32_t indices[] = {0, 0, 0};
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof speck, &speck, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    describe();
    return vertexArray;
}

// A speck of a mesh drawn in copies, each placed by a matrix of its own, as ScenePainter submits them.
unsigned MakeCopies() {
    const unsigned vertexArray = MakeSpeck<Vertex>(Mesh::DescribeLayout);
    unsigned placements = 0;
    glGenBuffers(1, &placements);
    glBindBuffer(GL_ARRAY_BUFFER, placements);
    const Mat4 placement{1};
    glBufferData(GL_ARRAY_BUFFER, sizeof placement, &placement, GL_STATIC_DRAW);
    Mesh::DescribeCopies();
    return vertexArray;
}

// The shadow map as a target, as RenderTarget makes one.
unsigned MakeShadowTarget(int side) {
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const unsigned depth = MakeTexture(GL_DEPTH_COMPONENT16, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    return framebuffer;
}

Specks PrepareState(int shadowMapSize, bool frameHasDepth) {
    const unsigned shadowMap = shadowMapSize > 0 ? MakeShadowTarget(shadowMapSize) : 0;
    const Specks specks{.picture = MakePicture(true),
                        .frame = MakePicture(frameHasDepth),
                        .mesh = MakeSpeck<Vertex>(Mesh::DescribeLayout),
                        .copies = MakeCopies(),
                        .interface = MakeSpeck<UiDrawList::Vertex>(UiDrawList::DescribeLayout),
                        .shadowMap = shadowMap,
                        .shadowMapSize = shadowMapSize};
    glBindVertexArray(specks.mesh);
    BindPicture(specks.picture);

    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    if (shadowMapSize > 0) {
        MakeTexture(GL_DEPTH_COMPONENT16, shadowMapSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glActiveTexture(GL_TEXTURE0 + ImageUnit);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return specks;
}

// One speck, drawn as ScenePainter draws a material; or its sky. A program that cannot be read is left to fail where
// the frames compile it, which says why.
void RehearseOne(const ShaderRehearsal::Program& program, const Specks& specks) {
    try {
        const unsigned linked = Link(program);
        const unsigned image = MakeImage(program);
        Draw(program, linked, specks);
        glDeleteTextures(1, &image);
        glDeleteProgram(linked);
    } catch (const std::exception&) {
    }
}

}  // namespace

ShaderRehearsal::ShaderRehearsal(std::vector<Program> programs, int shadowMapSize, bool frameHasDepth)
    : programs(std::move(programs)), passed(new std::atomic<bool>[this->programs.size()] {}), running(Threads) {
    for (int thread = 0; thread < Threads; ++thread)
        threads.emplace_back([this, shadowMapSize, frameHasDepth] { Rehearse(shadowMapSize, frameHasDepth); });
}

ShaderRehearsal::~ShaderRehearsal() {
    next = programs.size();
    for (std::thread& thread : threads) thread.join();
}

bool ShaderRehearsal::HasPassed(size_t index) const {
    return isDone() || (index < programs.size() && passed[index]);
}

bool ShaderRehearsal::HasPassed(const std::string& name, const std::string& defines) const {
    for (size_t index = 0; index < programs.size(); ++index) {
        if (programs[index].name == name && programs[index].defines == defines) return HasPassed(index);
    }
    return true;
}

bool ShaderRehearsal::HasPassed(const Program& program) const {
    const auto found = std::ranges::find(programs, program);
    return found == programs.end() || HasPassed(static_cast<size_t>(found - programs.begin()));
}

bool ShaderRehearsal::isDone() const {
    return running == 0;
}

void ShaderRehearsal::Rehearse(int shadowMapSize, bool frameHasDepth) {
    const OwnContext context;
    const Specks specks = context.ready() ? PrepareState(shadowMapSize, frameHasDepth) : Specks{};
    for (size_t index = next++; index < programs.size(); index = next++) {
        if (context.ready()) RehearseOne(programs[index], specks);
        passed[index] = true;
    }
    --running;
}

}  // namespace nm
