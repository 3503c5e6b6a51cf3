#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace brawn {

/// The base of a service that exists once and lasts the run: `class Foo : public GenericSingletonClass<Foo>`.
template <class T>
class GenericSingletonClass : public Component {
public:
    /// The one there is; failing that a new one, on an object named after its class.
    static T& Instance() {
        if (!instance) instance = FindComponent<T>();
        if (!instance) instance = CreateObject(TypeName(typeid(T))).template Add<T>();
        return *instance;
    }

    /// The first wins: a later one destroys its object.
    void Awake() override {
        DontDestroyOnLoad(Owner());
        if (!instance) instance = static_cast<T*>(this);
        if (!IsTheInstance()) Destroy(Owner());
    }

protected:
    /// False in a copy that is on its way out.
    bool IsTheInstance() const { return instance.Get() == this; }

    static inline Ref<T> instance;
};

}  // namespace brawn
