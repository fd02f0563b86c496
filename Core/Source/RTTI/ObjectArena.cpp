#include "Core/Source/RTTI/ObjectArena.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zk {

CObjectArena::~CObjectArena() {
    for (const SChunk& chunk : m_Chunks)
        ::operator delete(reinterpret_cast<void*>(chunk.base), std::align_val_t(kChunkBytes));
}

CObjectArena& CObjectArena::Shared() {
    static CObjectArena* arena = new CObjectArena();
    return *arena;
}

void* CObjectArena::Allocate(size_t size) {
    if (size == 0) size = 1;
    if (size > kLargestBlock) return ::operator new(size);
    const uint32_t sizeClass = static_cast<uint32_t>((size - 1) / kBlockAlign);
    const size_t blockBytes = (sizeClass + 1) * kBlockAlign;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        SSizeClass& blocks = m_Classes[sizeClass];
        if (void* block = blocks.free) {
            blocks.free = *static_cast<void**>(block);
            return block;
        }
        if (static_cast<size_t>(blocks.limit - blocks.cursor) >= blockBytes || AddChunk(sizeClass)) {
            void* block = blocks.cursor;
            blocks.cursor += blockBytes;
            return block;
        }
    }
    return ::operator new(size);
}

void CObjectArena::Release(void* memory) {
    if (!memory) return;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (const SChunk* chunk = FindChunk(reinterpret_cast<uintptr_t>(memory))) {
            SSizeClass& blocks = m_Classes[chunk->sizeClass];
            *static_cast<void**>(memory) = blocks.free;
            blocks.free = memory;
            return;
        }
    }
    ::operator delete(memory);
}

bool CObjectArena::Owns(const void* memory) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return FindChunk(reinterpret_cast<uintptr_t>(memory)) != nullptr;
}

size_t CObjectArena::GetChunkCount() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Chunks.size();
}

const CObjectArena::SChunk* CObjectArena::FindChunk(uintptr_t address) const {
    const uintptr_t base = address & ~uintptr_t(kChunkBytes - 1);
    auto it = std::lower_bound(m_Chunks.begin(), m_Chunks.end(), base,
                               [](const SChunk& chunk, uintptr_t value) { return chunk.base < value; });
    return it != m_Chunks.end() && it->base == base ? &*it : nullptr;
}

bool CObjectArena::AddChunk(uint32_t sizeClass) {
    void* memory = ::operator new(kChunkBytes, std::align_val_t(kChunkBytes), std::nothrow);
    if (!memory) {
        LogError(__FILE__, __LINE__, "zk::CObjectArena::AddChunk", 0, "No memory for a chunk of objects");
        return false;
    }
    // A size that has filled a chunk is one of many objects: its further
    // chunks ask for large pages, so that a walk over them does not wait on
    // address translation at every few objects. A size with few objects
    // keeps small pages and takes no more memory than its blocks.
    SSizeClass& blocks = m_Classes[sizeClass];
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (blocks.chunks > 0) madvise(memory, kChunkBytes, MADV_HUGEPAGE);
#endif
    ++blocks.chunks;
    const SChunk chunk{reinterpret_cast<uintptr_t>(memory), sizeClass};
    m_Chunks.insert(std::upper_bound(m_Chunks.begin(), m_Chunks.end(), chunk.base,
                                     [](uintptr_t value, const SChunk& entry) { return value < entry.base; }),
                    chunk);
    // The tail of the previous chunk that holds no whole block is left.
    blocks.cursor = static_cast<char*>(memory);
    blocks.limit = blocks.cursor + kChunkBytes;
    return true;
}

}  // namespace zk
