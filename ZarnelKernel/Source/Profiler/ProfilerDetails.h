#pragma once
// The profiler's records: sample nodes taken from per-thread pools, one
// record per sampling thread, and the report that walks them.
//
// Each thread changes only its own record and pool, without locking; the
// list of records is changed only under the profiler's creation mutex, once
// per thread. The report reads the records of other threads and must run
// when they no longer sample (at shut-down).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {

struct SampleNode {
    static constexpr size_t kNameSize = 128;

    // At most kNameSize - 1 bytes and the terminator.
    char name[kNameSize] = {};
    uint32_t nameHash = 0;
    // In order of first appearance.
    std::vector<SampleNode*> children;
    // Sum of all closed samples, in performance-counter ticks.
    uint64_t totalTime = 0;
    uint32_t hits = 0;
    // Counter value of the most recent BeginSample.
    uint64_t startTime = 0;

    // Logs this node's line of the call tree (when it has a name and hits)
    // and then its children's.
    void Report(int depth, uint64_t parentTotal, uint64_t appTime, uint64_t frequency) const;
};

// Nodes are never freed one by one: they come from blocks of 256 that live
// as long as the pool.
class SampleNodePool {
public:
    static constexpr size_t kBlockSize = 256;

    SampleNodePool() = default;
    ~SampleNodePool();
    SampleNodePool(const SampleNodePool&) = delete;
    SampleNodePool& operator=(const SampleNodePool&) = delete;

    // A fresh node.
    SampleNode* Take();
    // Blocks allocated so far.
    size_t BlockCount() const { return m_FullBlocks.size() + (m_Current ? 1 : 0); }

private:
    struct Block {
        SampleNode nodes[kBlockSize];
    };
    Block* m_Current = nullptr;
    size_t m_Free = 0;
    std::vector<Block*> m_FullBlocks;
};

// One per thread that ever sampled.
struct ThreadRecord {
    explicit ThreadRecord(ThreadId id);
    ThreadRecord(const ThreadRecord&) = delete;
    ThreadRecord& operator=(const ThreadRecord&) = delete;

    ThreadId threadId;
    SampleNodePool pool;
    // Open parents of the current node.
    std::vector<SampleNode*> stack;
    SampleNode* root;
    SampleNode* current;
    uint32_t beginCount = 0;
    uint32_t endCount = 0;
};

// One per kernel copy, made by Profiler::GetProfiler and destroyed at exit.
class ProfilerImpl {
public:
    ~ProfilerImpl();
    ProfilerImpl(const ProfilerImpl&) = delete;
    ProfilerImpl& operator=(const ProfilerImpl&) = delete;

    // The calling thread's record, created and registered on its first use.
    ThreadRecord& GetThreadRecord();

    // Writes the whole report: the call trees, then the flat tables.
    void ReportImpl();
    void ReportStack(ThreadId threadId, const ThreadRecord& record, uint64_t appTime, uint64_t frequency) const;
    void ReportFlat(ThreadId threadId, const ThreadRecord& record, uint64_t appTime, uint64_t frequency) const;

    ThreadId GetCreatorThreadId() const { return m_CreatorThreadId; }
    uint64_t GetCreationTime() const { return m_CreationTime; }

private:
    friend ProfilerImpl* Profiler::GetProfiler();
    ProfilerImpl();

    // The records in report order: the creator's thread first, the others by
    // ascending thread id.
    std::vector<const ThreadRecord*> RecordsInReportOrder();

    ThreadId m_CreatorThreadId;
    uint64_t m_CreationTime;
    // Changed under the creation mutex. A thread id the system hands out
    // again gets a record of its own.
    std::vector<std::unique_ptr<ThreadRecord>> m_Records;
};

}  // namespace ProfilerDetails
}  // namespace Internal
}  // namespace ZK_NS
