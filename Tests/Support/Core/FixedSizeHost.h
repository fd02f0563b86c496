#pragma once
// A host whose window has a client area of a fixed size: what the renderer
// of a test asks for when it sets up its view. A test may hand it a real
// window, whose handle it then gives out, counting the requests.

#include "ZarnelKernel/Source/Platform/Host.h"

namespace ZarnelTest {

class FixedSizeHost : public zk::IHost {
public:
    FixedSizeHost(int width, int height) : m_Width(width), m_Height(height) {}
    int GetClientWidth() override { return m_Width; }
    int GetClientHeight() override { return m_Height; }
    void* GetWindowHandle() override {
        ++m_WindowRequests;
        return m_Window;
    }
    void SetWindow(void* window) { m_Window = window; }
    int GetWindowRequests() const { return m_WindowRequests; }

private:
    int m_Width;
    int m_Height;
    void* m_Window = nullptr;
    int m_WindowRequests = 0;
};

}  // namespace ZarnelTest
