#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Fixed-size blocks for many small objects of one type that are made and dropped together (the
// Arabic text model: tens of thousands of letters and marks per surah). Blocks come from chunks and
// go back to a free list; once no block of the pool is in use the chunks are returned, so a dropped
// text gives its memory back. Each thread has its own pool: an object is made and released on one
// thread. Under AddressSanitizer the pool steps aside, so use-after-free stays visible.
template <typename T>
class ObjectPool {
public:
    static void* allocate(size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(size);
#else
        if (size != sizeof(T)) {
            return ::operator new(size);  // a derived type: not pooled
        }
        return local().take();
#endif
    }

    static void deallocate(void* block, [[maybe_unused]] size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(block);
#else
        if (size != sizeof(T)) {
            ::operator delete(block);
            return;
        }
        local().give(block);
#endif
    }

    // Blocks of this thread's pool in use (0 under AddressSanitizer).
    static size_t blocksInUse() { return local().inUse_; }
    static bool holdsChunks() { return local().chunks_ != nullptr; }

private:
    static constexpr size_t kBlocksPerChunk = 4096;
    union Block {
        Block* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };

    // Trivially destructible, so a release after the thread's other locals are gone still finds it.
    // The first block of each chunk links the chunks.
    struct Local {
        void* take() {
            if (free_ == nullptr) {
                addChunk();
            }
            Block* block = free_;
            free_ = block->next;
            ++inUse_;
            return block;
        }

        void give(void* pointer) {
            auto* block = static_cast<Block*>(pointer);
            block->next = free_;
            free_ = block;
            if (--inUse_ == 0) {
                releaseChunks();
            }
        }

        void addChunk() {
            auto* chunk = static_cast<Block*>(::operator new(sizeof(Block) * (kBlocksPerChunk + 1)));
            chunk[0].next = chunks_;
            chunks_ = chunk;
            for (size_t i = kBlocksPerChunk; i > 0; --i) {
                chunk[i].next = free_;
                free_ = &chunk[i];
            }
        }

        void releaseChunks() {
            while (chunks_ != nullptr) {
                Block* next = chunks_[0].next;
                ::operator delete(chunks_);
                chunks_ = next;
            }
            free_ = nullptr;
        }

        Block* free_ = nullptr;
        Block* chunks_ = nullptr;
        size_t inUse_ = 0;
    };

    static Local& local() {
        thread_local Local pool;
        return pool;
    }
};

// The two block sizes that every pooled vector shares.
namespace vector_blocks {
struct alignas(alignof(std::max_align_t)) Small {
    unsigned char bytes[4 * sizeof(void*)];
};
struct alignas(alignof(std::max_align_t)) Medium {
    unsigned char bytes[16 * sizeof(void*)];
};
}  // namespace vector_blocks

// A vector allocator whose small buffers (up to 16 pointers) come from pools of two sizes: the
// text model keeps one small vector per letter and per word.
template <typename T>
class PooledVectorAllocator {
public:
    using value_type = T;
    PooledVectorAllocator() = default;
    template <typename U>
    PooledVectorAllocator(const PooledVectorAllocator<U>&) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes <= sizeof(Small)) {
            return static_cast<T*>(ObjectPool<Small>::allocate(sizeof(Small)));
        }
        if (bytes <= sizeof(Medium)) {
            return static_cast<T*>(ObjectPool<Medium>::allocate(sizeof(Medium)));
        }
        return static_cast<T*>(::operator new(bytes));
    }

    void deallocate(T* block, size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes <= sizeof(Small)) {
            ObjectPool<Small>::deallocate(block, sizeof(Small));
        } else if (bytes <= sizeof(Medium)) {
            ObjectPool<Medium>::deallocate(block, sizeof(Medium));
        } else {
            ::operator delete(block);
        }
    }

    friend bool operator==(const PooledVectorAllocator&, const PooledVectorAllocator&) { return true; }

private:
    using Small = vector_blocks::Small;
    using Medium = vector_blocks::Medium;
};

}  // namespace engine

// Gives a class pooled `new` and `delete`.
#define ENGINE_POOLED_ALLOCATION(Type)                                                          \
    static void* operator new(size_t size) { return engine::ObjectPool<Type>::allocate(size); } \
    static void operator delete(void* block, size_t size) { engine::ObjectPool<Type>::deallocate(block, size); }
