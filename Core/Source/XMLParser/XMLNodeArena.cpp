#include "Core/Source/XMLParser/XMLNodeArena.h"

#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <new>

namespace zk {

namespace {
const char kXMLNodeArenaSource[] = "Core/Source/XMLParser/XMLNodeArena";
}  // namespace

CXMLNodeArena::~CXMLNodeArena() {
    // Only the listed nodes hold anything beyond the blocks; the others'
    // destructors would have nothing to do.
    for (CXMLNodeEx* node : m_Teardown)
        node->~CXMLNodeEx();
    while (m_LastBlock) {
        Block* previous = m_LastBlock->previous;
        ::operator delete(static_cast<void*>(m_LastBlock));
        m_LastBlock = previous;
    }
}

CXMLNodeEx* CXMLNodeArena::NewNode() {
    void* place = Allocate(sizeof(CXMLNodeEx), alignof(CXMLNodeEx));
    if (!place)
        return nullptr;
    return new (place) CXMLNodeEx(this);
}

void* CXMLNodeArena::AllocateInNewBlock(size_t bytes, size_t alignment) {
    const size_t header = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    const size_t size = std::max(m_NextBlockSize, header + bytes + alignment);
    void* memory = ::operator new(size, std::nothrow);
    if (!memory) {
        LogError(kXMLNodeArenaSource, __LINE__, "zk::CXMLNodeArena::Allocate", 0, "Can't allocate %i bytes, fail",
                 static_cast<int>(size));
        return nullptr;
    }
    m_LastBlock = new (memory) Block{m_LastBlock};
    m_Free = static_cast<char*>(memory) + header;
    m_FreeEnd = static_cast<char*>(memory) + size;
    m_NextBlockSize = std::min(m_NextBlockSize * 2, kLargestBlockSize);
    return Allocate(bytes, alignment);
}

}  // namespace zk
