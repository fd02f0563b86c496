#include "Core/Source/EventReporter/IEventReporter.h"

#include <mutex>

namespace zk {
namespace {

std::mutex g_reporterLock;
std::shared_ptr<IEventReporter> g_reporter;

}  // namespace

std::shared_ptr<IEventReporter> GetEventReporter() {
    std::lock_guard<std::mutex> lock(g_reporterLock);
    return g_reporter;
}

void SetEventReporter(const std::shared_ptr<IEventReporter>& reporter) {
    std::lock_guard<std::mutex> lock(g_reporterLock);
    g_reporter = reporter;
}

}  // namespace zk
