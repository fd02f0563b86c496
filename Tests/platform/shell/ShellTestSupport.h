#pragma once
// A window whose procedure records every message, SDL events pushed into the
// real queue, and a capture of the kernel log.

#include "platform/shell/MessageQueue.h"
#include "platform/shell/Window.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace shelltest {

using namespace plat::shell;

inline std::vector<Msg>& Received() {
    static std::vector<Msg> received;
    return received;
}

inline intptr_t RecordingProc(const Msg& msg) {
    Received().push_back(msg);
    return msg.kind == MsgKind::Close ? DefWindowProc(msg) : 0;
}

// Every message waiting now, dispatched to their procedures as a loop would.
inline std::vector<Msg> Drain() {
    std::vector<Msg> messages;
    Msg msg;
    while (PeekMessage(msg)) {
        messages.push_back(msg);
        DispatchMessage(msg);
    }
    return messages;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterWindowClass({"ShellTest", &RecordingProc});
        CreateParams params;
        params.className = "ShellTest";
        params.title = "Shell test";
        params.x = 100;
        params.y = 50;
        params.width = 640;
        params.height = 480;
        window = CreateWindow(params);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, ShowCommand::Normal);
        Drain();  // what showing the window brings
        Received().clear();
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        Drain();
        Received().clear();
    }

    uint32_t NativeId() const { return SDL_GetWindowID(static_cast<SDL_Window*>(GetNativeHandle(window))); }

    Window* window = nullptr;
};

inline void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

class LogCapture : public zk::ILogListener {
public:
    struct Entry {
        char kind;
        std::string message;
    };
    void OnLogEntry(char kind, const char*, int, const char*, int, const char* message) override {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Entries.push_back({kind, message});
    }
    std::vector<Entry> Entries() {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Entries;
    }

private:
    std::mutex m_Lock;
    std::vector<Entry> m_Entries;
};

class ScopedLogCapture {
public:
    ScopedLogCapture() : m_Capture(std::make_shared<LogCapture>()) { zk::Internal::AddLogListener(m_Capture); }
    ~ScopedLogCapture() { zk::Internal::RemoveLogListener(m_Capture); }
    std::vector<LogCapture::Entry> Entries() { return m_Capture->Entries(); }

private:
    std::shared_ptr<LogCapture> m_Capture;
};

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old, m_Had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_Had)
            setenv(m_Name.c_str(), m_Old.c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::string m_Old;
    bool m_Had = false;
};

}  // namespace shelltest
