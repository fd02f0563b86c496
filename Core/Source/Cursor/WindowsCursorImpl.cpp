#include "Core/Source/Cursor/WindowsCursorImpl.h"

#include "platform/cursor/SystemCursor.h"

#include <array>

namespace zk {
namespace {

plat::cursor::Handle ToPlatform(CursorHandle handle) { return reinterpret_cast<plat::cursor::Handle>(handle); }
CursorHandle FromPlatform(plat::cursor::Handle handle) { return reinterpret_cast<CursorHandle>(handle); }

// 4 by 4 pixels of nearly transparent grey.
constexpr uint32_t kHiddenPixel = 0x01808080u;

}  // namespace

WindowsCursorImpl::WindowsCursorImpl() {
    std::array<uint32_t, 16> pixels;
    pixels.fill(kHiddenPixel);
    m_HiddenCursor = FromPlatform(plat::cursor::CreateCursorHandle(pixels.data(), 4, 4, 0, 0));
    m_Current = FromPlatform(plat::cursor::GetSystemCursor(plat::cursor::SystemCursor::Arrow));
}

WindowsCursorImpl::~WindowsCursorImpl() {
    m_NoCursorLoaded = true;
    ResetToArrow();
    Show();
    for (const auto& [key, cursor] : GetCache())
        for (CursorHandle handle : cursor.handles) plat::cursor::DestroyCursorHandle(ToPlatform(handle));
    plat::cursor::DestroyCursorHandle(ToPlatform(m_HiddenCursor));
}

void WindowsCursorImpl::PutOnWindow() {
    // Without a hidden cursor (the driver makes none) hiding switches the
    // pointer off instead.
    if (m_Hidden && !m_HiddenCursor) {
        plat::cursor::ShowCursor(false);
        return;
    }
    plat::cursor::ShowCursor(true);
    plat::cursor::SetCursor(ToPlatform(m_Hidden ? m_HiddenCursor : m_Current));
}

void WindowsCursorImpl::ApplyCurrent() { PutOnWindow(); }

void WindowsCursorImpl::Show() {
    m_Hidden = false;
    PutOnWindow();
}

void WindowsCursorImpl::Hide() {
    m_Hidden = true;
    PutOnWindow();
}

int WindowsCursorImpl::GetMaxWidth() { return plat::cursor::GetMaxWidth(); }
int WindowsCursorImpl::GetMaxHeight() { return plat::cursor::GetMaxHeight(); }

void WindowsCursorImpl::ResetToArrow() {
    m_Current = FromPlatform(plat::cursor::GetSystemCursor(plat::cursor::SystemCursor::Arrow));
    PutOnWindow();
}

void WindowsCursorImpl::SetCursorHandle(CursorHandle handle) {
    m_Current = handle;
    PutOnWindow();
}

CursorHandle WindowsCursorImpl::CreateCursorHandle(const uint32_t* pixels, int width, int height, int hotX, int hotY) {
    return FromPlatform(plat::cursor::CreateCursorHandle(pixels, width, height, hotX, hotY));
}

void WindowsCursorImpl::DestroyCursorHandle(CursorHandle handle) {
    plat::cursor::DestroyCursorHandle(ToPlatform(handle));
}

iPhoneSimulatorCursorImpl::iPhoneSimulatorCursorImpl() {
    plat::cursor::SetCursor(plat::cursor::GetSystemCursor(plat::cursor::SystemCursor::Hand));
}

}  // namespace zk
