#pragma once
// A host whose window has a client area of a fixed size and nothing else:
// what the renderer of a test asks for when it sets up its view.

#include "ZarnelKernel/Source/Platform/Host.h"

namespace ZarnelTest {

class FixedSizeHost : public zk::IHost {
public:
    FixedSizeHost(int width, int height) : m_Width(width), m_Height(height) {}
    int GetClientWidth() override { return m_Width; }
    int GetClientHeight() override { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

}  // namespace ZarnelTest
