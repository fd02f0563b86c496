#pragma once
// Reads the profiler's report back from the log entries it produced: the
// call tree and the flat table of every thread, number by number.
// Header-only and independent of the kernel copy: it works on plain entries.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace ProfilerTest {

struct Entry {
    char kind;
    int level;
    std::string function;
    std::string message;
};

// The entries of either kernel copy's log capture, as the parser reads them.
template <class CapturedEntries>
std::vector<Entry> EntriesOf(const CapturedEntries& captured) {
    std::vector<Entry> entries;
    for (const auto& entry : captured) entries.push_back({entry.kind, entry.level, entry.function, entry.message});
    return entries;
}

struct TreeLine {
    std::string label;  // as printed, padding included
    int depth;          // two spaces per level
    std::string name;
    double parentPercent, totalMs, averageMs, globalPercent;
    int hits;
};

struct FlatLine {
    std::string name;
    double totalPercent, exclusivePercent, childrenPercent;
    double totalMs, exclusiveMs, childrenMs, averageMs;
    int hits;
};

struct ThreadReport {
    long id = 0;
    bool main = false;
    std::optional<std::pair<int, int>> stackError;  // begin and end counts
    std::vector<TreeLine> tree;
    std::vector<FlatLine> flat;
    // Returns the tree line of the name at the depth, or null.
    const TreeLine* Tree(const std::string& name, int depth) const {
        for (const TreeLine& line : tree)
            if (line.name == name && line.depth == depth) return &line;
        return nullptr;
    }
    const FlatLine* Flat(const std::string& name) const {
        for (const FlatLine& line : flat)
            if (line.name == name) return &line;
        return nullptr;
    }
};

struct Report {
    std::vector<ThreadReport> threads;  // in the order of the call trees
    std::vector<long> flatOrder;        // thread ids in the order of the flat tables
    std::vector<std::string> problems;  // lines that did not have their shape
    // The thread whose call tree has a top-level node of this name.
    const ThreadReport* ThreadWith(const std::string& topName) const {
        for (const ThreadReport& thread : threads)
            if (thread.Tree(topName, 0)) return &thread;
        return nullptr;
    }
};

inline constexpr const char* kStackColumns =
    "Columns: Node name # % parent time # ms total execution time # ms average one execution time # hit count "
    "# % app time";
inline constexpr const char* kFlatColumns =
    "Columns: Node name # ms total execution time # ms exclusive execution time # ms inclusive execution time # "
    "% total execution time # % exclusive execution time # % inclusive execution time # ms average execution "
    "time # hit count";

// ns is the kernel copy's namespace ("zk" or "zkprv"). Without whole the
// entries are call trees and flat tables reported one by one, without the
// report's headings.
inline Report ParseReport(const std::vector<Entry>& entries, const std::string& ns, bool whole = true) {
    const std::string prefix = ns + "::Internal::ProfilerDetails::";
    static const std::regex threadLine(R"(Thread: (\d+)( \(main\))?)");
    static const std::regex stackError(R"(PushQuery invoke count: (\d+), PopQuery: (\d+) - stack error)");
    static const std::regex treeLine(
        R"((.*): +([0-9.]+)% # +([0-9.]+)ms # +([0-9.]+)ms # +(\d+) hits # +([0-9.]+)% global)");
    static const std::regex flatLine(
        R"((.*): +([-0-9.]+)% # +([-0-9.]+)% # +([-0-9.]+)% # +([-0-9.]+)ms # +([-0-9.]+)ms # +([-0-9.]+)ms # +([-0-9.]+)ms # +(\d+) hits)");

    Report report;
    enum { Before, Stack, Flat } part = whole ? Before : Stack;
    ThreadReport* current = nullptr;
    size_t flatIndex = 0;
    std::smatch match;
    for (const Entry& entry : entries) {
        if (entry.function.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string& text = entry.message;
        if (entry.kind != 'm' || entry.level != 5) report.problems.push_back("kind or level: " + text);
        const std::string function = entry.function.substr(prefix.size());
        if (function == "ProfilerImpl::ReportImpl") {
            if (text == "Profiler results:" && part == Before) {
                part = Stack;
            } else if (text == "Profiler results (per function):" && part == Stack) {
                part = Flat;
            } else {
                report.problems.push_back("out of order: " + text);
            }
        } else if (std::regex_match(text, match, threadLine)) {
            const long id = std::atol(match[1].str().c_str());
            if (!whole && part == Stack && function == "ProfilerImpl::ReportFlat") part = Flat;
            if (part == Stack && function == "ProfilerImpl::ReportStack") {
                report.threads.push_back({});
                current = &report.threads.back();
                current->id = id;
                current->main = match[2].matched;
            } else if (part == Flat && function == "ProfilerImpl::ReportFlat" && flatIndex < report.threads.size()) {
                current = &report.threads[flatIndex++];
                report.flatOrder.push_back(id);
            } else {
                report.problems.push_back("thread line: " + text);
            }
        } else if (!current) {
            report.problems.push_back("outside a thread: " + text);
        } else if (std::regex_match(text, match, stackError) && function == "ProfilerImpl::ReportStack") {
            current->stackError = {std::atoi(match[1].str().c_str()), std::atoi(match[2].str().c_str())};
        } else if (text == kStackColumns || text == kFlatColumns) {
            if ((text == kStackColumns) != (part == Stack)) report.problems.push_back("columns: " + text);
        } else if (part == Stack && function == "SampleNode::Report" && std::regex_match(text, match, treeLine)) {
            TreeLine line;
            line.label = match[1].str();
            const size_t indent = line.label.find_first_not_of(' ');
            if (indent == std::string::npos) {
                report.problems.push_back("label without a name: " + text);
                continue;
            }
            line.depth = static_cast<int>(indent / 2);
            const size_t end = line.label.find_last_not_of(' ');
            line.name = line.label.substr(indent, end + 1 - indent);
            line.parentPercent = std::atof(match[2].str().c_str());
            line.totalMs = std::atof(match[3].str().c_str());
            line.averageMs = std::atof(match[4].str().c_str());
            line.hits = std::atoi(match[5].str().c_str());
            line.globalPercent = std::atof(match[6].str().c_str());
            current->tree.push_back(line);
        } else if (part == Flat && function == "ProfilerImpl::ReportFlat" && std::regex_match(text, match, flatLine)) {
            FlatLine line;
            line.name = match[1].str();
            if (line.name.size() < 45) report.problems.push_back("flat name not padded: " + text);
            line.name.erase(line.name.find_last_not_of(' ') + 1);
            double* numbers[] = {&line.totalPercent, &line.exclusivePercent, &line.childrenPercent, &line.totalMs,
                                 &line.exclusiveMs,  &line.childrenMs,       &line.averageMs};
            for (int i = 0; i < 7; ++i) *numbers[i] = std::atof(match[i + 2].str().c_str());
            line.hits = std::atoi(match[9].str().c_str());
            current->flat.push_back(line);
        } else {
            report.problems.push_back("unknown: " + text);
        }
    }
    if (whole && part != Flat) report.problems.push_back("incomplete report");
    return report;
}

}  // namespace ProfilerTest
