// Leaves work in the dispatch queue at program exit and prints what the
// kernel logs then, and what a post made after the queue's end gets.

#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdio>
#include <memory>

namespace {

// Constructed before main, so destroyed after the queue.
struct LatePoster {
    ~LatePoster() {
        const bool posted = ZK_NS::PostToMainThread([] { std::puts("ran: late entry"); });
        ZK_NS::DispatchPendingEvents();
        std::printf("late post: %s\n", posted ? "accepted" : "refused");
        std::printf("queue after exit: %s\n", ZK_NS::GetDispatchQueue() ? "present" : "gone");
        std::fflush(stdout);
    }
} g_latePoster;

struct PrintingListener : ZK_NS::ILogListener {
    void OnLogEntry(char kind, const char*, int, const char*, int, const char* message) override {
        std::printf("log %c: %s\n", kind, message);
        std::fflush(stdout);
    }
};

}  // namespace

int main() {
    ZK_NS::Internal::AddLogListener(std::make_shared<PrintingListener>());
    ZK_NS::PostToMainThread([] { std::puts("ran: dispatched"); });
    ZK_NS::DispatchPendingEvents();
    ZK_NS::PostToMainThread([] { std::puts("ran: left behind"); });
    ZK_NS::PostToMainThread([] { std::puts("ran: left behind with a delay"); }, 60000);
    std::puts("main returns");
    std::fflush(stdout);
    return 0;
}
