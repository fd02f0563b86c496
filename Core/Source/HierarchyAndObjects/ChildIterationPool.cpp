#include "Core/Source/HierarchyAndObjects/ChildIterationPool.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

// Room for the nesting a usual tree reaches without growing.
CChildIterationPool::CChildIterationPool() { m_Records.reserve(12); }

CChildIterationPool::~CChildIterationPool() = default;

SChildIteration* CChildIterationPool::Acquire() {
    if (m_Cursor == m_Records.size()) m_Records.push_back(std::make_unique<SChildIteration>());
    return m_Records[m_Cursor++].get();
}

void CChildIterationPool::Release(SChildIteration* record) {
    if (!record || m_Cursor == 0) return;
    --m_Cursor;
}

void CChildIterationPool::Clear() {
    m_Records.clear();
    m_Cursor = 0;
}

}  // namespace zk
