#pragma once
// Window and full screen: the change between them (with a reset when the
// device was lost on the way), the full-screen size asked for and the choice
// of a display mode. While a change is under way the facade draws nothing.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <vector>

namespace zk {

class CGfxRenderer;
struct SAdapterDisplayMode;

class CGfxFullScreen {
public:
    explicit CGfxFullScreen(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    bool Set(bool on);
    bool SetSize(const vec2i& size);
    bool GetResolution(int& width, int& height) const;
    // A back end that was thrown away left its mode behind.
    void ForgetMode() { m_On = false; }

    bool IsOn() const { return m_On; }
    // False while the mode changes: frames are skipped.
    bool IsActive() const { return m_Active; }

    // Display modes, largest first; the first within the bounds of that
    // adapter gives the size.
    static bool PickDisplayMode(std::vector<SAdapterDisplayMode> modes, int maxWidth, int maxHeight, int adapter,
                                int& width, int& height);

private:
    // Asks the back end for the mode; true when it reached it, after a reset
    // when the device was lost on the way.
    bool Reach(bool on);
    void LogReached(bool on) const;

    CGfxRenderer& m_Renderer;
    bool m_On = false;
    bool m_Active = true;
    vec2i m_Size{0, 0};
};

}  // namespace zk
