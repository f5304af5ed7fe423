/*
 * Holds triangles in main memory and on the card, and moves them as late as possible. Bind uploads
 * data that is stale, Edit marks the upload and the bounds stale, and a mesh that keeps only the
 * card's copy empties its vectors after uploading. One with a make function fills them again
 * through data() when needed, so ForgetUndrawn can free its buffers and the next Bind restores
 * them. Each mesh is entered in a shared set from construction to destruction, which the byte
 * counts and the sweep walk.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <limits>
#include <unordered_set>
#include <utility>

#include <glm/matrix.hpp>

namespace nm {
namespace {

// The locations are those of assets/shaders/mesh.vert.
void DescribeVertex() {
    const auto attribute = [](int location, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Byte attributes are normalized, so the shader reads 0..255 as 0..1; floats pass
        // unchanged. The pointer refers to the array buffer bound at the time of the call.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish));
}

// Meshes are made and freed on the main thread alone, and so is this.
std::unordered_set<const Mesh*>& LiveMeshes() {
    // Built at first use, within a mesh's constructor, so it is also there for static meshes and
    // is destroyed after them.
    static std::unordered_set<const Mesh*> meshes;
    return meshes;
}

// Frames drawn so far, by which a mesh that can be made again is let go once it has gone undrawn for a while: about
// five seconds, so that what has passed out of sight goes, while what comes and goes at the edge of the view stays.
int64_t drawnFrames = 0;
constexpr int64_t UndrawnFrames = 300;
// With a sweep only every 30 frames, a mesh goes at the first one that finds it more than 300
// frames undrawn, which is 301 to 330 frames after its last Bind.
constexpr int64_t SweepFrames = 30;

}  // namespace

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

void MeshData::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3{0});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]].position;
        // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
        // weighting by area.
        const Vec3 face = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += face;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A vertex that no triangle uses, or whose faces cancel out, keeps the normal it had
        // instead of dividing by zero.
        if (const float length = glm::length(sums[i]); length > 0) vertices[i].normal = sums[i] / length;
    }
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to their surfaces under uneven scaling, where the
    // placement itself would tilt them.
    const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3{placement}));
    for (Vertex vertex : other.vertices) {
        vertex.position = placement * Vec4{vertex.position, 1};
        vertex.normal = Normalized(turnNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring placement reverses the winding, so the last two corners swap: 0, 1, 2 is added
    // as 0, 2, 1 and the front face stays in front.
    const bool mirrored = glm::determinant(glm::mat3{placement}) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (const size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            indices.push_back(first + other.indices[i + corner]);
    }
}

Mesh::Mesh(MeshData data, Keeps keeps) : data_(std::move(data)), keeps(keeps) {
    // Grown as it was built, it may hold room for twice what it has.
    data_.vertices.shrink_to_fit();
    data_.indices.shrink_to_fit();
    LiveMeshes().insert(this);
}

// The given bounds and count answer queries without making the data. The upload still starts out
// stale, so the first Bind makes it.
Mesh::Mesh(std::function<MeshData()> make, const Bounds& bounds, int triangles)
    : keeps(Keeps::CardCopyOnly),
      make(std::move(make)),
      uploadedTriangles(triangles),
      bounds_(bounds),
      boundsStale(false) {
    LiveMeshes().insert(this);
}

Mesh::~Mesh() {
    LiveMeshes().erase(this);
    LetCardGo();
}

int64_t Mesh::heldBytes() {
    int64_t bytes = 0;
    for (const Mesh* mesh : LiveMeshes()) {
        // Capacity, not size, since room that is reserved but unused takes memory too.
        bytes += static_cast<int64_t>(mesh->data_.vertices.capacity()) * int64_t{sizeof(Vertex)};
        bytes += static_cast<int64_t>(mesh->data_.indices.capacity()) * int64_t{sizeof(uint32_t)};
    }
    return bytes;
}

int64_t Mesh::cardBytes() {
    int64_t bytes = 0;
    for (const Mesh* mesh : LiveMeshes()) bytes += mesh->bytesOnCard;
    return bytes;
}

void Mesh::ForgetUndrawn() {
    ++drawnFrames;
    if (drawnFrames % SweepFrames != 0) return;
    for (const Mesh* mesh : LiveMeshes()) {
        // Only meshes with a make function may go, as another may have no data left to upload
        // again.
        if (mesh->make && mesh->isOnCard() && drawnFrames - mesh->lastDrawnFrame > UndrawnFrames) mesh->LetCardGo();
    }
}

const MeshData& Mesh::data() const {
    if (make && !std::exchange(made, true)) data_ = make();
    return data_;
}

// Makes the data before dropping the make function, so the edit starts from what was made and the
// sweep no longer touches the mesh. If only the card's copy was kept and nothing can make the
// data, an edit after the upload starts from empty vectors.
MeshData& Mesh::Edit() {
    data();
    make = nullptr;
    boundsStale = uploadStale = true;
    return data_;
}

const Bounds& Mesh::bounds() const {
    if (std::exchange(boundsStale, false)) bounds_ = data_.ComputeBounds();
    return bounds_;
}

void Mesh::Bind() const {
    lastDrawnFrame = drawnFrames;
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
    }
    // Bound before the upload, because the vertex array records the index buffer and the attribute
    // layout that Upload sets.
    glBindVertexArray(vertexArray);
    if (std::exchange(uploadStale, false)) Upload();
}

void Mesh::Upload() const {
    const MeshData& uploaded = data();
    const auto vertexBytes = static_cast<GLsizeiptr>(uploaded.vertices.size() * sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, uploaded.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    bytesOnCard = vertexBytes + UploadIndices(uploaded);
    DescribeVertex();
    if (keeps == Keeps::CardCopyOnly) {
        // Bounds and triangle count are taken while the data is still there; afterwards they could
        // not be worked out. Clearing `made` lets data() call the make function again.
        bounds();
        uploadedTriangles = data_.triangleCount();
        data_ = {};
        made = false;
    }
}

// Half the room on the card for a mesh whose vertices two bytes can count, as nearly all are.
int64_t Mesh::UploadIndices(const MeshData& uploaded) const {
    const std::vector<uint32_t>& indices = uploaded.indices;
    // 65536 vertices still fit, as their highest index is 65535; one more needs four bytes per
    // index.
    if (uploaded.vertices.size() > std::numeric_limits<uint16_t>::max() + size_t{1}) {
        indexType_ = GL_UNSIGNED_INT;
        const auto bytes = static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
        return bytes;
    }
    indexType_ = GL_UNSIGNED_SHORT;
    const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
    const auto bytes = static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, shortIndices.data(), GL_STATIC_DRAW);
    return bytes;
}

void Mesh::LetCardGo() const {
    // A mesh that was never bound owns nothing on the card, so destroying it makes no graphics
    // call.
    if (!vertexArray) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    vertexArray = buffers[0] = buffers[1] = 0;
    bytesOnCard = 0;
    // Without this the next Bind would create new buffers and leave them empty.
    uploadStale = true;
}

void Mesh::DescribeLayout() {
    DescribeVertex();
}

void Mesh::DescribeCopies() {
    constexpr int FirstPlacementAttribute = 5;  // after the vertex's own
    for (int column = 0; column < 4; ++column) {
        const int location = FirstPlacementAttribute + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<void*>(column * sizeof(Vec4)));
        // A matrix takes four attributes, locations 5 to 8, one per column. The divisor of 1
        // advances them once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

}  // namespace nm
