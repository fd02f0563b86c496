#pragma once
// Call-stack text for crash reports: a walker produces lines of four kinds
// (symbol set-up and modules, a second channel, stack frames, look-up errors)
// plus general output, and an output object keeps the kinds a caller asked
// for. Building the text never fails the caller: what cannot be found is
// written as "not available" or as an error line.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>

namespace ZK_NS {

// Frames to walk: return addresses as backtrace() gives them, innermost
// first. When firstIsFault is set, frames[0] is the address of a faulting
// instruction rather than a return address.
struct CallStackContext {
    void* const* frames = nullptr;
    int frameCount = 0;
    bool firstIsFault = false;
};

// Bits of the kinds mask.
enum CallStackKind : int {
    CallStackKindSetup = 1,   // symbol set-up, system version, modules
    CallStackKindSecond = 2,  // a channel the walker does not use
    CallStackKindFrames = 4,  // one line per stack frame
    CallStackKindErrors = 8,  // symbol look-up failures
    CallStackKindAll = 15,
};

namespace Internal {

// Receives the walker's lines, each with its own line end. The base class
// drops everything.
class CustomOutput {
public:
    virtual ~CustomOutput();
    virtual void OnSetupLine(const char* text);
    virtual void OnSecondLine(const char* text);
    virtual void OnFrameLine(const char* text);
    virtual void OnErrorLine(const char* text);
    virtual void OnGeneralLine(const char* text);
};

// Collects the lines of the kinds in its mask, in arrival order; general
// output is never kept.
class CustomStackWalkerOutput : public CustomOutput {
public:
    explicit CustomStackWalkerOutput(int kinds) : m_Kinds(kinds) {}
    void OnSetupLine(const char* text) override { Keep(CallStackKindSetup, text); }
    void OnSecondLine(const char* text) override { Keep(CallStackKindSecond, text); }
    void OnFrameLine(const char* text) override { Keep(CallStackKindFrames, text); }
    void OnErrorLine(const char* text) override { Keep(CallStackKindErrors, text); }
    void OnGeneralLine(const char*) override {}
    const std::string& GetText() const { return m_Text; }

private:
    void Keep(int kind, const char* text) {
        if (m_Kinds & kind) m_Text += text;
    }
    int m_Kinds;
    std::string m_Text;
};

// Walks the calling thread's stack and writes the lines to an output object:
// on the first walk the symbol set-up, system version and module lines, then
// one line per frame.
class StackWalker {
public:
    // Every retrieval option; the walker reports it in its set-up line.
    static constexpr int kAllOptions = 63;

    explicit StackWalker(int options = kAllOptions);
    void SetOutput(CustomOutput* output) { m_Output = output; }
    // threadId 0 means the calling thread, the only one that can be walked
    // here; another thread gets an error line and no frames.
    void ShowCallstack(uint32_t threadId, const CallStackContext& context);

private:
    void Write(int kind, const char* text);

    int m_Options;
    CustomOutput* m_Output = nullptr;
    bool m_ModulesWritten = false;
};

}  // namespace Internal

// The text of a thread's call stack with the lines of the given kinds.
// threadId 0 is the calling thread; context null walks from the caller of
// this function, otherwise from the given frames (those a fault handler
// captured).
std::string GetCallStackText(int kinds, uint32_t threadId, const CallStackContext* context);

}  // namespace ZK_NS
