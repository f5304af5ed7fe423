#pragma once

#include "engine/scene/component.h"

// Bases that give a component class one static instance. An override of Awake calls the base's first.
namespace nm {

// The newest component of the type is the instance.
template <class T>
class StaticInstance : public Component {
public:
    // Null before the first one awakes and after it is gone.
    static T* Instance() { return static_cast<T*>(instance.get()); }

protected:
    void Awake() override { instance = this; }

    // False for a second copy, whose Awake should do no more.
    bool isInstance() const { return instance.get() == this; }

private:
    static inline Ref<Component> instance;
};

// The first component of the type is the instance; a later one destroys its own object.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        if (this->Instance()) {
            this->gameObject().Destroy();
        } else {
            StaticInstance<T>::Awake();
        }
    }
};

// A singleton that outlives its scene.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        if (this->isInstance()) this->gameObject().KeepAcrossScenes();
    }
};

}  // namespace nm
