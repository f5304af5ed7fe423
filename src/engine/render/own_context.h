#pragma once

namespace nm {

// A graphics context with no window and nothing shared, current on the thread that makes it while it lives. For the
// engine's threads that draw unseen.
class OwnContext {
public:
    enum class Frame {
        None,
        // A small surface of the same kind as the window's frame, as its own frame, where there is a window: the
        // driver compiles a program for the colour and depth of what it draws into, and the window's are its own.
        LikeTheWindow,
    };

    explicit OwnContext(Frame frame = Frame::None);
    ~OwnContext();
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;

    bool ready() const { return context != nullptr; }
    // Whether framebuffer 0 is a surface like the window's frame.
    bool hasFrameLikeTheWindow() const { return surface != nullptr; }

private:
    bool MakeLikeTheWindow();
    void MakeSurfaceless();

    void* display = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
};

}  // namespace nm
