// The process-wide nesting limit of input readers and their shared error.
#include "ZarnelKernel/Source/Utilities/InputNesting.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <atomic>

namespace ZK_NS {
namespace {

std::atomic<uint32_t> g_InputNestingLimit{kDefaultInputNestingLimit};

}  // namespace

uint32_t GetInputNestingLimit() { return g_InputNestingLimit.load(std::memory_order_relaxed); }

void SetInputNestingLimit(uint32_t levels) {
    if (levels == 0) levels = kDefaultInputNestingLimit;
    if (levels > kMaxInputNestingLimit) levels = kMaxInputNestingLimit;
    g_InputNestingLimit.store(levels, std::memory_order_relaxed);
}

std::string NestingTooDeepText(const char* what) {
    return StringFormat("%s nested deeper than %u levels", what ? what : "elements",
                        static_cast<unsigned>(GetInputNestingLimit()));
}

void LogNestingTooDeep(const char* file, int line, const char* function, const std::string& input, const char* what,
                       const char* outcome) {
    const std::string reason = NestingTooDeepText(what);
    const char* source = input.empty() ? "input" : input.c_str();
    if (outcome && *outcome)
        LogError(file, line, function, 0, "%s: %s - %s", source, reason.c_str(), outcome);
    else
        LogError(file, line, function, 0, "%s: %s", source, reason.c_str());
}

}  // namespace ZK_NS
