#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace nm {

// A picture handed over, and its smaller pictures, halved down to one pixel, once it `isDone`; none if they could not
// be made there.
class MipmapJob {
public:
    explicit MipmapJob(Bitmap picture) : picture(std::move(picture)) {}

    bool isDone() const;
    void Wait() const;
    // Once it is done.
    const std::vector<Bitmap>& levels() const { return made; }

private:
    friend class MipmapThread;
    Bitmap picture;
    std::vector<Bitmap> made;
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    bool done = false;
};

// Makes the smaller pictures of textures on a thread with a context of its own, and reads them back for the frames to
// put on the card. On a software driver the first texture of each shape (sides that are powers of two or not) makes
// the driver compile code for longer than a frame may last, each context for itself, and no cache keeps that code.
// The same driver makes them, so they are the pictures that the frames' context would have made. For the engine only.
class MipmapThread {
public:
    // Starts the thread, which compiles what mipmaps need before a frame hands it one.
    static void Start();
    // Ends it, as the game quits: what it has not begun is never done.
    static void Stop();
    // The thread, once it is started.
    static MipmapThread* shared();

    std::shared_ptr<const MipmapJob> Generate(Bitmap picture);

    MipmapThread(const MipmapThread&) = delete;
    MipmapThread& operator=(const MipmapThread&) = delete;
    ~MipmapThread();

private:
    MipmapThread();
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<MipmapJob>> queue;
    bool stopping = false;
    std::thread thread;
};

}  // namespace nm
