#pragma once

#include <memory>

namespace qf {

/// The base of every object that others may point at without owning it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// True for a clip that its timeline has dropped and that only waits for the dispatch to end.
    virtual bool isDiscarded() const { return false; }

    std::weak_ptr<const void> lifeline() const { return lifeline_; }

private:
    std::shared_ptr<const void> lifeline_ = std::make_shared<char>();
};

/// A pointer that turns null when its object dies.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifeline_ = object->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeline_;
};

}  // namespace qf
