#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace nm {

class Component;

// A node of a scene. It owns its components and its children. Nothing is freed before the end of a frame, so plain
// references are safe within a call, and for as long as their target is a part of their holder.
class GameObject : public Referable {
public:
    // A new object at the top of the active scene, or of the scene being built.
    static GameObject& Create(std::string name);
    // The child is at the parent's origin, and on its layer.
    GameObject& CreateChild(std::string name);
    // A copy of the tree's looks (see Component::CopyTo), without its behaviour.
    GameObject& Copy(GameObject& parent) const;
    // Deactivates it at once and frees it at the end of the frame.
    void Destroy();
    // Frees it now. Only for a tree that nothing else refers to, such as the subject of a photograph, whose meshes
    // would otherwise stay in memory until the end of the frame.
    void DestroyImmediate();
    void DestroyChildren();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer layer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake, OnEnable and OnDisable at once, parents before children.
    void SetActive(bool active);

    // The top of every tree is its scene's root, which has no parent.
    GameObject* parent() const { return parent_; }
    GameObject& sceneRoot();
    const std::vector<GameObject*>& children() const { return children_; }
    bool IsWithin(const GameObject& ancestor) const;
    enum class Keep { LocalPose, WorldPose };
    void SetParent(GameObject& parent, Keep keep = Keep::LocalPose);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves it out of its scene, so that it lives until the game quits.
    void KeepAcrossScenes();
    // The first descendant of that name, depth first.
    GameObject* Find(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        SetComponentHost(*this);
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The lookups take any base class or interface, and see inactive objects too.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;

    GameObject(std::string name, GameObject* parent);
    ~GameObject();

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const GameObject* child : children_) child->Collect(found);
    }

    // Tells Component's constructor its object, so that subclasses need not pass it up.
    static void SetComponentHost(GameObject& host);
    static GameObject& TakeComponentHost();
    void Adopt(Component* component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string name_;
    std::string tag_;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool doomed = false;
    Transform transform_{*this};
    GameObject* parent_;
    std::vector<GameObject*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace nm
