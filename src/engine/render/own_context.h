#pragma once

namespace nm {

// A graphics context with no window and nothing shared, current on the thread that makes it while it lives. For the
// engine's threads that draw unseen.
class OwnContext {
public:
    OwnContext();
    ~OwnContext();
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;

    bool ready() const { return context != nullptr; }

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace nm
