#pragma once
// Reflected classes with methods and triggers for the function and trigger
// tests: receivers whose methods record their calls (and can run a test's
// action while being called), senders that declare events, and a free
// function published the way console functions are.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <functional>
#include <string>
#include <vector>

namespace reftest {

class CFnReceiver : public CTestNode {
    ZK_RTTI_CLASS(CFnReceiver)

public:
    ~CFnReceiver() override {
        if (onDestroy) onDestroy();
    }
    void Show() { Record("Show"); }
    void SetFlag(bool on) { Record(std::string("SetFlag ") + (on ? "true" : "false")); }
    void Move(const vec2& to) { Record("Move " + std::to_string(to.x) + ":" + std::to_string(to.y)); }
    void Take(int32_t a, float b) { Record("Take " + std::to_string(a) + " " + std::to_string(b)); }
    void Three(int32_t a, float b, bool c) {
        Record("Three " + std::to_string(a) + std::to_string(b) + (c ? "t" : "f"));
    }
    void Sender(const SEventCallInfo& info) { Record("Sender " + (info.sender ? info.sender->GetName() : "-")); }
    int32_t Count() const { return static_cast<int32_t>(calls.size()); }
    void Say(const char* text) { Record(std::string("Say ") + text); }
    void SayTwice(const std::string& text, uint32_t times) { Record("SayTwice " + text + std::to_string(times)); }
    // Overloads of one name: registered (int) first, then () .
    void Poke(int32_t value) { Record("Poke " + std::to_string(value)); }
    void Poke() { Record("Poke"); }
    // Runs the test's action for this object while being called.
    void Act() {
        Record("Act");
        if (action) action(*this);
    }
    void Quiet() { Record("Quiet"); }

    void Record(const std::string& text);

    std::vector<std::string> calls;
    std::function<void(CFnReceiver&)> action;
    // Run by the destructor.
    std::function<void()> onDestroy;
};

class CFnReceiverChild : public CFnReceiver {
    ZK_RTTI_CLASS(CFnReceiverChild)
};

class CFnSender : public CTestNode {
    ZK_RTTI_CLASS(CFnSender)
};

class CFnSenderChild : public CFnSender {
    ZK_RTTI_CLASS(CFnSenderChild)
};

// Declares an "OnClick" of its own.
class CFnOtherSender : public CTestNode {
    ZK_RTTI_CLASS(CFnOtherSender)
};

// Every call of every receiver, in order: "<object name>.<call>".
std::vector<std::string>& CallJournal();
// The free function: records "Free <value>".
void FreeFunction(int32_t value);

}  // namespace reftest
