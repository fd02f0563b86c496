// A process that logs what its command line asks for, so tests can give each
// case its own working directory and ZK_LOG_CONFIG (read once per process).
// Built twice: against the engine copy and against the private copy.
//
// Actions, run in order:
//   late                          log "late entry" after the logger's exit hook
//                                 (must come before the first log call)
//   mask                          print "mask=<target mask>"
//   takes                         print "takes=<letters>", the kinds LogTakes
//                                 answers true for, as E W I D A
//   paths                         print "text=<path>" and "html=<path>"
//   log <K> <level> <file> <line> <function> <message>
//                                 K: E W I D, A (failed assert), a (passing assert)
//   repeat <K> <count> <char>     a message of <count> copies of <char>
//   hex <K> <bytes>               a message given as hexadecimal bytes
//   macro                         a warning through ZK_LOG_WARNING from a member
//   wide                          a message the formatter refuses (a wide
//                                 character the C locale cannot encode)
//   clock <ms>                    later entries show <ms> since the logger's creation
//   threads <n> <lines>           n threads log <lines> entries each at once
//   snapshot-html <file>          copy the HTML log as it is now
//   setname <name>                private copy: print "setname=<result>"
//   stream                        add an output stream appending to stream.txt
//   listen                        add a listener appending to listener.txt
//   unlisten                      remove the listener the last "listen" added
//   other <config>                make a second logger with that configuration,
//                                 kept until the end (not the process's)
//   console-dump <lines>          engine copy: wait until the console drew that
//                                 many lines, then save its text to console.txt

#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"
#if !ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/Utilities/Console.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ProbeScope {
template <typename T>
struct Reporter {
    void Report() const { ZK_LOG_WARNING(0, "reported %d", static_cast<int>(sizeof(T))); }
};
}  // namespace ProbeScope

namespace {

using Logger = ZK_NS::Logger;

uint32_t g_fixedNow = 0;
uint32_t FixedNow() { return g_fixedNow; }

void LogKind(char kind, int level, const char* file, int line, const char* function, const std::string& message) {
    switch (kind) {
        case 'E':
            ZK_NS::LogError(file, line, function, level, "%s", message.c_str());
            break;
        case 'W':
            ZK_NS::LogWarning(file, line, function, level, "%s", message.c_str());
            break;
        case 'I':
            ZK_NS::LogMessage(file, line, function, level, "%s", message.c_str());
            break;
        case 'D':
            ZK_NS::LogTrace(file, line, function, level, "%s", message.c_str());
            break;
#if !ZK_PRIVATE_COPY
        case 'A':
            ZK_NS::LogAssert(false, file, line, function, level, "%s", message.c_str());
            break;
        case 'a':
            ZK_NS::LogAssert(true, file, line, function, level, "%s", message.c_str());
            break;
#endif
        default:
            std::fprintf(stderr, "probe: unknown kind %c\n", kind);
            std::exit(2);
    }
}

void LateEntry() { ZK_NS::LogMessage("Tests/LoggerProbe.cpp", 1, "LateEntry", 0, "%s", "late entry"); }

std::string FromHex(const char* hex) {
    std::string bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) {
        const char pair[3] = {hex[i], hex[i + 1], 0};
        bytes.push_back(static_cast<char>(std::strtoul(pair, nullptr, 16)));
    }
    return bytes;
}

void AppendToFile(const char* path, const void* data, size_t size) {
    if (FILE* file = std::fopen(path, "ab")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

class FileStream : public ZK_NS::Internal::ILogOutputStream {
public:
    void Write(const void* data, size_t size) override { AppendToFile("stream.txt", data, size); }
};

class FileListener : public ZK_NS::ILogListener {
public:
    void OnLogEntry(char kindLetter, const char* file, int line, const char* function, int level,
                    const char* message) override {
        char head[64];
        std::snprintf(head, sizeof(head), "%c|", kindLetter);
        std::string entry = head;
        entry += file;
        entry += "|" + std::to_string(line) + "|" + function + "|" + std::to_string(level) + "|";
        entry += message;
        entry += "\n";
        AppendToFile("listener.txt", entry.data(), entry.size());
    }
};

void LogFromThreads(int threadCount, int lines) {
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, lines] {
            for (int i = 0; i < lines; ++i)
                ZK_NS::LogMessage("Tests/ThreadedUnit.cpp", 100 + t, "ThreadedUnit::Run", t,
                                  "thread=%d seq=%d payload=%s", t, i, "the quick brown fox jumps over the lazy dog");
        });
    }
    for (std::thread& thread : threads) thread.join();
}

bool CopyFile(const std::string& from, const char* to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return static_cast<bool>(out);
}

void Need(int argc, int index, int count) {
    if (index + count >= argc) {
        std::fprintf(stderr, "probe: missing arguments\n");
        std::exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::shared_ptr<ZK_NS::ILogListener> lastListener;
    std::vector<std::unique_ptr<ZK_NS::Internal::LoggerImpl>> otherLoggers;
    for (int i = 1; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "late") {
            std::atexit(LateEntry);
        } else if (action == "mask") {
            std::printf("mask=%u\n", Logger::Instance()->TargetMask());
        } else if (action == "takes") {
            std::string letters;
            const char kLetters[] = {'E', 'W', 'I', 'D', 'A'};
            for (int kind = 0; kind < 5; ++kind)
                if (ZK_NS::LogTakes(static_cast<ZK_NS::LogKind>(kind))) letters.push_back(kLetters[kind]);
            std::printf("takes=%s\n", letters.c_str());
        } else if (action == "paths") {
            std::printf("text=%s\nhtml=%s\n", Logger::Instance()->TextPath().c_str(),
                        Logger::Instance()->HtmlPath().c_str());
        } else if (action == "log") {
            Need(argc, i, 6);
            LogKind(argv[i + 1][0], std::atoi(argv[i + 2]), argv[i + 3], std::atoi(argv[i + 4]), argv[i + 5],
                    argv[i + 6]);
            i += 6;
        } else if (action == "repeat") {
            Need(argc, i, 3);
            const std::string message(static_cast<size_t>(std::atoi(argv[i + 2])), argv[i + 3][0]);
            LogKind(argv[i + 1][0], 0, "Tests/RepeatUnit.cpp", 1, "RepeatUnit", message);
            i += 3;
        } else if (action == "hex") {
            Need(argc, i, 2);
            LogKind(argv[i + 1][0], 0, "Tests/HexUnit.cpp", 1, "HexUnit", FromHex(argv[i + 2]));
            i += 2;
        } else if (action == "wide") {
            ZK_NS::LogMessage("Tests/WideUnit.cpp", 1, "WideUnit", 0, "wide %ls", L"caf\u00e9");
        } else if (action == "macro") {
            ProbeScope::Reporter<int>().Report();
        } else if (action == "clock") {
            Need(argc, i, 1);
            auto logger = Logger::Instance();
            g_fixedNow = logger->CreationTime() + static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
            logger->SetClockForTest(FixedNow);
            i += 1;
        } else if (action == "threads") {
            Need(argc, i, 2);
            LogFromThreads(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
            i += 2;
        } else if (action == "snapshot-html") {
            Need(argc, i, 1);
            if (!CopyFile(Logger::Instance()->HtmlPath(), argv[i + 1])) return 3;
            i += 1;
        } else if (action == "setname") {
            Need(argc, i, 1);
#if ZK_PRIVATE_COPY
            std::printf("setname=%d\n", ZK_NS::SetLogName(argv[i + 1]) ? 1 : 0);
#endif
            i += 1;
        } else if (action == "stream") {
            Logger::Instance()->AddOutputStream(std::make_shared<FileStream>());
        } else if (action == "listen") {
            lastListener = std::make_shared<FileListener>();
            ZK_NS::Internal::AddLogListener(lastListener);
        } else if (action == "unlisten") {
            ZK_NS::Internal::RemoveLogListener(lastListener);
        } else if (action == "other") {
            Need(argc, i, 1);
            otherLoggers.push_back(std::make_unique<ZK_NS::Internal::LoggerImpl>(argv[i + 1]));
            i += 1;
        } else if (action == "console-dump") {
            Need(argc, i, 1);
#if !ZK_PRIVATE_COPY
            const long lines = std::atol(argv[i + 1]);
            auto console = ZK_NS::CreateConsole();
            if (!console) return 4;
            std::string text;
            for (int wait = 0; wait < 400; ++wait) {
                text = console->DocumentText();
                if (std::count(text.begin(), text.end(), '\n') >= lines) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            AppendToFile("console.txt", text.data(), text.size());
#endif
            i += 1;
        } else {
            std::fprintf(stderr, "probe: unknown action %s\n", action.c_str());
            return 2;
        }
    }
    std::fflush(stdout);
    return 0;
}
