#pragma once

#include <memory>

// Sole owner of one reference to an engine::Ref object: the reference is dropped on reset or at
// the end of scope, so records under construction cannot leak on an early return.
struct RefReleaser {
    template <typename T>
    void operator()(T* object) const {
        object->release();
    }
};

template <typename T>
using OwnedRef = std::unique_ptr<T, RefReleaser>;

// Takes over the creator's reference of a new object.
template <typename T>
OwnedRef<T> adoptRef(T* object) {
    return OwnedRef<T>(object);
}
