// Element records of the EBML reader: bump allocation in big blocks and a
// free list, so walking a cluster allocates nothing per element.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace zk {

namespace {
constexpr size_t kRecordSize =
    (sizeof(ebml_element_t) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
constexpr size_t kHeaderSize = alignof(std::max_align_t) > sizeof(void*) ? alignof(std::max_align_t) : sizeof(void*);
}  // namespace

ebml_pool_t::~ebml_pool_t() {
    while (m_Newest) {
        Block* previous = m_Newest->previous;
        std::free(m_Newest);
        m_Newest = previous;
    }
}

ebml_element_t* ebml_pool_t::Take() {
    void* memory = nullptr;
    if (m_Free) {
        memory = m_Free;
        m_Free = m_Free->next;
    } else {
        if (!m_Bump || m_Bump + kRecordSize > m_Limit) {
            auto* block = static_cast<Block*>(std::malloc(kBlockSize));
            if (!block) return nullptr;
            block->previous = m_Newest;
            m_Newest = block;
            m_Bump = reinterpret_cast<uint8_t*>(block) + kHeaderSize;
            m_Limit = reinterpret_cast<uint8_t*>(block) + kBlockSize;
        }
        memory = m_Bump;
        m_Bump += kRecordSize;
    }
    ++m_Live;
    if (m_Live > m_Peak) m_Peak = m_Live;
    return new (memory) ebml_element_t();
}

void ebml_pool_t::Give(ebml_element_t* element) {
    if (!element) return;
    element->~ebml_element_t();
    auto* record = reinterpret_cast<FreeRecord*>(element);
    record->next = m_Free;
    m_Free = record;
    --m_Live;
}

size_t ebml_pool_t::BlockCount() const {
    size_t count = 0;
    for (Block* block = m_Newest; block; block = block->previous) ++count;
    return count;
}

}  // namespace zk
