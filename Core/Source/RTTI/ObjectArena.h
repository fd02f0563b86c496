#pragma once
// Blocks for reflected objects, cut in order from large chunks that each
// hold blocks of one size. Objects made one after another lie one after
// another, each on a cache-line boundary and on as few pages as they need,
// so a walk over a large tree reads memory in the order it lies instead of
// hopping between blocks strewn among everything else the objects own.
// Freed blocks go back to their size's list and are reused before a chunk
// grows; chunks stay until the arena goes. Blocks larger than the largest
// size come from the global heap.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zk {

class CObjectArena {
public:
    static constexpr size_t kBlockAlign = 64;
    static constexpr size_t kLargestBlock = 4096;
    static constexpr size_t kChunkBytes = size_t(1) << 21;

    CObjectArena() = default;
    // Returns the chunks: every block must have been released by then.
    ~CObjectArena();
    CObjectArena(const CObjectArena&) = delete;
    CObjectArena& operator=(const CObjectArena&) = delete;

    // Never null: a chunk that cannot be had falls back to the global heap.
    void* Allocate(size_t size);
    void Release(void* memory);
    bool Owns(const void* memory) const;
    size_t GetChunkCount() const;

    // The arena behind the reflected classes' operator new and delete
    // (never destroyed: objects may go during the process's exit).
    static CObjectArena& Shared();

private:
    struct SChunk {
        uintptr_t base;
        uint32_t sizeClass;
    };
    struct SSizeClass {
        void* free = nullptr;  // freed blocks, each holding the next
        char* cursor = nullptr;
        char* limit = nullptr;
        uint32_t chunks = 0;
    };
    static constexpr size_t kSizeClasses = kLargestBlock / kBlockAlign;

    const SChunk* FindChunk(uintptr_t address) const;
    bool AddChunk(uint32_t sizeClass);

    mutable std::mutex m_Lock;
    SSizeClass m_Classes[kSizeClasses];
    std::vector<SChunk> m_Chunks;  // sorted by base
};

// Whether the reflected classes' blocks come from the shared arena (not in
// builds whose sanitizers watch the heap).
bool ReflectedObjectsInArena();

}  // namespace zk
