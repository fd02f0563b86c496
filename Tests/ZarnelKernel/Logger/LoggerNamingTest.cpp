// Function names in log lines: the convenience macros pass the compiler's
// signature text; the line shows the qualified name. The signatures here are
// the compiler's own, taken from real functions of each shape.

#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace naming {

std::string g_signature;

struct Widget final {
    Widget() { g_signature = __PRETTY_FUNCTION__; }
    ~Widget() { g_signature = __PRETTY_FUNCTION__; }
    static Widget* Create() {
        g_signature = __PRETTY_FUNCTION__;
        return nullptr;
    }
    const char* Name() const {
        g_signature = __PRETTY_FUNCTION__;
        return "";
    }
    bool operator<(const Widget&) const {
        g_signature = __PRETTY_FUNCTION__;
        return false;
    }
    void operator()(int) { g_signature = __PRETTY_FUNCTION__; }
    explicit operator bool() const {
        g_signature = __PRETTY_FUNCTION__;
        return true;
    }
    virtual void Draw() { g_signature = __PRETTY_FUNCTION__; }
    void Run() {
        auto step = [] { g_signature = __PRETTY_FUNCTION__; };
        step();
    }
};

template <typename T>
struct Box {
    std::pair<int, int> Get(T) {
        g_signature = __PRETTY_FUNCTION__;
        return {};
    }
};

namespace {
void Helper() { g_signature = __PRETTY_FUNCTION__; }
}  // namespace

void (*Pointer())(int) {
    g_signature = __PRETTY_FUNCTION__;
    return nullptr;
}

}  // namespace naming

namespace {

std::string Shorten(const char* function) {
    std::string out;
    zk::Internal::ShortFunctionName(function, out);
    return out;
}

TEST(LoggerFunctionNames, SignaturesBecomeQualifiedNames) {
    std::optional<naming::Widget> widget;
    struct Case {
        void (*call)(std::optional<naming::Widget>&);
        const char* expected;
    };
    const Case cases[] = {
        {[](std::optional<naming::Widget>& w) { w.emplace(); }, "naming::Widget::Widget"},
        {[](std::optional<naming::Widget>&) { naming::Widget::Create(); }, "naming::Widget::Create"},
        {[](std::optional<naming::Widget>& w) { w->Name(); }, "naming::Widget::Name"},
        {[](std::optional<naming::Widget>& w) { (void)(*w < *w); }, "naming::Widget::operator<"},
        {[](std::optional<naming::Widget>& w) { (*w)(1); }, "naming::Widget::operator()"},
        {[](std::optional<naming::Widget>& w) { (void)static_cast<bool>(*w); }, "naming::Widget::operator bool"},
        {[](std::optional<naming::Widget>& w) { w->Draw(); }, "naming::Widget::Draw"},
        // Inside a lambda the enclosing member names the entry.
        {[](std::optional<naming::Widget>& w) { w->Run(); }, "naming::Widget::Run"},
        {[](std::optional<naming::Widget>&) { naming::Box<int>().Get(1); }, "naming::Box::Get"},
        {[](std::optional<naming::Widget>&) { naming::Helper(); }, "naming::{anonymous}::Helper"},
        {[](std::optional<naming::Widget>& w) { w.reset(); }, "naming::Widget::~Widget"},
    };
    for (const Case& c : cases) {
        naming::g_signature.clear();
        c.call(widget);
        ASSERT_FALSE(naming::g_signature.empty()) << c.expected;
        EXPECT_EQ(Shorten(naming::g_signature.c_str()), c.expected) << naming::g_signature;
    }
}

TEST(LoggerFunctionNames, GivenNamesAndUnknownShapesStayAsGiven) {
    naming::Pointer();
    const std::string pointerSignature = naming::g_signature;
    const std::pair<std::string, std::string> cases[] = {
        {"SafeThreadProc", "SafeThreadProc"},
        {"zk::AsyncTask::RunAsync", "zk::AsyncTask::RunAsync"},
        {"zk::Cache<Key>::Find", "zk::Cache<Key>::Find"},
        {"", ""},
        {"int main()", "main"},
        // A function returning a function pointer has no simple name form.
        {pointerSignature, pointerSignature},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(Shorten(given.c_str()), expected) << given;
    EXPECT_EQ(Shorten(nullptr), "");
}

}  // namespace
