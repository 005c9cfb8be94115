#pragma once
// A non-owning reference to a scene object that reads as null once the
// object is destroyed.

#include <atomic>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), alive_(object ? AsObject(object)->AliveFlag() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}

    T* get() const {
        if (!ptr_ || !alive_ || !alive_->load(std::memory_order_acquire)) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

    // Whether this reference was ever set to an object (even one destroyed since).
    bool WasAssigned() const { return ptr_ != nullptr; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <typename U>
    friend class Ref;
    static const Object* AsObject(const T* p) { return static_cast<const Object*>(p); }

    T* ptr_ = nullptr;
    std::shared_ptr<std::atomic<bool>> alive_;
};

} // namespace engine
