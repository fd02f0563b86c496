#pragma once
// CChildIterationPool: the child-walk records that objects of one hierarchy
// borrow while they update. Records are handed out last in, first out and
// reused, so a walk nested in a walk takes the next one.

#include <cstddef>
#include <memory>
#include <vector>

namespace zk {

struct SChildIteration;

class CChildIterationPool {
public:
    CChildIterationPool();
    ~CChildIterationPool();
    CChildIterationPool(const CChildIterationPool&) = delete;
    CChildIterationPool& operator=(const CChildIterationPool&) = delete;

    SChildIteration* Acquire();
    void Release(SChildIteration* record);
    // How many records were ever made (and are kept for reuse).
    size_t GetSize() const { return m_Records.size(); }
    void Clear();

private:
    std::vector<std::unique_ptr<SChildIteration>> m_Records;
    size_t m_Cursor = 0;
};

}  // namespace zk
