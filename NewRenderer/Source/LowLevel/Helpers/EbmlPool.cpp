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
    while (m_newest) {
        Block* previous = m_newest->previous;
        std::free(m_newest);
        m_newest = previous;
    }
}

ebml_element_t* ebml_pool_t::Take() {
    void* memory = nullptr;
    if (m_free) {
        memory = m_free;
        m_free = m_free->next;
    } else {
        if (!m_bump || m_bump + kRecordSize > m_limit) {
            auto* block = static_cast<Block*>(std::malloc(kBlockSize));
            if (!block) return nullptr;
            block->previous = m_newest;
            m_newest = block;
            m_bump = reinterpret_cast<uint8_t*>(block) + kHeaderSize;
            m_limit = reinterpret_cast<uint8_t*>(block) + kBlockSize;
        }
        memory = m_bump;
        m_bump += kRecordSize;
    }
    ++m_live;
    if (m_live > m_peak) m_peak = m_live;
    return new (memory) ebml_element_t();
}

void ebml_pool_t::Give(ebml_element_t* element) {
    if (!element) return;
    element->~ebml_element_t();
    auto* record = reinterpret_cast<FreeRecord*>(element);
    record->next = m_free;
    m_free = record;
    --m_live;
}

size_t ebml_pool_t::BlockCount() const {
    size_t count = 0;
    for (Block* block = m_newest; block; block = block->previous) ++count;
    return count;
}

}  // namespace zk
