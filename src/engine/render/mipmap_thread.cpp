#include "engine/render/mipmap_thread.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/own_context.h"

namespace nm {
namespace {

std::unique_ptr<MipmapThread> instance;

// One small picture of each shape that the driver compiles for.
constexpr Size Shapes[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};

Bitmap ReadLevel(unsigned framebuffer, unsigned texture, int level, Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Bitmap picture{size};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

// Rows stay in the order in which they were handed over, and a level is half the last one, rounded down. The picture
// is let go once the driver has its copy, so that a large one is not held twice while its levels are made.
std::vector<Bitmap> MakeLevels(Bitmap picture) {
    unsigned texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    const Size whole = picture.size;
    picture = {};
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &framebuffer);
    std::vector<Bitmap> levels;
    for (Size size = whole; size != Size{1};) {
        size = glm::max(size / 2, Size{1});
        levels.push_back(ReadLevel(framebuffer, texture, static_cast<int>(levels.size()) + 1, size));
    }
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return levels;
}

}  // namespace

bool MipmapJob::isDone() const {
    const std::lock_guard lock{mutex};
    return done;
}

bool MipmapJob::hasPassed() const {
    return isDone() || std::chrono::steady_clock::now() >= handedOver + Patience;
}

void MipmapJob::Wait() const {
    std::unique_lock lock{mutex};
    finished.wait_until(lock, handedOver + Patience, [this] { return done; });
}

std::vector<Bitmap> MipmapJob::TakeLevels() {
    const std::lock_guard lock{mutex};
    given = true;
    return std::exchange(made, {});
}

void MipmapThread::Start() {
    if (!instance) instance.reset(new MipmapThread);
}

void MipmapThread::Stop(Deadline deadline) {
    if (!instance) return;
    instance->Leave(deadline);
    instance.reset();
}

MipmapThread* MipmapThread::shared() {
    return instance.get();
}

MipmapThread::MipmapThread() : thread([queue = queue] { Run(*queue); }) {}

MipmapThread::~MipmapThread() {
    Leave(std::chrono::steady_clock::now() + QuitPatience);
}

void MipmapThread::Leave(Deadline deadline) {
    if (std::exchange(stopped, true)) return;
    {
        const std::lock_guard lock{queue->mutex};
        queue->stopping = true;
    }
    queue->wake.notify_all();
    if (!thread.Join(deadline)) {
        Log::Warning("The thread that makes mipmaps did not end, and is left behind");
    }
}

std::shared_ptr<MipmapJob> MipmapThread::Generate(Bitmap picture) {
    auto job = std::make_shared<MipmapJob>(std::move(picture));
    {
        const std::lock_guard lock{queue->mutex};
        queue->jobs.push_back(job);
    }
    queue->wake.notify_one();
    return job;
}

void MipmapThread::Run(Queue& queue) {
    const OwnContext context;
    if (context.ready()) {
        for (const Size shape : Shapes) MakeLevels(Bitmap{shape});
    }
    while (true) {
        std::unique_lock lock{queue.mutex};
        queue.wake.wait(lock, [&queue] { return queue.stopping || !queue.jobs.empty(); });
        if (queue.stopping) return;
        const std::shared_ptr<MipmapJob> job = queue.jobs.front();
        queue.jobs.pop_front();
        lock.unlock();

        // One that a frame has taken over is skipped. The picture is the thread's alone: no frame reads it.
        Bitmap picture = std::exchange(job->picture, {});
        if (std::unique_lock given{job->mutex}; job->given) continue;
        std::vector<Bitmap> levels = context.ready() ? MakeLevels(std::move(picture)) : std::vector<Bitmap>{};
        const std::lock_guard done{job->mutex};
        if (!job->given) job->made = std::move(levels);
        job->done = true;
        job->finished.notify_all();
    }
}

}  // namespace nm
