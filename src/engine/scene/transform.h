#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace nm {

class GameObject;

// An object's place, turn and size: local to its parent, and in the world. Scales multiply axis by axis, so a
// stretched parent never shears a turned child.
class Transform : public Referable {
public:
    explicit Transform(GameObject& object) : object(object) {}

    GameObject& gameObject() const { return object; }

    Vec3 localPosition() const { return local.position; }
    const Quat& localRotation() const { return local.rotation; }
    Vec3 localEulerAngles() const { return EulerAngles(local.rotation); }
    const Vec3& localScale() const { return local.scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 position() const { return world().position; }
    const PreciseVec3& precisePosition() const { return world().position; }
    const Quat& rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    const Vec3& scale() const { return world().scale; }
    void SetPosition(const Vec3& position) { SetPrecisePosition(position); }
    void SetPrecisePosition(const PreciseVec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }

    Vec3 right() const { return rotation() * Axis::Right; }
    Vec3 up() const { return rotation() * Axis::Up; }
    Vec3 forward() const { return rotation() * Axis::Forward; }

    // Moves along the world's axes.
    void Translate(const Vec3& offset) { SetPrecisePosition(precisePosition() + PreciseVec3{offset}); }
    // Turns about its own axes.
    void Rotate(const Vec3& angles) { SetLocalRotation(glm::normalize(local.rotation * Euler(angles))); }
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up) { SetRotation(LookRotation(point - position(), up)); }

    // From this object's space to the world's, and back.
    Vec3 TransformPoint(const Vec3& point) const { return ToWorld(point); }
    Vec3 InverseTransformPoint(const Vec3& point) const { return ToLocal(point); }
    Vec3 TransformDirection(const Vec3& direction) const { return rotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const { return glm::conjugate(rotation()) * direction; }

    // From this object's space to the world's, with `origin` as the world's zero.
    Mat4 MatrixFrom(const PreciseVec3& origin) const;

    // Changes whenever the world pose may have.
    uint32_t version() const {
        world();
        return version_;
    }

private:
    friend class GameObject;

    struct Pose {
        PreciseVec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    const Pose& world() const {
        if (stale) Refresh();
        return cachedWorld;
    }
    const Transform* parent() const;
    PreciseVec3 ToWorld(const PreciseVec3& point) const;
    PreciseVec3 ToLocal(const PreciseVec3& point) const;
    void Refresh() const;
    void Invalidate();

    GameObject& object;
    Pose local;
    mutable Pose cachedWorld;
    mutable bool stale = true;  // if set here, it is set in every descendant
    mutable uint32_t version_ = 0;
};

}  // namespace nm
