/*
 * Maintains the tree of objects and its two kinds of activity: an object's own switch, and the
 * result of combining it with its ancestors' switches. Changes to a switch or a parent go through
 * RefreshActivity, which updates the tree and then notifies the components affected. Destroy
 * switches an object off at once and leaves the freeing to Lifecycle.
 */
#include "engine/scene/game_object.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace nm {
namespace {

GameObject* componentHost = nullptr;

}  // namespace

GameObject::GameObject(std::string name, GameObject* parent) : name_(std::move(name)), parent_(parent) {
    if (!parent) return;
    layer_ = parent->layer_;
    activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(this);
}

// Components go before the children that they may refer to, and each before those added earlier.
GameObject::~GameObject() {
    while (!components_.empty()) {
        // Taken off the list first, so that a lookup during the component's destructor does not
        // meet it.
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
    // Each child erases itself from its parent's list when deleted; the exchange keeps that from
    // changing the list being walked.
    for (GameObject* child : std::exchange(children_, {})) delete child;
    if (parent_) std::erase(parent_->children_, this);
}

GameObject& GameObject::Create(std::string name) {
    return Scenes::receiving().root().CreateChild(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
    return *new GameObject(std::move(name), this);
}

GameObject& GameObject::Copy(GameObject& parent) const {
    // Taken before the copy is added, since the parent may be this object itself, and the copy
    // would then be copied too.
    const std::vector<GameObject*> originals = children_;
    GameObject& copy = parent.CreateChild(name_);
    // Off while it is filled, so nothing in it awakes until the whole copy stands.
    copy.SetActive(false);
    copy.tag_ = tag_;
    copy.layer_ = layer_;
    copy.transform_.local = transform_.local;
    for (const auto& component : components_) component->CopyTo(copy);
    for (const GameObject* child : originals) {
        if (!child->doomed) child->Copy(copy);
    }
    copy.SetActive(activeSelf_);
    return copy;
}

void GameObject::Destroy() {
    if (std::exchange(doomed, true)) return;
    activeSelf_ = false;
    RefreshActivity();
    Lifecycle::DestroyLater(*this);
}

void GameObject::DestroyImmediate() {
    Destroy();
    // The entry that Destroy queued finds its target gone and is skipped by RunDestruction.
    Lifecycle::Free(*this);
}

void GameObject::DestroyChildren() {
    // Walks a copy of the list, as OnDisable callbacks may add or move children.
    for (GameObject* child : std::vector{children_}) child->Destroy();
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active && !doomed;
    RefreshActivity();
}

// The whole tree is switched before any callback runs, so that each sees the final state.
void GameObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RefreshLiveness();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Where the result is unchanged, so is everything below, and the walk stops.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children_) child->SpreadActivity(affected);
}

GameObject& GameObject::sceneRoot() {
    return parent_ ? parent_->sceneRoot() : *this;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& parent, Keep keep) {
    if (&parent == parent_) return;
    if (!parent_ || parent.IsWithin(*this)) return Log::Error("{} cannot be put under {}", name_, parent.name_);

    const Transform::Pose pose = transform_.world();
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    transform_.Invalidate();
    if (keep == Keep::WorldPose) {
        transform_.SetPrecisePosition(pose.position);
        transform_.SetRotation(pose.rotation);
        const Vec3 inherited = parent.transform_.scale();
        // A world scale of 2 under a parent of scale 4 becomes 0.5. A zero axis cannot be divided
        // out, so the local scale then stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) transform_.SetLocalScale(pose.scale / inherited);
    }
    RefreshActivity();
}

int GameObject::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without this object: moving a to 1 in a, b, c gives b, a, c.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void GameObject::KeepAcrossScenes() {
    SetParent(Scenes::persistent().root(), Keep::WorldPose);
}

GameObject* GameObject::Find(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name) return child;
        if (GameObject* deeper = child->Find(name)) return deeper;
    }
    return nullptr;
}

void GameObject::SetComponentHost(GameObject& host) {
    componentHost = &host;
}

GameObject& GameObject::TakeComponentHost() {
    if (!componentHost) throw std::logic_error{"Components are made by GameObject::AddComponent"};
    // Emptied at once, so that a constructor can add components to its children, and a stray
    // construction throws.
    return *std::exchange(componentHost, nullptr);
}

void GameObject::Adopt(Component* component) {
    components_.emplace_back(component);
    // Only now, with construction over and the component listed, can Awake run and find it by
    // lookup.
    component->RefreshLiveness();
}

}  // namespace nm
