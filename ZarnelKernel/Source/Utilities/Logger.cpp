// Provisional logger: formats entries and hands them to listeners and, with
// "+stdout" in ZK_LOG_CONFIG, to standard output. Replaced by the full logger.
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ZK_NS {
namespace {

struct ProvisionalLogger {
    Mutex mutex;
    std::vector<std::shared_ptr<ILogListener>> listeners;
    bool toStdout = false;
    ProvisionalLogger() {
        const char* config = std::getenv("ZK_LOG_CONFIG");
        toStdout = config && std::strstr(config, "+stdout");
    }
};

ProvisionalLogger& Get() {
    static ProvisionalLogger logger;
    return logger;
}

const char kLetters[] = {'E', 'W', 'I', 'D', '#'};
const char kListenerLetters[] = {'e', 'w', 'm', 't', 'a'};

void LogV(int kind, const char* file, int line, const char* function, int level, const char* format,
          va_list args) {
    char message[4096];
    vsnprintf(message, sizeof(message), format, args);
    ProvisionalLogger& logger = Get();
    ScopedLock lock(logger.mutex);
    for (const auto& listener : logger.listeners)
        listener->OnLogEntry(kListenerLetters[kind], file, line, function, level, message);
    if (logger.toStdout) {
        const char* slash = std::strrchr(file, '/');
        std::printf("[%-35s][%4d][%-45s]:%c:%d: %s\n", slash ? slash + 1 : file, line, function,
                    kLetters[kind], level, message);
        std::fflush(stdout);
    }
}

}  // namespace

#define ZK_LOG_ENTRY(kind)                                  \
    va_list args;                                           \
    va_start(args, format);                                 \
    LogV(kind, file, line, function, level, format, args);  \
    va_end(args)

void LogError(const char* file, int line, const char* function, int level, const char* format, ...) { ZK_LOG_ENTRY(0); }
void LogWarning(const char* file, int line, const char* function, int level, const char* format, ...) { ZK_LOG_ENTRY(1); }
void LogMessage(const char* file, int line, const char* function, int level, const char* format, ...) { ZK_LOG_ENTRY(2); }
void LogTrace(const char* file, int line, const char* function, int level, const char* format, ...) { ZK_LOG_ENTRY(3); }
#if !ZK_PRIVATE_COPY
void LogAssert(bool condition, const char* file, int line, const char* function, int level, const char* format, ...) {
    if (condition) return;
    ZK_LOG_ENTRY(4);
}
#else
bool SetLogName(const char*) { return true; }
#endif

namespace Internal {
void AddLogListener(const std::shared_ptr<ILogListener>& listener) {
    ScopedLock lock(Get().mutex);
    Get().listeners.push_back(listener);
}
void RemoveLogListener(const std::shared_ptr<ILogListener>& listener) {
    ScopedLock lock(Get().mutex);
    auto& list = Get().listeners;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}
}  // namespace Internal

}  // namespace ZK_NS
