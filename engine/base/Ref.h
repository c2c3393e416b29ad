#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Intrusive reference count. A new object holds one reference owned by its creator; `autorelease`
// hands that reference to the pool, which drops it at the end of the current frame.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++referenceCount_; }
    // Deletes the object when the last reference goes.
    void release();
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount_; }

private:
    uint32_t referenceCount_ = 1;
};

// Objects whose creator's reference is dropped at the next drain (once per frame, main thread).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Typed autorelease for factories: `return engine::autoreleased(new Node())`.
template <typename T>
T* autoreleased(T* object) {
    if (object != nullptr) {
        object->autorelease();
    }
    return object;
}

// A pointer that holds one reference on what it points to: assigning retains the new object and
// then releases the old one, so assigning the same object again is safe. Clearing it needs only the
// declaration of T (the reference is kept as a Ref too).
template <typename T>
class RetainedPtr {
public:
    RetainedPtr() = default;
    RetainedPtr(const RetainedPtr&) = delete;
    RetainedPtr& operator=(const RetainedPtr&) = delete;
    ~RetainedPtr() { hold(nullptr, nullptr); }

    RetainedPtr& operator=(T* object) {
        hold(object, object);
        return *this;
    }
    RetainedPtr& operator=(std::nullptr_t) {
        hold(nullptr, nullptr);
        return *this;
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    void hold(T* object, Ref* reference) {
        if (reference != nullptr) {
            reference->retain();
        }
        Ref* old = reference_;
        object_ = object;
        reference_ = reference;
        if (old != nullptr) {
            old->release();
        }
    }

    T* object_ = nullptr;
    Ref* reference_ = nullptr;
};

template <typename T>
void safeRelease(T*& object) {
    if (object != nullptr) {
        object->release();
        object = nullptr;
    }
}

}  // namespace engine
