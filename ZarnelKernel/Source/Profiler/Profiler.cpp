// Sampling: each thread works on its own record through a thread-local
// pointer, so samples of different threads never touch shared state. Only a
// thread's first sample takes the creation mutex, to register its record.
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {
namespace {

// Never destroyed: samples and reports may come late in the process's exit.
Mutex& CreationMutex() {
    static Mutex* mutex = new Mutex();
    return *mutex;
}

[[maybe_unused]] Mutex& g_creationMutexReady = CreationMutex();

std::atomic<ProfilerImpl*> g_profiler{nullptr};
// Set under the creation mutex when the profiler is destroyed at exit: it is
// not made again.
bool g_destroyed = false;

// The calling thread's record in the one profiler of this copy.
thread_local ThreadRecord* t_record = nullptr;

void DestroyProfiler() {
    ScopedLock lock(CreationMutex());
    delete g_profiler.exchange(nullptr, std::memory_order_acq_rel);
    g_destroyed = true;
}

// The name as a node keeps it: cut to the node's array, so that a long name
// still finds its node again.
struct SampleName {
    explicit SampleName(const char* name) {
        if (!name) name = "";
        const size_t length = strnlen(name, SampleNode::kNameSize);
        if (length < SampleNode::kNameSize) {
            text = name;
        } else {
            std::memcpy(cut, name, SampleNode::kNameSize - 1);
            cut[SampleNode::kNameSize - 1] = '\0';
            text = cut;
        }
        hash = HashString(text);
    }
    const char* text;
    uint32_t hash;
    char cut[SampleNode::kNameSize];
};

}  // namespace

ThreadRecord::ThreadRecord(ThreadId id) : threadId(id) {
    stack.reserve(32);
    root = pool.Take();
    root->nameHash = HashString("");
    current = root;
}

ProfilerImpl::ProfilerImpl()
    : m_CreatorThreadId(Thread::GetCurrentThreadId()), m_CreationTime(GetPerformanceCounter()) {}

ProfilerImpl::~ProfilerImpl() = default;

ThreadRecord& ProfilerImpl::GetThreadRecord() {
    if (t_record) return *t_record;
    auto record = std::make_unique<ThreadRecord>(Thread::GetCurrentThreadId());
    t_record = record.get();
    ScopedLock lock(CreationMutex());
    m_Records.push_back(std::move(record));
    return *t_record;
}

std::vector<const ThreadRecord*> ProfilerImpl::RecordsInReportOrder() {
    std::vector<const ThreadRecord*> ordered;
    {
        ScopedLock lock(CreationMutex());
        for (const auto& record : m_Records) ordered.push_back(record.get());
    }
    const ThreadId creator = m_CreatorThreadId;
    std::stable_sort(ordered.begin(), ordered.end(), [creator](const ThreadRecord* a, const ThreadRecord* b) {
        const bool aMain = a->threadId == creator;
        const bool bMain = b->threadId == creator;
        if (aMain != bMain) return aMain;
        return a->threadId < b->threadId;
    });
    return ordered;
}

}  // namespace ProfilerDetails
}  // namespace Internal

namespace Profiler {

using Internal::ProfilerDetails::ProfilerImpl;
using Internal::ProfilerDetails::SampleNode;
using Internal::ProfilerDetails::ThreadRecord;

ProfilerImpl* GetProfiler() {
    using namespace Internal::ProfilerDetails;
    if (ProfilerImpl* profiler = g_profiler.load(std::memory_order_acquire)) return profiler;
    ScopedLock lock(CreationMutex());
    ProfilerImpl* profiler = g_profiler.load(std::memory_order_acquire);
    if (profiler || g_destroyed) return profiler;
    profiler = new ProfilerImpl();
    g_profiler.store(profiler, std::memory_order_release);
    std::atexit(DestroyProfiler);
    return profiler;
}

void BeginSample(const char* name) {
    const uint64_t now = GetPerformanceCounter();
    const Internal::ProfilerDetails::SampleName sampleName(name);
    ProfilerImpl* profiler = GetProfiler();
    if (!profiler) return;
    ThreadRecord& record = profiler->GetThreadRecord();

    SampleNode* parent = record.current;
    SampleNode* node = nullptr;
    for (SampleNode* child : parent->children) {
        if (child->nameHash == sampleName.hash && std::strcmp(child->name, sampleName.text) == 0) {
            node = child;
            break;
        }
    }
    if (!node) {
        node = record.pool.Take();
        std::strcpy(node->name, sampleName.text);
        node->nameHash = sampleName.hash;
        if (parent->children.empty() && parent->children.capacity() < 64) parent->children.reserve(64);
        parent->children.push_back(node);
    }
    ++node->hits;
    node->startTime = now;

    record.stack.push_back(parent);
    ++record.beginCount;
    record.current = node;
}

void EndSample() {
    const uint64_t now = GetPerformanceCounter();
    ProfilerImpl* profiler = GetProfiler();
    if (!profiler) return;
    ThreadRecord& record = profiler->GetThreadRecord();
    ++record.endCount;
    // Without an open sample there is nothing to close; the counts show the
    // mismatch in the report.
    if (record.stack.empty()) return;
    SampleNode* closed = record.current;
    record.current = record.stack.back();
    record.stack.pop_back();
    closed->totalTime += now - closed->startTime;
}

}  // namespace Profiler
}  // namespace ZK_NS
