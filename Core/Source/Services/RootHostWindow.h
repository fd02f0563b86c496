#pragma once
// The engine root's host and window role: the host the engine was started
// with, the window size it asked for, power changes, the renderer's
// resources and the render windows for further platform windows.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CRenderWindow;
class IHost;

class IRootHostWindow {
public:
    virtual ~IRootHostWindow() = default;
    // Not owned; null without one.
    virtual IHost* GetHost() = 0;
    // Width and height the host asked for; (0, 0) when it asked for none.
    virtual const int32_t* GetRequestedWindowSize() = 0;
    // 0 the system is suspending, 1 it is resuming: the renderer resets its
    // device before the next frame.
    virtual void OnOSPowerChange(int32_t state) = 0;
    // The renderer frees the buffers nobody references.
    virtual void FreeUnusedRenderResources() = 0;
    // The renderer's size of the named image; false without renderer or
    // when either side is 0.
    virtual bool GetTextureSize(const std::string& name, int32_t& width, int32_t& height) = 0;
    // A render window initialised for the platform's window value, kept by
    // the root until it is destroyed; empty (not logged) when it does not
    // initialise.
    virtual std::shared_ptr<CRenderWindow> CreateRenderWindow(uintptr_t windowValue) = 0;
};

}  // namespace zk
