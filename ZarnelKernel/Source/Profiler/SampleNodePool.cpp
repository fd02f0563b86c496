#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {

SampleNodePool::~SampleNodePool() {
    for (Block* block : m_FullBlocks) delete block;
    delete m_Current;
}

SampleNode* SampleNodePool::Take() {
    if (m_Free == 0) {
        if (m_Current) m_FullBlocks.push_back(m_Current);
        m_Current = new Block();
        m_Free = kBlockSize;
    }
    return &m_Current->nodes[kBlockSize - m_Free--];
}

}  // namespace ProfilerDetails
}  // namespace Internal
}  // namespace ZK_NS
