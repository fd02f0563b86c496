// The report: per thread a call tree, then per thread a flat table with the
// samples grouped by name. Trees are walked with explicit stacks, so even a
// very deep tree (samples opened in a loop and never closed) is reported.
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {
namespace {

#define ZK_PROFILER_FUNCTION(name) ZK_NS_STR "::Internal::ProfilerDetails::" name

// Labels hold at most as many characters as a name. Where indentation and
// name together would not fit, the indentation gives way: the name is what
// the reader needs.
constexpr size_t kLabelLimit = SampleNode::kNameSize - 1;
constexpr size_t kLabelWidth = 45;

std::string TreeLabel(int depth, const char* name) {
    const size_t nameLength = strnlen(name, kLabelLimit);
    const size_t indent = std::min(static_cast<size_t>(depth) * 2, kLabelLimit - nameLength);
    std::string label(indent, ' ');
    label.append(name, nameLength);
    if (label.size() < kLabelWidth) label.resize(kLabelWidth, ' ');
    return label;
}

double Milliseconds(uint64_t ticks, uint64_t frequency) {
    return static_cast<double>(ticks) / static_cast<double>(frequency) * 1000.0;
}

void ReportThreadTitle(const char* function, ThreadId threadId, ThreadId creator) {
    LogMessage(__FILE__, __LINE__, function, 5, "Thread: %d%s", static_cast<int>(threadId),
               threadId == creator ? " (main)" : "");
}

// Every node of the tree, the root first and each node before its children.
std::vector<const SampleNode*> NodesInPreorder(const SampleNode* root) {
    std::vector<const SampleNode*> nodes;
    std::vector<const SampleNode*> pending{root};
    while (!pending.empty()) {
        const SampleNode* node = pending.back();
        pending.pop_back();
        nodes.push_back(node);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(*child);
    }
    return nodes;
}

struct FlatGroup {
    std::string name;
    uint64_t inclusive = 0;
    uint64_t exclusive = 0;
    uint32_t hits = 0;
};

}  // namespace

void SampleNode::Report(int depth, uint64_t parentTotal, uint64_t appTime, uint64_t frequency) const {
    struct Pending {
        const SampleNode* node;
        int depth;
        uint64_t parentTotal;
    };
    std::vector<Pending> pending{{this, depth, parentTotal}};
    while (!pending.empty()) {
        const Pending item = pending.back();
        pending.pop_back();
        const SampleNode& node = *item.node;
        const bool printed = node.name[0] != '\0' && node.hits > 0;
        if (printed) {
            const double totalMs = Milliseconds(node.totalTime, frequency);
            const double averageMs = totalMs / node.hits;
            const double parentPercent = item.parentTotal == 0 ? 100.0
                                                               : static_cast<double>(node.totalTime) /
                                                                     static_cast<double>(item.parentTotal) * 100.0;
            const double globalPercent =
                appTime == 0 ? 100.0 : static_cast<double>(node.totalTime) / static_cast<double>(appTime) * 100.0;
            LogMessage(__FILE__, __LINE__, ZK_PROFILER_FUNCTION("SampleNode::Report"), 5,
                       "%s: %6.2f%% # %10.2fms # %10.2fms # %8d hits # %6.2f%% global",
                       TreeLabel(item.depth, node.name).c_str(), parentPercent, totalMs, averageMs,
                       static_cast<int>(node.hits), globalPercent);
        }
        const int childDepth = printed ? item.depth + 1 : item.depth;
        const uint64_t childParentTotal = printed ? node.totalTime : item.parentTotal;
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back({*child, childDepth, childParentTotal});
    }
}

void ProfilerImpl::ReportImpl() {
    const uint64_t appTime = GetPerformanceCounter() - m_CreationTime;
    const uint64_t frequency = GetPerformanceFrequency();
    const std::vector<const ThreadRecord*> records = RecordsInReportOrder();

    LogMessage(__FILE__, __LINE__, ZK_PROFILER_FUNCTION("ProfilerImpl::ReportImpl"), 5, "Profiler results:");
    for (const ThreadRecord* record : records) ReportStack(record->threadId, *record, appTime, frequency);
    LogMessage(__FILE__, __LINE__, ZK_PROFILER_FUNCTION("ProfilerImpl::ReportImpl"), 5,
               "Profiler results (per function):");
    for (const ThreadRecord* record : records) ReportFlat(record->threadId, *record, appTime, frequency);
}

void ProfilerImpl::ReportStack(ThreadId threadId, const ThreadRecord& record, uint64_t appTime,
                               uint64_t frequency) const {
    const char* function = ZK_PROFILER_FUNCTION("ProfilerImpl::ReportStack");
    ReportThreadTitle(function, threadId, m_CreatorThreadId);
    if (record.beginCount != record.endCount) {
        LogMessage(__FILE__, __LINE__, function, 5, "PushQuery invoke count: %d, PopQuery: %d - stack error",
                   static_cast<int>(record.beginCount), static_cast<int>(record.endCount));
    }
    LogMessage(__FILE__, __LINE__, function, 5,
               "Columns: Node name # %% parent time # ms total execution time # ms average one execution "
               "time # hit count # %% app time");
    record.root->Report(0, 0, appTime, frequency);
}

void ProfilerImpl::ReportFlat(ThreadId threadId, const ThreadRecord& record, uint64_t appTime,
                              uint64_t frequency) const {
    const char* function = ZK_PROFILER_FUNCTION("ProfilerImpl::ReportFlat");
    ReportThreadTitle(function, threadId, m_CreatorThreadId);

    std::map<std::string, FlatGroup> byName;
    for (const SampleNode* node : NodesInPreorder(record.root)) {
        FlatGroup& group = byName[node->name];
        uint64_t childrenTotal = 0;
        for (const SampleNode* child : node->children) childrenTotal += child->totalTime;
        group.inclusive += node->totalTime;
        // A sample still open at report time has closed children but no
        // time of its own yet: its own time counts as none rather than
        // wrapping around.
        group.exclusive += node->totalTime > childrenTotal ? node->totalTime - childrenTotal : 0;
        group.hits += node->hits;
    }
    std::vector<FlatGroup> groups;
    groups.reserve(byName.size());
    for (auto& [name, group] : byName) {
        group.name = name;
        groups.push_back(std::move(group));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FlatGroup& a, const FlatGroup& b) { return a.inclusive > b.inclusive; });

    LogMessage(__FILE__, __LINE__, function, 5,
               "Columns: Node name # ms total execution time # ms exclusive execution time # ms inclusive "
               "execution time # %% total execution time # %% exclusive execution time # %% inclusive "
               "execution time # ms average execution time # hit count");
    for (const FlatGroup& group : groups) {
        if (group.hits == 0) continue;
        const double totalMs = Milliseconds(group.inclusive, frequency);
        const double exclusiveMs = Milliseconds(group.exclusive, frequency);
        const double childrenMs = totalMs - exclusiveMs;
        const double averageMs = totalMs / group.hits;
        double totalPercent = 100.0;
        double exclusivePercent = 0.0;
        if (appTime != 0) {
            totalPercent = static_cast<double>(group.inclusive) * 100.0 / static_cast<double>(appTime);
            exclusivePercent = static_cast<double>(group.exclusive) * 100.0 / static_cast<double>(appTime);
        }
        const double childrenPercent = totalPercent - exclusivePercent;
        LogMessage(__FILE__, __LINE__, function, 5,
                   "%-45s: %6.2f%% # %6.2f%% # %6.2f%% # %10.2fms # %10.2fms # %10.2fms # %10.2fms # %8d hits",
                   group.name.c_str(), totalPercent, exclusivePercent, childrenPercent, totalMs, exclusiveMs,
                   childrenMs, averageMs, static_cast<int>(group.hits));
    }
}

}  // namespace ProfilerDetails
}  // namespace Internal
}  // namespace ZK_NS
