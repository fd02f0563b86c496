#pragma once
// The user in front of the headless message box: records every box it is
// shown (with the thread that showed it) and presses a scripted position.
// Also runs dispatch passes of the private copy on a thread of their own, so
// tests see on which thread boxes and callbacks run.

#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxPresenter.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <mutex>
#include <thread>
#include <vector>

namespace ZarnelTest {

struct ShownBox {
    zkprv::MessageBoxRequest request;
    std::thread::id thread;
};

class ScriptedUser {
public:
    ScriptedUser() {
        zkprv::Internal::SetHeadlessResponder([this](const zkprv::MessageBoxRequest& request) {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Shown.push_back({request, std::this_thread::get_id()});
            return m_Press;
        });
    }
    ~ScriptedUser() { zkprv::Internal::SetHeadlessResponder({}); }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // The position the next boxes are answered with; -1 closes them without
    // a button.
    void Press(int position) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Press = position;
    }
    std::vector<ShownBox> Shown() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Shown;
    }

private:
    std::mutex m_Mutex;
    std::vector<ShownBox> m_Shown;
    int m_Press = -1;
};

// Runs one dispatch pass of the private copy on a new thread and returns
// that thread's id.
inline std::thread::id DispatchOnOwnThread() {
    std::thread pass([] { zkprv::DispatchPendingEvents(); });
    const std::thread::id id = pass.get_id();
    pass.join();
    return id;
}

}  // namespace ZarnelTest
