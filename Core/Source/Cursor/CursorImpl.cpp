#include "Core/Source/Cursor/CursorImpl.h"

#include <algorithm>

namespace zk {

SCursorKey ICursorImpl::MakeKey(const SCursorDescription& request) {
    SCursorKey key;
    key.name = request.ImageName.empty() ? request.Name : request.ImageName;
    key.hotX = static_cast<int32_t>(request.HotSpot.x + 0.5f);
    key.hotY = static_cast<int32_t>(request.HotSpot.y + 0.5f);
    return key;
}

// Kept inside the frame: the upper left corner (-w/2, -h/2) would otherwise
// land one pixel outside.
void ICursorImpl::PixelHotSpot(const SCursorKey& key, int width, int height, int& x, int& y) {
    x = std::clamp(key.hotX - 1 + width / 2, 0, std::max(width - 1, 0));
    y = std::clamp(key.hotY - 1 + height / 2, 0, std::max(height - 1, 0));
}

bool ICursorImpl::SetCursor(const SCursorDescription& request) {
    const SCursorKey key = MakeKey(request);
    if (key.name.empty()) return false;
    auto cached = m_Cache.find(key);
    if (cached != m_Cache.end()) {
        if (cached->second.frameCount < 1) return false;
        MakeCurrent(cached->second);
        return true;
    }
    if (m_TriedKeys.count(key)) return false;
    m_TriedKeys.insert(key);
    SLoadedCursor loaded;
    if (!LoadCursor(key, request, loaded)) return false;
    auto stored = m_Cache.emplace(key, std::move(loaded)).first;
    MakeCurrent(stored->second);
    return true;
}

void ICursorImpl::MakeCurrent(const SLoadedCursor& cursor) {
    m_NoCursorLoaded = false;
    m_FrameCount = cursor.frameCount;
    m_Width = cursor.width;
    m_Height = cursor.height;
    m_Handles = cursor.handles;
    m_Durations = cursor.durations;
    m_FrameIndex = 0;
    m_FrameTime = 0.0f;
    if (!m_Handles.empty()) SetCursorHandle(m_Handles.front());
}

void ICursorImpl::Animate(float seconds) {
    if (m_NoCursorLoaded || m_FrameCount < 2) return;
    if (m_FrameIndex < 0 || static_cast<size_t>(m_FrameIndex) >= m_Durations.size()) return;
    if (m_Durations[static_cast<size_t>(m_FrameIndex)] < 0.0001f) return;
    const int32_t before = m_FrameIndex;
    m_FrameTime += seconds;
    // A frame too short to hold stops the walk there, so the loop ends.
    while (m_Durations[static_cast<size_t>(m_FrameIndex)] <= m_FrameTime &&
           m_Durations[static_cast<size_t>(m_FrameIndex)] >= 0.0001f) {
        m_FrameTime -= m_Durations[static_cast<size_t>(m_FrameIndex)];
        m_FrameIndex = (m_FrameIndex + 1) % m_FrameCount;
    }
    if (m_FrameIndex != before) SetCursorHandle(m_Handles[static_cast<size_t>(m_FrameIndex)]);
}

}  // namespace zk
