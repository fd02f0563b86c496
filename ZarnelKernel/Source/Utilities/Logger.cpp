// Entry points of the logger and the copy's single logger instance.
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ZK_NS {

namespace Internal {
std::atomic<unsigned> g_LogKindsTaken{~0u};
}  // namespace Internal

namespace {

using Internal::LoggerImpl;

struct LoggerSlot {
    Mutex creationMutex;
    std::atomic<std::shared_ptr<LoggerImpl>> logger;
    bool exitHookRegistered = false;
    // Set by the exit hook: from then on no logger is created again.
    std::atomic<bool> exited{false};
    unsigned maskAtExit = 0;
    uint32_t creationTimeAtExit = 0;
};

// Never destroyed: log calls may come from destructors of other statics.
LoggerSlot& TheLoggerSlot() {
    static LoggerSlot* slot = new LoggerSlot();
    return *slot;
}

// The creation mutex exists once static initialisation is done.
[[maybe_unused]] LoggerSlot& g_slotReady = TheLoggerSlot();

void ExitHook() {
    LoggerSlot& slot = TheLoggerSlot();
    ScopedLock lock(slot.creationMutex);
    std::shared_ptr<LoggerImpl> logger = slot.logger.exchange(nullptr);
    if (logger) {
        slot.maskAtExit = logger->TargetMask();
        slot.creationTimeAtExit = logger->CreationTime();
    }
    slot.exited = true;
    // Late entries reach the standard error stream only when the run logged
    // anywhere but to the console (see LogLate).
    Internal::g_LogKindsTaken.store((slot.maskAtExit & ~static_cast<unsigned>(LogTargetConsole)) != 0 ? ~0u : 0u,
                                    std::memory_order_relaxed);
    // Closes the files unless another thread is still writing an entry; the
    // last holder then closes them.
    logger.reset();
}

// An entry logged after the exit hook: no second logger (it would start the
// files of this minute afresh). When the run logged anywhere but to the
// console, the entry goes to the standard error stream; otherwise it is
// dropped like the console it was meant for.
__attribute__((format(printf, 6, 0))) void LogLate(int kind, const char* file, int line, const char* function,
                                                   int level, const char* format, va_list args) {
    LoggerSlot& slot = TheLoggerSlot();
    unsigned mask;
    uint32_t creationTime;
    {
        ScopedLock lock(slot.creationMutex);
        mask = slot.maskAtExit;
        creationTime = slot.creationTimeAtExit;
    }
    if ((mask & ~static_cast<unsigned>(LogTargetConsole)) == 0) return;

    Internal::LogMessageBuffer message(format, args);
    std::string text = message.Text();
    if (!IsValidUtf8(text)) text = Windows1250ToUtf8(text);
    std::string functionName;
    Internal::ShortFunctionName(function, functionName);
    std::string entry;
    Internal::AppendLogLine(entry, Internal::ShortFileName(file ? file : ""), line, functionName.c_str(),
                            Internal::SplitElapsed(GetTickTime() - creationTime), kind, level, text.c_str());
    entry += '\n';
    std::fwrite(entry.data(), 1, entry.size(), stderr);
}

// Kept out of the entry points, so that an entry nobody takes costs them no
// more than saving their arguments, the load and the compare.
__attribute__((format(printf, 6, 0), noinline)) void LogEntry(int kind, const char* file, int line,
                                                              const char* function, int level, const char* format,
                                                              va_list args) {
    if (std::shared_ptr<LoggerImpl> logger = Logger::Instance())
        logger->Log(kind, file, line, function, level, format, args);
    else
        LogLate(kind, file, line, function, level, format, args);
}

}  // namespace

std::shared_ptr<LoggerImpl> Logger::Instance() {
    LoggerSlot& slot = TheLoggerSlot();
    std::shared_ptr<LoggerImpl> logger = slot.logger.load();
    if (logger) return logger;

    ScopedLock lock(slot.creationMutex);
    logger = slot.logger.load();
    if (logger || slot.exited) return logger;
    logger.reset(new LoggerImpl(std::getenv("ZK_LOG_CONFIG")));
    logger->BecomeProcessLogger();
    slot.logger.store(logger);
    if (!slot.exitHookRegistered) {
        slot.exitHookRegistered = true;
        std::atexit(ExitHook);
    }
    return logger;
}

#define ZK_LOG_ENTRY(kind)                                     \
    if (!LogTakes(kind)) return;                               \
    va_list args;                                              \
    va_start(args, format);                                    \
    LogEntry(kind, file, line, function, level, format, args); \
    va_end(args)

void LogError(const char* file, int line, const char* function, int level, const char* format, ...) {
    ZK_LOG_ENTRY(LogKindError);
}

void LogWarning(const char* file, int line, const char* function, int level, const char* format, ...) {
    ZK_LOG_ENTRY(LogKindWarning);
}

void LogMessage(const char* file, int line, const char* function, int level, const char* format, ...) {
    ZK_LOG_ENTRY(LogKindMessage);
}

void LogTrace(const char* file, int line, const char* function, int level, const char* format, ...) {
    ZK_LOG_ENTRY(LogKindTrace);
}

#if !ZK_PRIVATE_COPY
void LogAssert(bool condition, const char* file, int line, const char* function, int level, const char* format, ...) {
    if (condition) return;
    ZK_LOG_ENTRY(LogKindAssert);
}
#else
bool SetLogName(const char* name) {
    std::shared_ptr<LoggerImpl> logger = Logger::Instance();
    return logger && logger->SetName(name);
}
#endif

#undef ZK_LOG_ENTRY

namespace Internal {

void AddLogListener(const std::shared_ptr<ILogListener>& listener) {
    if (std::shared_ptr<LoggerImpl> logger = Logger::Instance()) logger->AddListener(listener);
}

void RemoveLogListener(const std::shared_ptr<ILogListener>& listener) {
    if (std::shared_ptr<LoggerImpl> logger = Logger::Instance()) logger->RemoveListener(listener);
}

}  // namespace Internal

}  // namespace ZK_NS
