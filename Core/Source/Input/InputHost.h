#pragma once
// What the input asks of the engine root and of the application host: the
// root's input activation on focus changes, and the host's named-object
// request made when input goes idle. The root installs its implementation
// while it starts and removes it when it shuts down; while none is
// installed these calls do nothing.

#include <memory>
#include <string>

namespace zk {

class IInputHost {
public:
    virtual ~IInputHost() = default;
    // The root's input activation: false when the application loses focus
    // (the root pauses sound and music and shows the system cursor), true
    // when it gains it again.
    virtual void SetInputActive(bool active) = 0;
    // The host's named-object request and its release: the input asks for
    // "Input" once input has been idle for more than 500 ms and hands back
    // whatever it gets.
    virtual std::shared_ptr<void> RequestNamedObject(const std::string& name) = 0;
    virtual void ReleaseNamedObject(const std::shared_ptr<void>& object) = 0;
};

std::shared_ptr<IInputHost> GetInputHost();
void SetInputHost(const std::shared_ptr<IInputHost>& host);

}  // namespace zk
