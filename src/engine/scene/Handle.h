#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace spellbough {

/// Anything a Handle can watch: nodes, components, tweens. Made and destroyed on the frame loop only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    /// Empties every handle to this object ahead of its destructor.
    void expireHandles();

private:
    template <class T>
    friend class Handle;

    [[noreturn]] static void throwEmptyHandle(const std::type_info& type);

    /// A counter that outlives the object and moves on when it dies.
    std::uint32_t* generation_;
};

/// A weak reference that reads empty once its target is destroyed. Using an empty one throws std::logic_error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Object*>(target)->generation_;
        expected_ = *generation_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return target_ && *generation_ == expected_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) Object::throwEmptyHandle(typeid(T*));
        return *target;
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

} // namespace spellbough
