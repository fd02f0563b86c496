#include "Core/Source/XMLParser/XMLNodeArena.h"

#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

namespace zk {

namespace {

const char kXMLNodeArenaSource[] = "Core/Source/XMLParser/XMLNodeArena";

// Largest blocks of trees that went, kept for the next large tree: the C
// library hands such blocks back to the system when they are freed, and
// fresh pages cost a fault each on first touch, which would make loading a
// large document again cost more than parsing it. Bounded, so at most this
// many blocks stay unused.
constexpr size_t kXMLArenaKeptBlocks = 8;

struct XMLArenaBlockCache {
    std::mutex lock;
    std::vector<void*> blocks;

    void* Take() {
        std::lock_guard<std::mutex> guard(lock);
        if (blocks.empty()) return nullptr;
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }
    void Release() {
        std::vector<void*> released;
        {
            std::lock_guard<std::mutex> guard(lock);
            released.swap(blocks);
        }
        for (void* block : released) ::operator delete(block);
    }
    // False when the cache is full: the caller frees the block.
    bool Keep(void* block) {
        std::lock_guard<std::mutex> guard(lock);
        if (blocks.size() >= kXMLArenaKeptBlocks) return false;
        if (blocks.capacity() < kXMLArenaKeptBlocks) blocks.reserve(kXMLArenaKeptBlocks);
        blocks.push_back(block);
        return true;
    }
};

// Never destroyed: trees held by other statics may go after it at exit.
XMLArenaBlockCache& ArenaBlockCache() {
    static XMLArenaBlockCache* const cache = new XMLArenaBlockCache;
    return *cache;
}

}  // namespace

CXMLNodeArena::~CXMLNodeArena() {
    // Only the listed nodes hold anything beyond the blocks; the others'
    // destructors would have nothing to do.
    for (CXMLNodeEx* node : m_Teardown) node->~CXMLNodeEx();
    while (m_LastBlock) {
        Block* previous = m_LastBlock->previous;
        void* memory = static_cast<void*>(m_LastBlock);
        if (!(m_LastBlock->size == kLargestBlockSize && ArenaBlockCache().Keep(memory))) ::operator delete(memory);
        m_LastBlock = previous;
    }
}

void CXMLNodeArena::ReleaseKeptBlocks() { ArenaBlockCache().Release(); }

CXMLNodeEx* CXMLNodeArena::NewNode() {
    void* place = Allocate(sizeof(CXMLNodeEx), alignof(CXMLNodeEx));
    if (!place) return nullptr;
    return new (place) CXMLNodeEx(this);
}

void* CXMLNodeArena::AllocateInNewBlock(size_t bytes, size_t alignment) {
    const size_t header = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    const size_t size = std::max(m_NextBlockSize, header + bytes + alignment);
    void* memory = size == kLargestBlockSize ? ArenaBlockCache().Take() : nullptr;
    if (!memory) memory = ::operator new(size, std::nothrow);
    if (!memory) {
        LogError(kXMLNodeArenaSource, __LINE__, "zk::CXMLNodeArena::Allocate", 0, "Can't allocate %i bytes, fail",
                 static_cast<int>(size));
        return nullptr;
    }
    m_LastBlock = new (memory) Block{m_LastBlock, size};
    m_Free = static_cast<char*>(memory) + header;
    m_FreeEnd = static_cast<char*>(memory) + size;
    m_NextBlockSize = std::min(m_NextBlockSize * 2, kLargestBlockSize);
    return Allocate(bytes, alignment);
}

}  // namespace zk
