#pragma once

#include <cstdint>
#include <functional>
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
// One that is made from other data, such as a straight mesh bent, need not hold it at all: it is made when it is
// drawn, and the card lets it go again once it has gone undrawn for a while.
class Mesh {
public:
    enum class Keeps { Data, CardCopyOnly };

    explicit Mesh(MeshData data = {}, Keeps keeps = Keeps::Data);
    // `make` gives the data whenever it is needed; `bounds` and `triangles` are those of what it gives.
    Mesh(std::function<MeshData()> make, const Bounds& bounds, int triangles);
    ~Mesh();

    // The bytes that every mesh holds in main memory, and on the card, for the benchmarks' account of where memory
    // goes. A software driver keeps the card's copy in main memory too.
    static int64_t heldBytes();
    static int64_t cardBytes();
    // Once a drawn frame: the card lets go of the meshes that can be made again and have not been drawn for a while.
    static void ForgetUndrawn();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Made first, for a mesh that is made when needed; that one lets it go again when it goes to the card.
    const MeshData& data() const;
    // Change what this returns before the next call on the mesh. Everything that shares the mesh changes, and one
    // that was made when needed keeps the edit from then on.
    MeshData& Edit();
    const Bounds& bounds() const;
    int triangleCount() const { return data_.indices.empty() ? uploadedTriangles : data_.triangleCount(); }
    bool isOnCard() const { return vertexArray != 0; }
    // How the card holds the indices: GL_UNSIGNED_SHORT where the vertices are few enough, else GL_UNSIGNED_INT.
    unsigned indexType() const { return indexType_; }

    // For the engine.
    void Bind() const;
    // Tells the bound vertex array how a buffer of Vertex is laid out.
    static void DescribeLayout();
    // Tells it that the bound array buffer holds a placement matrix for each copy of a mesh drawn in copies.
    static void DescribeCopies();

private:
    void Upload() const;
    int64_t UploadIndices(const MeshData& uploaded) const;  // into the bound index buffer; gives its bytes
    void LetCardGo() const;

    mutable MeshData data_;
    Keeps keeps;
    std::function<MeshData()> make;
    mutable bool made = false;
    mutable int uploadedTriangles = 0;
    mutable int64_t bytesOnCard = 0;
    mutable int64_t lastDrawnFrame = 0;
    mutable Bounds bounds_;
    mutable bool boundsStale = true;
    mutable bool uploadStale = true;
    mutable unsigned vertexArray = 0;
    mutable unsigned buffers[2] = {};
    mutable unsigned indexType_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace nm
