#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {

SampleNodePool::~SampleNodePool() {
    for (Block* block : m_fullBlocks) delete block;
    delete m_current;
}

SampleNode* SampleNodePool::Take() {
    if (m_free == 0) {
        if (m_current) m_fullBlocks.push_back(m_current);
        m_current = new Block();
        m_free = kBlockSize;
    }
    return &m_current->nodes[kBlockSize - m_free--];
}

}  // namespace ProfilerDetails
}  // namespace Internal
}  // namespace ZK_NS
