#pragma once
// The kernel logger: one entry point per kind. Callers name their source file,
// line, function and a detail level and give a printf format. Formats are
// checked at compile time; text from files, peers or users is always passed
// as a "%s" argument, never as the format.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <memory>

namespace ZK_NS {

// Kinds of entries (levels 0 to 4 of the log convention).
enum LogKind : int {
    LogKindError = 0,
    LogKindWarning = 1,
    LogKindMessage = 2,
    LogKindTrace = 3,
    LogKindAssert = 4,
};

// Target bits of the logger's mask (switched by ZK_LOG_CONFIG).
enum LogTarget : unsigned {
    LogTargetFile = 1,
    LogTargetHtml = 2,
    LogTargetDebug = 4,
    LogTargetStream = 8,
    LogTargetConsole = 16,
    LogTargetStdout = 32,
    LogTargetAll = 63,
};

// Receives every entry: the listener letter of the kind ('e', 'w', 'm', 't',
// 'a'), the file as the caller gave it, line, the function's qualified name,
// level and message. Called under the logger's lock: it must not log.
class ILogListener {
public:
    virtual ~ILogListener() = default;
    virtual void OnLogEntry(char kindLetter, const char* file, int line, const char* function, int level,
                            const char* message) = 0;
};

void LogError(const char* file, int line, const char* function, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void LogWarning(const char* file, int line, const char* function, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void LogMessage(const char* file, int line, const char* function, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void LogTrace(const char* file, int line, const char* function, int level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

#if !ZK_PRIVATE_COPY
// Logs with kind 4 only when the condition is false; a true condition formats
// nothing.
void LogAssert(bool condition, const char* file, int line, const char* function, int level, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
#else
// Changes the base name of the log files ("log" by default); refused (false)
// once either file has been opened.
bool SetLogName(const char* name);
#endif

namespace Internal {
// Diagnostic hooks: the engine itself registers no listener; tests use these
// to observe entries in-process.
void AddLogListener(const std::shared_ptr<ILogListener>& listener);
void RemoveLogListener(const std::shared_ptr<ILogListener>& listener);
}  // namespace Internal

}  // namespace ZK_NS

// Convenience forms: the function name is the compiler's signature text, which
// the logger shortens to the qualified name ("zk::Thread::Start").
#define ZK_LOG_ERROR(level, ...) ::ZK_NS::LogError(__FILE__, __LINE__, __PRETTY_FUNCTION__, level, __VA_ARGS__)
#define ZK_LOG_WARNING(level, ...) ::ZK_NS::LogWarning(__FILE__, __LINE__, __PRETTY_FUNCTION__, level, __VA_ARGS__)
#define ZK_LOG_MESSAGE(level, ...) ::ZK_NS::LogMessage(__FILE__, __LINE__, __PRETTY_FUNCTION__, level, __VA_ARGS__)
#define ZK_LOG_TRACE(level, ...) ::ZK_NS::LogTrace(__FILE__, __LINE__, __PRETTY_FUNCTION__, level, __VA_ARGS__)
