#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nm {

// A program from assets/shaders/NAME.vert and NAME.frag, which may `#include "other.glsl"`. The version and the
// precision are added to both. For the engine only.
class Shader {
public:
    // Compiled on first use with those names defined ("LIT SHADOWS"), and kept. Throws AssetError.
    static const Shader& Get(const std::string& name, const std::string& defines = "");

    // Deletes that program, if it was compiled; what Get returned for it must not be used again.
    static void Forget(const std::string& name, const std::string& defines);
    static int compiledCount();
    // Once a drawn frame. After frames that compiled, and unless `moreToCome` in the frames that follow, the driver
    // frees what it keeps for compiling, its library of built-in functions above all, and the freed pages go back to
    // the system: a race's frames need it no more. The next program compiled has it built again, in a few
    // milliseconds. Says whether it let go.
    static bool LetCompilerGo(bool moreToCome);

    // The text that the driver compiles for one stage, "mesh.frag".
    static std::string Source(const std::string& file, const std::string& defines);

    void Use() const;

    // These set a uniform of the shader in use. Names are string literals; an unused one is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void BindBlock(const char* block, int binding) const;

private:
    Shader(const std::string& name, const std::string& defines);
    static std::map<std::string, Shader>& compiled();
    int Locate(const char* uniform) const;

    unsigned program;
    mutable std::vector<std::pair<const char*, int>> locations;
};

}  // namespace nm
