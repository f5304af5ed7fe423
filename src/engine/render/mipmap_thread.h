#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/threads.h"
#include "engine/render/bitmap.h"

namespace nm {

// A picture handed over, and its smaller pictures, halved down to one pixel, once it `isDone`; none if they could not
// be made there. A frame waits for them for a second at most from the hand-over, and then makes them itself.
class MipmapJob {
public:
    static constexpr std::chrono::milliseconds Patience{1000};

    explicit MipmapJob(Bitmap picture) : picture(std::move(picture)) {}

    bool isDone() const;
    // Whether it is done, or has been waited for its patience.
    bool hasPassed() const;
    // Until it has passed.
    void Wait() const;
    // Once it has passed: the levels, or none if they were not made in time, when the thread is left to skip it.
    std::vector<Bitmap> TakeLevels();

private:
    friend class MipmapThread;
    Bitmap picture;
    std::vector<Bitmap> made;
    const std::chrono::steady_clock::time_point handedOver = std::chrono::steady_clock::now();
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    bool done = false;
    bool given = false;  // to the frame, made or not
};

// Makes the smaller pictures of textures on a thread with a context of its own, and reads them back for the frames to
// put on the card. On a software driver the first texture of each shape (sides that are powers of two or not) makes
// the driver compile code for longer than a frame may last, each context for itself, and no cache keeps that code.
// The same driver makes them, so they are the pictures that the frames' context would have made. For the engine only.
class MipmapThread {
public:
    // Starts the thread, which compiles what mipmaps need before a frame hands it one.
    static void Start();
    // Ends it, as the game quits: what it has not begun is never done. Waits for it until the deadline at most.
    static void Stop(Deadline deadline = std::chrono::steady_clock::now() + QuitPatience);
    // The thread, once it is started.
    static MipmapThread* shared();

    std::shared_ptr<MipmapJob> Generate(Bitmap picture);

    MipmapThread(const MipmapThread&) = delete;
    MipmapThread& operator=(const MipmapThread&) = delete;
    ~MipmapThread();

private:
    // With the thread, which may outlive the rest.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::shared_ptr<MipmapJob>> jobs;
        bool stopping = false;
    };

    MipmapThread();
    static void Run(Queue& queue);
    void Leave(Deadline deadline);

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    bool stopped = false;
    LeavableThread thread;
};

}  // namespace nm
