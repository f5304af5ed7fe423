#include "engine/render/shader_rehearsal.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/own_context.h"
#include "engine/render/preparation.h"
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

unsigned Link(const DrawKind& program) {
    const unsigned linked = glCreateProgram();
    for (const auto& [stage, extension] : {std::pair{GL_VERTEX_SHADER, ".vert"}, {GL_FRAGMENT_SHADER, ".frag"}}) {
        const unsigned shader = Compile(stage, program.program + extension, program.defines);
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
unsigned MakeImage(const DrawKind& program) {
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

// What each pass draws from and into, as the frames do; the kind sets the rest of the state.
void Draw(const DrawKind& kind, unsigned linked, const Specks& specks) {
    glUseProgram(linked);
    glUniform1i(glGetUniformLocation(linked, "image"), ImageUnit);
    glUniform1i(glGetUniformLocation(linked, "shadowMap"), ShadowUnit);
    kind.ApplyState();
    switch (kind.pass) {
        case DrawKind::Pass::Solid:
        case DrawKind::Pass::Backdrop:
            glBindVertexArray(kind.instanced ? specks.copies : specks.mesh);
            glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
            break;
        case DrawKind::Pass::Shadow:
            if (!specks.shadowMap) break;
            glBindFramebuffer(GL_FRAMEBUFFER, specks.shadowMap);
            glViewport(0, 0, specks.shadowMapSize, specks.shadowMapSize);
            glBindVertexArray(kind.instanced ? specks.copies : specks.mesh);
            glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
            BindPicture(specks.picture);
            break;
        case DrawKind::Pass::Sky:
            glBindVertexArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case DrawKind::Pass::Interface:
            BindPicture(specks.frame);
            glBindVertexArray(specks.interface);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            BindPicture(specks.picture);
            break;
        case DrawKind::Pass::Present:
            BindPicture(specks.frame);
            glBindVertexArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            BindPicture(specks.picture);
            break;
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

// The frame is the context's own surface where that is like the window's; else a picture made as the stand-in for the
// frame is.
Specks PrepareState(int shadowMapSize, bool frameHasDepth, bool hasFrameLikeTheWindow) {
    const unsigned shadowMap = shadowMapSize > 0 ? MakeShadowTarget(shadowMapSize) : 0;
    const Specks specks{.picture = MakePicture(true),
                        .frame = hasFrameLikeTheWindow ? 0 : MakePicture(frameHasDepth),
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
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    return specks;
}

// One speck, drawn as the frames draw that kind. A program that cannot be read is left to fail where the frames
// compile it, which says why.
void RehearseOne(const DrawKind& program, const Specks& specks) {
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

struct ShaderRehearsal::Shared {
    enum State { Waiting, Drawing, Drawn, TakenByFrame };

    explicit Shared(std::vector<DrawKind> kinds)
        : kinds(std::move(kinds)), states(new std::atomic<int>[this->kinds.size()] {}) {}

    // Draws each kind that no other thread, nor a frame, has taken, those that a frame waits for first, until there
    // are none or it is stopped.
    void Rehearse(int shadowMapSize, bool frameHasDepth) {
        const OwnContext context{OwnContext::Frame::LikeTheWindow};
        const Specks specks =
            context.ready() ? PrepareState(shadowMapSize, frameHasDepth, context.hasFrameLikeTheWindow()) : Specks{};
        for (size_t index = Next(); index < kinds.size(); index = Next()) {
            int waiting = Waiting;
            if (!states[index].compare_exchange_strong(waiting, Drawing)) continue;
            if (context.ready()) RehearseOne(kinds[index], specks);
            states[index] = Drawn;
            lastFinished = Preparation::NowMilliseconds();
        }
        --running;
    }

    // The first kind that a frame waits for, else the next on the list.
    size_t Next() {
        {
            const std::lock_guard lock{mutex};
            if (!wanted.empty() && next < kinds.size()) {
                const size_t index = wanted.front();
                wanted.pop_front();
                return index;
            }
        }
        return next++;
    }

    void Want(size_t index) {
        const std::lock_guard lock{mutex};
        wanted.push_back(index);
    }

    const std::vector<DrawKind> kinds;
    const std::unique_ptr<std::atomic<int>[]> states;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::deque<size_t> wanted;  // by the frames, in the order asked
    std::atomic<int> running{Threads};
    std::atomic<double> lastFinished{Preparation::NowMilliseconds()};
};

ShaderRehearsal::ShaderRehearsal(std::vector<DrawKind> kinds, int shadowMapSize, bool frameHasDepth,
                                 double patienceMilliseconds)
    : shared(std::make_shared<Shared>(std::move(kinds))),
      firstAsked(shared->kinds.size(), 0),
      patience(patienceMilliseconds) {
    for (int thread = 0; thread < Threads; ++thread) {
        threads.emplace_back(
            [shared = shared, shadowMapSize, frameHasDepth] { shared->Rehearse(shadowMapSize, frameHasDepth); });
    }
}

ShaderRehearsal::~ShaderRehearsal() {
    // Even stalled, a thread may be in the driver, which the end of the process would pull from under it.
    if (!stopped) Stop(std::chrono::steady_clock::now() + QuitPatience);
}

void ShaderRehearsal::Stop(Deadline deadline) {
    stopped = true;
    shared->next = shared->kinds.size();
    const auto left =
        std::ranges::count_if(threads, [deadline](LeavableThread& thread) { return !thread.Join(deadline); });
    if (left > 0) Log::Warning("{} threads that compile ahead did not end, and are left behind", left);
}

bool ShaderRehearsal::HasPassed(const DrawKind& kind) {
    const auto found = std::ranges::find(shared->kinds, kind);
    if (found != shared->kinds.end()) return HasPassed(static_cast<size_t>(found - shared->kinds.begin()));
    return hasEnded() || HasWaitedTooLong(unlistedAsked[kind]);
}

bool ShaderRehearsal::Lists(const DrawKind& kind) const {
    return std::ranges::find(shared->kinds, kind) != shared->kinds.end();
}

bool ShaderRehearsal::HasPassed(size_t index) {
    std::atomic<int>& state = shared->states[index];
    if (state == Shared::Drawn || state == Shared::TakenByFrame || hasEnded()) return true;
    if (firstAsked[index] == 0 && state == Shared::Waiting) shared->Want(index);
    if (!HasWaitedTooLong(firstAsked[index])) return false;
    // A thread that has not begun it leaves it to the frame.
    int waiting = Shared::Waiting;
    if (state.compare_exchange_strong(waiting, Shared::TakenByFrame) && !hasStalled()) {
        Log::Info("A frame waited its patience for {}, and compiles for it itself", shared->kinds[index].Describe());
    }
    return true;
}

bool ShaderRehearsal::HasWaitedTooLong(double& firstAskedAt) {
    const double now = Preparation::NowMilliseconds();
    if (firstAskedAt == 0) firstAskedAt = now;
    if (hasStalled() && !std::exchange(toldStall, true)) {
        Log::Warning(
            "The threads that compile ahead have finished nothing for {:.0f} ms: the frames compile for "
            "themselves",
            patience);
    }
    return now - firstAskedAt >= patience || hasStalled();
}

bool ShaderRehearsal::hasStalled() const {
    return shared->running > 0 && Preparation::NowMilliseconds() - shared->lastFinished >= patience;
}

bool ShaderRehearsal::hasEnded() const {
    return shared->running == 0;
}

bool ShaderRehearsal::isDone() const {
    return shared->running == 0 || hasStalled();
}

}  // namespace nm
