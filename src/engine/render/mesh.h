#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nm {

// How a vertex takes light, each 0..1. Kept per vertex, so that paint, glass, chrome and lamps share one draw call.
struct Finish {
    float gloss = 0;  // mirrors the sky and the sun, most at a grazing angle; needs Shading::Glossy
    float metal = 0;  // mirrors from every angle, in its own colour; needs Shading::Glossy
    float glow = 0;   // shows its colour whatever the light, times Material::glow
    float paint = 1;  // how far Material::color tints it
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Rgba8 color;
    Rgba8 finish = Pack({});

    static constexpr Rgba8 Pack(const Finish& finish) {
        return Color{finish.gloss, finish.metal, finish.glow, finish.paint};
    }
};

// Indexed triangles. A front face runs clockwise as seen from outside: its normal is cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds ComputeBounds() const;
    // Smooth across shared vertices, weighted by area.
    void RecalculateNormals();
    // Adds another mesh at a placement, which may mirror it.
    void Append(const MeshData& other, const Mat4& placement = Mat4{1});
};

// Triangles for the graphics card, sent there when first drawn and again after an edit. A mesh that is only ever drawn
// can let go of its data once the card holds it: data() is empty from then on, while bounds() and triangleCount() stay.
class Mesh {
public:
    enum class Keeps { Data, CardCopyOnly };

    explicit Mesh(MeshData data = {}, Keeps keeps = Keeps::Data);
    ~Mesh();

    // The bytes that every mesh holds in main memory, for the benchmarks' account of where memory goes.
    static int64_t heldBytes();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& data() const { return data_; }
    // Change what this returns before the next call on the mesh. Everything that shares the mesh changes.
    MeshData& Edit();
    const Bounds& bounds() const;
    int triangleCount() const { return data_.indices.empty() ? uploadedTriangles : data_.triangleCount(); }

    // For the engine.
    void Bind() const;
    // Tells the bound vertex array how a buffer of Vertex is laid out.
    static void DescribeLayout();

private:
    mutable MeshData data_;
    Keeps keeps;
    mutable int uploadedTriangles = 0;
    mutable Bounds bounds_;
    mutable bool boundsStale = true;
    mutable bool uploadStale = true;
    mutable unsigned vertexArray = 0;
    mutable unsigned buffers[2] = {};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace nm
