/*
 * Turns shader files and a list of defines into linked OpenGL ES programs, each kept under its
 * name and defines so that later requests reuse it. A request that finds nothing assembles the
 * text of both stages, compiles and links them, and throws an AssetError if the driver refuses.
 * Uniforms go to whichever program is in use, so Use comes before Set; BindBlock addresses its
 * program directly. Each compile also marks the driver's compiler as in use, until LetCompilerGo
 * releases it.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <utility>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/heap.h"

namespace nm {
namespace {

// Whether programs have been compiled since the driver last let its compiler go.
bool compilerInUse = false;

std::string ReadWithIncludes(const std::string& file) {
    std::string source;
    for (const std::string& line : Split(Assets::Read("shaders/" + file), '\n')) {
        // The directive must start the line. Splitting at the quotes leaves the file's name as
        // piece 1, and its path is taken from shaders/, not from the including file.
        source += line.starts_with("#include") ? ReadWithIncludes(Split(line, '"').at(1)) : line + "\n";
    }
    return source;
}

// Shaders and programs have separate log functions with the same signature, so the caller passes
// the one that fits the object.
template <class GetLog>
[[noreturn]] void Fail(const std::string& file, unsigned object, GetLog getLog) {
    char log[512] = "";
    getLog(object, sizeof log, nullptr, log);
    throw AssetError{fmt::format("assets/shaders/{}: {}", file, Split(log, '\n').front())};
}

void Attach(unsigned program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::string source = Shader::Source(file, defines);
    const unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(file, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives while attached, and goes when the program is
    // deleted.
    glDeleteShader(shader);
}

}  // namespace

std::string Shader::Source(const std::string& file, const std::string& defines) {
    // The version must come first in the text, and the defines before the file, so that its
    // conditions and those of its includes see them.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& name : Split(defines, ' ')) {
        // A list such as "LIT TEXTURED " ends in a space, and a #define without a name would not
        // compile.
        if (!name.empty()) source += fmt::format("#define {}\n", name);
    }
    return source + ReadWithIncludes(file);
}

Shader::Shader(const std::string& name, const std::string& defines) : program(glCreateProgram()) {
    // A software driver holds what a frame has drawn so far, sorted into the tiles of its target, until the frame is
    // handed on; a first frame that compiles a dozen programs would hold it while each compile takes its own memory
    // on top. Handed on now, it is drawn while this compiles, and its memory serves the compile.
    glFlush();
    // A software driver compiles to machine code here, in the game's own memory.
    const int64_t before = Heap::ResidentBytes();
    Attach(program, GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(program, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(program);
    int linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Fail(name, program, glGetProgramInfoLog);
    Heap::Count(Heap::Held::Programs, Heap::ResidentBytes() - before);
    compilerInUse = true;
}

std::map<std::string, Shader>& Shader::compiled() {
    static std::map<std::string, Shader> programs;
    return programs;
}

const Shader& Shader::Get(const std::string& name, const std::string& defines) {
    // The text is compared as it stands: "LIT GLOSSY " and "GLOSSY LIT " would be two programs.
    const std::string key = name + " " + defines;
    const auto found = compiled().find(key);
    // The program is built before the map is touched, so a failed compile stores nothing.
    // References into a map survive later insertions, so callers may keep them until Forget.
    return found != compiled().end() ? found->second : compiled().emplace(key, Shader{name, defines}).first->second;
}

// Pointers got from Get dangle after this; ScenePainter clears its own entry right after the call.
void Shader::Forget(const std::string& name, const std::string& defines) {
    const auto found = compiled().find(name + " " + defines);
    if (found == compiled().end()) return;
    glDeleteProgram(found->second.program);
    compiled().erase(found);
}

int Shader::compiledCount() {
    return static_cast<int>(compiled().size());
}

bool Shader::LetCompilerGo(bool moreToCome) {
    // While more is to come, the flag is left as it is, so a later call still releases the
    // compiler.
    if (moreToCome || !std::exchange(compilerInUse, false)) return false;
    glReleaseShaderCompiler();
    Heap::ReturnFreePages();
    return true;
}

void Shader::Use() const {
    glUseProgram(program);
}

int Shader::Locate(const char* uniform) const {
    for (const auto& [name, location] : locations) {
        if (name == uniform) return location;
    }
    // A uniform that the variant lacks is kept too, as -1, which glUniform calls silently ignore.
    return locations.emplace_back(uniform, glGetUniformLocation(program, uniform)).second;
}

void Shader::Set(const char* uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Shader::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Color& value) const {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::BindBlock(const char* block, int binding) const {
    const unsigned index = glGetUniformBlockIndex(program, block);
    // Variants without the block are skipped. The binding stays with the program, so once after
    // linking is enough.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

}  // namespace nm
