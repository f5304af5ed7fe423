// Preloaded into the game, stands in for the driver's eglCreateContext on every thread but the main one, as
// CONTEXT_SHIM says: "hang" never returns, "slow" returns after 20 s, "fail" makes no context. The window's context is
// made as ever.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

extern "C" void* eglCreateContext(void* display, void* config, void* shared, const int* attributes) {
    using Real = void* (*)(void*, void*, void*, const int*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "eglCreateContext"));
    const char* mode = std::getenv("CONTEXT_SHIM");
    if (mode && gettid() != getpid()) {
        if (std::string_view{mode} == "fail") return nullptr;
        if (std::string_view{mode} == "hang") {
            while (true) pause();
        }
        if (std::string_view{mode} == "slow") sleep(20);
    }
    return real(display, config, shared, attributes);
}
