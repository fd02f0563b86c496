#pragma once
// The desktop system cursor over the platform's cursor layer: cursors made
// from pixels, the arrow, and a nearly transparent cursor that stands for
// "hidden". Where the video driver cannot make cursors, every request fails
// here and the service draws its image cursor object instead.

#include "Core/Source/Cursor/CursorImpl.h"

namespace zk {

class WindowsCursorImpl : public ICursorImpl {
public:
    WindowsCursorImpl();
    // Leaves the window with a visible arrow.
    ~WindowsCursorImpl() override;

    void ApplyCurrent() override;
    void Show() override;
    void Hide() override;
    bool IsShown() override { return !m_Hidden; }
    int GetMaxWidth() override;
    int GetMaxHeight() override;
    void ResetToArrow() override;
    void SetCursorHandle(CursorHandle handle) override;
    CursorHandle CreateCursorHandle(const uint32_t* pixels, int width, int height, int hotX, int hotY) override;
    void DestroyCursorHandle(CursorHandle handle) override;

    CursorHandle GetCurrentHandle() const { return m_Current; }
    CursorHandle GetHiddenHandle() const { return m_HiddenCursor; }

private:
    // The hidden cursor while hidden, else the current one.
    void PutOnWindow();

    CursorHandle m_Current = 0;
    CursorHandle m_HiddenCursor = 0;
    bool m_Hidden = false;
};

// Mobile platforms and touch emulation: the system's hand stands for the
// finger and stays; every request counts as shown.
class iPhoneSimulatorCursorImpl : public ICursorImpl {
public:
    iPhoneSimulatorCursorImpl();

    void Show() override {}
    void Hide() override {}
    bool IsShown() override { return true; }
    int GetMaxWidth() override { return 999; }
    int GetMaxHeight() override { return 999; }
    void ResetToArrow() override {}
    void SetCursorHandle(CursorHandle) override {}
    CursorHandle CreateCursorHandle(const uint32_t*, int, int, int, int) override { return kDummyHandle; }

    static constexpr CursorHandle kDummyHandle = 1;
};

}  // namespace zk
