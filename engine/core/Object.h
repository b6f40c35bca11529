// Reference-counted objects, with a strong and a weak pointer to them. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// Made with `make` or `makeRef`, never with `new` or on the stack. Dies as soon as its last `Ref` goes.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int referenceCount() const { return references_; }

protected:
    Object() = default;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    // Starts at 1 so that a constructor may hand out `this`; `makeRef` takes that reference over.
    int references_ = 1;
    bool dying_ = false;
    std::shared_ptr<bool> alive_;
};

/// Keeps its object alive. `T` may be an incomplete type wherever the pointer is only moved, copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), object_(object) { retain(); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, {})), object_(std::exchange(other.object_, {}))
    {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    void reset()
    {
        pointer_ = nullptr;
        if (auto* object = std::exchange(object_, nullptr))
            object->release();
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    operator T*() const { return pointer_; }

    template <class... Args>
    static Ref construct(Args&&... args)
    {
        Ref fresh(new T(std::forward<Args>(args)...));
        fresh.object_->release();
        return fresh;
    }

private:
    void retain()
    {
        if (object_)
            object_->retain();
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// Reads as null from the moment its object starts to die. Use it for any pointer that may outlive its object.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object), alive_(object ? static_cast<Object*>(object)->aliveFlag() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}

    void reset() { *this = Weak(); }

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Holds the object until the current frame, or the current input event, has ended.
void keepUntilFrameEnds(Ref<Object> object);

/// Lets go of what `keepUntilFrameEnds` holds. The director calls it.
void releaseFrameObjects();

template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::construct(std::forward<Args>(args)...);
}

/// A new object that lives until the frame ends, and beyond that while a parent or a `Ref` holds it.
template <class T, class... Args>
T* make(Args&&... args)
{
    const auto object = makeRef<T>(std::forward<Args>(args)...);
    keepUntilFrameEnds(object);
    return object;
}

}
