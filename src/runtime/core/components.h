#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/tracked.h"

namespace qf {

/// The objects that exist once in a run, by name: the device's extensions, which may be absent,
/// and the shell's shared objects. They die with the run, the newest first.
class Components {
public:
    /// Replaces whatever had that name.
    void provide(std::string_view name, std::shared_ptr<Tracked> component);
    void remove(std::string_view name);
    Tracked* find(std::string_view name) const;
    void clear();

private:
    std::vector<std::pair<std::string, std::shared_ptr<Tracked>>> entries_;
};

Components& components();

/// Null when the component is absent or of another class. A class names itself in
/// `kComponentName`, which a stand-in inherits from its interface.
template <class T>
T* findComponent(std::string_view name = T::kComponentName) {
    return dynamic_cast<T*>(components().find(name));
}

template <class T>
T& provideComponent(std::shared_ptr<T> component) {
    T& provided = *component;
    components().provide(T::kComponentName, std::move(component));
    return provided;
}

/// The component of this class, made on first use.
template <class T>
T& sharedComponent() {
    T* existing = findComponent<T>();
    return existing ? *existing : provideComponent(std::make_shared<T>());
}

}  // namespace qf
