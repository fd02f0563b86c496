// Call-stack text of the calling thread: which kinds of lines a mask keeps,
// their order and formats, and frames the walker cannot name.

#include "ZarnelKernel/Source/Platform/CallStack.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

using namespace zk;

__attribute__((noinline)) std::string CaptureStackHere(int kinds) {
    std::string text = GetCallStackText(kinds, 0, nullptr);
    asm volatile("" ::: "memory");  // keeps this frame from becoming a tail call
    return text;
}

namespace {

__attribute__((noinline)) int InternalFunctionForLookup(int value) {
    asm volatile("" ::: "memory");
    return value * 3 + 1;
}

// Data without a dynamic symbol: inside the executable, but no function.
char s_plainData[256];

enum class LineKind { Setup, Module, Frame, Error, Other };

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsSymInitLine(const std::string& line) {
    return StartsWith(line, "SymInit: Symbol-SearchPath: '") && Has(line, "', symOptions: 63, UserName: '") &&
           EndsWith(line, "'");
}
bool IsOsVersionLine(const std::string& line) {
    int major = -1, minor = -1, patch = -1;
    return std::sscanf(line.c_str(), "OS-Version: %d.%d.%d (", &major, &minor, &patch) == 3 && patch >= 0 &&
           Has(line, ") 0x") && Has(line, "-0x");
}
bool IsModuleLine(const std::string& line) {
    return Has(line, ":") && Has(line, " (0x") && Has(line, "), size: ") && Has(line, " (result: 0), SymType: '") &&
           Has(line, "', PDB: '") && EndsWith(line, "'");
}
bool IsErrorLine(const std::string& line) {
    return StartsWith(line, "ERROR: ") && Has(line, ", GetLastError: ") && Has(line, " (Address: ") &&
           EndsWith(line, ")");
}
// "address (module): file: function" or "file (line): function".
bool IsFrameLine(const std::string& line) {
    if (StartsWith(line, "0x")) return Has(line, "): (filename not available): ");
    const size_t open = line.find(" (");
    if (open == std::string::npos) return false;
    size_t i = open + 2;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    return i > open + 2 && line.compare(i, 3, "): ") == 0 && i + 3 < line.size();
}

LineKind Classify(const std::string& line) {
    if (IsSymInitLine(line) || IsOsVersionLine(line)) return LineKind::Setup;
    if (IsModuleLine(line)) return LineKind::Module;
    if (IsErrorLine(line)) return LineKind::Error;
    if (IsFrameLine(line)) return LineKind::Frame;
    return LineKind::Other;
}

std::vector<std::string> SplitCallStackLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "every line ends with a line end";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string ExecutablePath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

TEST(CallStack, MaskSelectsKindsOfLines) {
    struct Case {
        int kinds;
        bool setup, modules, frames;  // kinds expected (errors may appear with bit 8 only)
    };
    const Case cases[] = {
        {0, false, false, false},
        {CallStackKindFrames, false, false, true},
        {CallStackKindSetup, true, true, false},
        {CallStackKindSecond, false, false, false},
        {CallStackKindErrors, false, false, false},
        {CallStackKindAll, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        const std::string text = CaptureStackHere(c.kinds);
        if (!c.setup && !c.frames && !(c.kinds & CallStackKindErrors)) {
            EXPECT_EQ(text, "");
            continue;
        }
        bool sawSetup = false, sawModule = false, sawFrame = false;
        for (const std::string& line : SplitCallStackLines(text)) {
            switch (Classify(line)) {
                case LineKind::Setup:
                    sawSetup = true;
                    break;
                case LineKind::Module:
                    sawModule = true;
                    break;
                case LineKind::Frame:
                    sawFrame = true;
                    break;
                case LineKind::Error:
                    EXPECT_TRUE(c.kinds & CallStackKindErrors) << line;
                    break;
                case LineKind::Other:
                    ADD_FAILURE() << "unexpected line: " << line;
                    break;
            }
        }
        EXPECT_EQ(sawSetup, c.setup);
        EXPECT_EQ(sawModule, c.modules);
        EXPECT_EQ(sawFrame, c.frames);
    }
}

TEST(CallStack, FullTextIsSetupThenModulesThenFramesFromTheCaller) {
    const auto lines = SplitCallStackLines(CaptureStackHere(CallStackKindAll));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(IsSymInitLine(lines[0])) << lines[0];
    EXPECT_TRUE(IsOsVersionLine(lines[1])) << lines[1];

    size_t i = 2;
    std::vector<std::string> modules;
    while (i < lines.size() && Classify(lines[i]) == LineKind::Module) modules.push_back(lines[i++]);
    ASSERT_FALSE(modules.empty());
    // The executable comes first, under its path and short name.
    const std::string exe = ExecutablePath();
    EXPECT_EQ(modules[0].rfind(exe + ":ZarnelThreadTests (0x", 0), 0u) << modules[0];
    bool libc = false;
    for (const std::string& module : modules) libc = libc || module.find("/libc.so.6:libc (") != std::string::npos;
    EXPECT_TRUE(libc);

    std::vector<std::string> frames;
    for (; i < lines.size(); ++i) {
        const LineKind kind = Classify(lines[i]);
        ASSERT_TRUE(kind == LineKind::Frame || kind == LineKind::Error) << "after the modules: " << lines[i];
        if (kind == LineKind::Frame) frames.push_back(lines[i]);
    }
    ASSERT_GE(frames.size(), 2u);
    // Walking starts at the caller of GetCallStackText.
    EXPECT_NE(frames[0].find("CaptureStackHere[abi:cxx11](int)"), std::string::npos) << frames[0];
    EXPECT_NE(frames[1].find("CallStack_FullTextIsSetupThenModulesThenFramesFromTheCaller_Test::TestBody()"),
              std::string::npos)
        << frames[1];
}

// File and line appear when libdw is installed and the executable carries
// debug information; the function is named either way.
bool SourceLinesExpected() {
    void* libdw = dlopen("libdw.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!libdw) libdw = dlopen("libdw.so.1", RTLD_NOW);
    if (!libdw) return false;
    dlclose(libdw);
    return true;
}

TEST(CallStack, FramesFromAGivenContext) {
    const long page = sysconf(_SC_PAGESIZE);
    void* anonymous =
        mmap(nullptr, static_cast<size_t>(page), PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(anonymous, MAP_FAILED);
    const bool withLines = SourceLinesExpected();
    auto at = [](const void* base, int offset) {
        return const_cast<void*>(static_cast<const void*>(static_cast<const char*>(base) + offset));
    };

    struct Case {
        const char* name;
        void* frame;
        bool firstIsFault;
        const char* function;       // as the line names it
        const char* module;         // nullptr: not in any module
        const char* expectedError;  // start of the error line before it, or nullptr
        bool namedFunction;
    };
    const Case cases[] = {
        {"no module", at(anonymous, 64), true, "(function-name not available)", nullptr,
         "ERROR: dladdr, GetLastError: 0 (Address: ", false},
        {"module without a function there", at(s_plainData, 8), true, "(function-name not available)",
         "ZarnelThreadTests", "ERROR: FindSymbol, GetLastError: 0 (Address: ", false},
        {"exported function, return address", at(reinterpret_cast<void*>(&CaptureStackHere), 2), false,
         "CaptureStackHere[abi:cxx11](int)", "ZarnelThreadTests", nullptr, true},
        {"internal function, faulting address", at(reinterpret_cast<void*>(&InternalFunctionForLookup), 0), true,
         "(anonymous namespace)::InternalFunctionForLookup(int)", "ZarnelThreadTests", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* frames[] = {c.frame};
        CallStackContext context;
        context.frames = frames;
        context.frameCount = 1;
        context.firstIsFault = c.firstIsFault;
        const auto lines =
            SplitCallStackLines(GetCallStackText(CallStackKindFrames | CallStackKindErrors, 0, &context));
        char address[32];
        std::snprintf(address, sizeof(address), "%p", c.frame);
        ASSERT_EQ(lines.size(), c.expectedError ? 2u : 1u);
        if (c.expectedError) {
            EXPECT_EQ(lines[0], std::string(c.expectedError) + address + ")");
        }
        const std::string& frame = lines.back();
        if (c.namedFunction && withLines) {
            EXPECT_TRUE(Has(frame, "CallStackTest.cpp (")) << frame;
            EXPECT_TRUE(EndsWith(frame, std::string("): ") + c.function)) << frame;
        } else {
            EXPECT_EQ(frame, std::string(address) + " (" + (c.module ? c.module : "(module-name not available)") +
                                 "): (filename not available): " + c.function);
        }
    }
    munmap(anonymous, static_cast<size_t>(page));
    EXPECT_EQ(InternalFunctionForLookup(1), 4);  // keeps it a real, called function
}

TEST(CallStack, OtherThreadsAreRefusedWithAnErrorLine) {
    const std::string text = GetCallStackText(CallStackKindFrames | CallStackKindErrors, 1, nullptr);
    const auto lines = SplitCallStackLines(text);
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(lines[0].rfind("ERROR: StackWalk (other thread), GetLastError: ", 0), 0u) << lines[0];
    // The calling thread's own id is the same as no id.
    const std::string own = GetCallStackText(CallStackKindFrames, static_cast<uint32_t>(gettid()), nullptr);
    EXPECT_NE(own.find("CallStack_OtherThreadsAreRefusedWithAnErrorLine_Test::TestBody()"), std::string::npos) << own;
}

}  // namespace
