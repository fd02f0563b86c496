#pragma once
// The system side of the cursor: requests become real system cursors (one
// per animation frame), cached by image and rounded hot spot, animated, and
// shown or hidden over the game window. A load that failed is never tried
// again with the same key.

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/Services/RootLink.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zk {

class IMorl;

// A system cursor; 0 is none.
using CursorHandle = uintptr_t;

struct SCursorKey {
    std::string name;
    int32_t hotX = 0;
    int32_t hotY = 0;
    friend bool operator<(const SCursorKey& a, const SCursorKey& b) {
        return std::tie(a.hotX, a.hotY, a.name) < std::tie(b.hotX, b.hotY, b.name);
    }
};

struct SLoadedCursor {
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameCount = 0;
    std::vector<CursorHandle> handles;
    std::vector<float> durations;
};

// One animation frame cut from an image: 32-bit pixels 0xAABBGGRR, rows from
// the top.
struct SCursorFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

class ICursorImpl {
public:
    virtual ~ICursorImpl() = default;
    // Loads (or takes from the cache) and applies the request as a system
    // cursor; false when it cannot be one.
    virtual bool SetCursor(const SCursorDescription& request);
    // Puts the current cursor (or the hidden one) back on the window.
    virtual void ApplyCurrent() {}
    virtual void SpareHook() {}
    virtual bool SpareQuery() { return false; }
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() = 0;
    // The largest cursor the system takes.
    virtual int GetMaxWidth() = 0;
    virtual int GetMaxHeight() = 0;
    virtual void ResetToArrow() = 0;
    virtual void SetCursorHandle(CursorHandle handle) = 0;
    virtual CursorHandle CreateCursorHandle(const uint32_t* pixels, int width, int height, int hotX, int hotY) = 0;
    // Frees a cursor made by CreateCursorHandle that no cache entry keeps.
    virtual void DestroyCursorHandle(CursorHandle) {}

    // The root whose image parser reads animated cursors; the cursor service
    // hands on its own.
    void SetRoot(TRootLink<IMorl> root) { m_Root = std::move(root); }

    // Advances a multi-frame cursor; a frame shorter than 0.0001 s is kept.
    void Animate(float seconds);

    bool IsCursorLoaded() const { return !m_NoCursorLoaded; }
    int32_t GetCurrentWidth() const { return m_Width; }
    int32_t GetCurrentHeight() const { return m_Height; }
    int32_t GetFrameCount() const { return m_FrameCount; }
    int32_t GetFrameIndex() const { return m_FrameIndex; }
    float GetFrameTime() const { return m_FrameTime; }
    // How many cursors were loaded from files (cache hits excluded).
    size_t GetLoadedCount() const { return m_Cache.size(); }

    static SCursorKey MakeKey(const SCursorDescription& request);
    // The hot spot in the frame's pixels for a hot spot given as an offset
    // from its centre.
    static void PixelHotSpot(const SCursorKey& key, int width, int height, int& x, int& y);
    // The frame of the image inside the rectangle (0..1 texture coordinates),
    // tinted. False for a rectangle outside 0..1 or leaving the image, or an
    // empty frame.
    static bool CutFrame(const uint8_t* pixels, int bytesPerPixel, int width, int height, float left, float top,
                         float right, float bottom, const color& tint, SCursorFrame& out);

protected:
    void MakeCurrent(const SLoadedCursor& cursor);
    const std::map<SCursorKey, SLoadedCursor>& GetCache() const { return m_Cache; }

    bool m_NoCursorLoaded = true;

private:
    bool LoadCursor(const SCursorKey& key, const SCursorDescription& request, SLoadedCursor& out);

    TRootLink<IMorl> m_Root;
    std::map<SCursorKey, SLoadedCursor> m_Cache;
    std::set<SCursorKey> m_TriedKeys;
    int32_t m_FrameCount = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    std::vector<CursorHandle> m_Handles;
    std::vector<float> m_Durations;
    int32_t m_FrameIndex = 0;
    float m_FrameTime = 0.0f;
};

}  // namespace zk
