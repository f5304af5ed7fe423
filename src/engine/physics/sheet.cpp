/*
 * Collides boxes, spheres and convex hulls with a one-sided triangle mesh through a custom Bullet
 * algorithm. In each step SheetContacts takes the corners of the convex shape into the sheet's
 * space, CornerSearch finds the nearest face for each, and AddContact turns the near or closing
 * ones into contact points. RegisterSheetContacts routes the pairs here and FindCorners casts
 * their mesh to SheetShape, so a triangle mesh shape in that dispatcher has to come from
 * MakeSheet.
 */
#include "engine/physics/sheet.h"

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace nm {
namespace {

// Deeper than anything gets in one step.
constexpr double Thickness = 2.5;
// A corner this near is a contact even if it is not closing in.
constexpr double Skin = 0.02;
// Faces overlap by this much, so that no corner slips between two of them.
constexpr double EdgeOverlap = 0.02;

class SheetShape : public btBvhTriangleMeshShape {
public:
    // The base class is built first, so mesh.get() runs before the move. It keeps only the bare
    // pointer, and triangles keeps the mesh alive for it.
    explicit SheetShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), false), triangles(std::move(mesh)) {}

    // A flat sheet has hardly any height, so its bounds grow by 2.5 all round. Otherwise a body
    // that sank below it would lose its pair, and with it the push back.
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btBvhTriangleMeshShape::getAabb(pose, min, max);
        min -= btVector3{Thickness, Thickness, Thickness};
        max += btVector3{Thickness, Thickness, Thickness};
    }

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

// A vertex of a convex shape or the centre of a sphere, and the face it is nearest to. In the sheet's space.
struct Corner {
    btVector3 point;
    btVector3 normal{0, 0, 0};
    // Only faces nearer than this can win; a normal left at zero means that none did.
    double height = Thickness;
};

class CornerSearch : public btTriangleCallback {
public:
    explicit CornerSearch(std::vector<Corner>& corners) : corners(corners) {}

    void processTriangle(btVector3* face, int /*part*/, int /*index*/) override {
        // The order of the vertices decides which side is the front. Heights are negative behind
        // it.
        const btVector3 normal = (face[1] - face[0]).cross(face[2] - face[0]).safeNormalize();
        for (Corner& corner : corners) {
            const double height = normal.dot(corner.point - face[0]);
            // The nearest face wins on either side: 0.3 behind beats 1.2 in front. On a tie the
            // first one stays, so a corner over a shared edge still gives one contact.
            if (std::abs(height) >= std::abs(corner.height) || !IsOver(face, normal, corner.point)) continue;
            corner.height = height;
            corner.normal = normal;
        }
    }

private:
    static bool IsOver(const btVector3* face, const btVector3& normal, const btVector3& point) {
        for (int i = 0; i < 3; ++i) {
            // Lies in the face, square to the edge and as long as it, so the test needs no
            // division: at an edge of length 4, a point 0.01 outside gives -0.04, within the limit
            // of -0.08.
            const btVector3 inward = normal.cross(face[(i + 1) % 3] - face[i]);
            if (inward.dot(point - face[i]) < -EdgeOverlap * inward.length()) return false;
        }
        return true;
    }

    std::vector<Corner>& corners;
};

class SheetContacts : public btCollisionAlgorithm {
public:
    using Wrapper = btCollisionObjectWrapper;

    struct Factory : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, const Wrapper* a,
                                                       const Wrapper* b) override {
            // Pairs arrive in either order. The convex one is put first, so that the normals run
            // from sheet to body.
            if (a->getCollisionShape()->isConcave()) std::swap(a, b);
            // The library returns this memory to the dispatcher, so it must come from there.
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SheetContacts));
            return new (memory) SheetContacts(info, *a, *b);
        }
    };

    SheetContacts(const btCollisionAlgorithmConstructionInfo& info, const Wrapper& body, const Wrapper& sheet)
        : btCollisionAlgorithm(info),
          manifold(m_dispatcher->getNewManifold(body.getCollisionObject(), sheet.getCollisionObject())) {}
    ~SheetContacts() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(const Wrapper* body, const Wrapper* sheet, const btDispatcherInfo& step,
                          btManifoldResult*) override {
        if (body->getCollisionShape()->isConcave()) std::swap(body, sheet);
        manifold->clearManifold();
        FindCorners(*body, *sheet);
        for (const Corner& corner : corners) {
            // A box offers eight corners but a manifold holds fewer points; stopping here keeps
            // the deepest.
            if (manifold->getNumContacts() == MANIFOLD_CACHE_SIZE) break;
            if (!corner.normal.isZero()) AddContact(corner, *body, *sheet, step.m_timeStep);
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // 1 means no impact within the step; AddContact looks ahead instead.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold); }

private:
    // Deepest first.
    void FindCorners(const Wrapper& body, const Wrapper& sheet) {
        const btTransform toSheet = sheet.getWorldTransform().inverseTimes(body.getWorldTransform());
        corners.clear();
        if (body.getCollisionShape()->isPolyhedral()) {
            const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(*body.getCollisionShape());
            for (int i = 0; i < polyhedron.getNumVertices(); ++i) {
                btVector3 vertex;
                polyhedron.getVertex(i, vertex);
                corners.push_back({toSheet * vertex});
            }
        } else {
            corners.push_back({toSheet.getOrigin()});
        }

        btVector3 min, max;
        // Grown by Thickness, so that faces the body has already passed are searched too.
        body.getCollisionShape()->getAabb(toSheet, min, max);
        const btVector3 reach{Thickness, Thickness, Thickness};
        CornerSearch search{corners};
        static_cast<const SheetShape&>(*sheet.getCollisionShape())
            .processAllTriangles(&search, min - reach, max + reach);
        std::ranges::sort(corners, {}, &Corner::height);
    }

    // A corner that would reach the face within the step counts already: the solver lets it close the gap, no more.
    void AddContact(const Corner& corner, const Wrapper& body, const Wrapper& sheet, double step) {
        const auto& rigid = *btRigidBody::upcast(body.getCollisionObject());
        // For a sphere the margin is its radius: a centre 0.5 over the face with a radius of 0.4
        // leaves a gap of 0.1.
        const double radius = body.getCollisionShape()->getMargin();
        const double gap = corner.height - radius;
        const btVector3 normal = sheet.getWorldTransform().getBasis() * corner.normal;
        const btVector3 onBody = sheet.getWorldTransform() * corner.point - normal * radius;
        const double closing = -normal.dot(rigid.getVelocityInLocalPoint(onBody - rigid.getCenterOfMassPosition()));
        // Closing at 10 in a step of 0.02 allows a gap of 0.22. A corner moving away gets just the
        // skin.
        if (gap > Skin + std::max(closing, 0.0) * step) return;

        const btVector3 onSheet = onBody - normal * gap;
        // The body may be one part of a compound, so the point is stored in the space of the whole
        // rigid body, where ContactTracker reads it.
        btManifoldPoint contact{rigid.getWorldTransform().invXform(onBody), sheet.getWorldTransform().invXform(onSheet),
                                normal, gap};
        contact.m_positionWorldOnA = onBody;
        contact.m_positionWorldOnB = onSheet;
        contact.m_combinedFriction = rigid.getFriction();
        // The second argument admits gaps beyond the manifold's usual contact distance.
        manifold->addManifoldPoint(contact, true);
    }

    btPersistentManifold* manifold;
    std::vector<Corner> corners;
};

}  // namespace

std::unique_ptr<btCollisionShape> MakeSheet(const MeshData& mesh) {
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto point = [&mesh](size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position); };
    // Adding 2 to i, not taking it from the size, keeps an empty mesh from wrapping round. Spare
    // indices at the end are dropped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles->addTriangle(point(i), point(i + 1), point(i + 2));
    return std::make_unique<SheetShape>(std::move(triangles));
}

void RegisterSheetContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the factory has to outlive it.
    static SheetContacts::Factory factory;
    for (int convex : {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(convex, TRIANGLE_MESH_SHAPE_PROXYTYPE, &factory);
        dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, convex, &factory);
    }
}

}  // namespace nm
