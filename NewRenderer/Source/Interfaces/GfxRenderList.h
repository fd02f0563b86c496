#pragma once
// A frame's draw list: drawables gathered from scenes, sorted by their 24-bit
// order key, prepared and drawn in that order. The renderer owns its lists and
// clears them after each pass, keeping their capacity.

#include <cstdint>
#include <vector>

namespace zk {

class CGfxObject;
class IRenderer;

struct SGfxDrawState;  // GfxScene.h

class CGfxRenderList {
public:
    struct Entry {
        CGfxObject* object;
        uint32_t channelIndex;
        uint32_t key;  // the drawable's order key when it was gathered
    };

    // Drawables with a key below minKey are never taken.
    explicit CGfxRenderList(uint32_t minKey = 0) : m_MinKey(minKey) {}

    // Takes the renderable drawables whose key lies between the larger of
    // minKey and the list's own minimum and maxKey, and whose channels meet
    // the mask, in the given order: from a scene's drawables and its kept
    // state of each (one entry per drawable, null drawables passed over).
    void Append(const std::vector<CGfxObject*>& objects, const std::vector<SGfxDrawState>& states, uint32_t minKey,
                uint32_t maxKey, uint16_t channelMask, uint32_t channelIndex);
    // Ascending by key; equal keys in no defined order. A list gathered in
    // key order (the usual frame: numbers follow the tree) is left as it is.
    void Sort();
    // PrepareRender on every drawable; true when all succeeded.
    bool Prepare(IRenderer* renderer);
    // Render on every drawable with its channel index; true when all succeeded.
    bool Draw(IRenderer* renderer);
    void Clear() {
        m_Entries.clear();
        m_InOrder = true;
    }
    bool IsEmpty() const { return m_Entries.empty(); }

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    uint32_t GetMinKey() const { return m_MinKey; }

private:
    std::vector<Entry> m_Entries;
    uint32_t m_MinKey;
    // No entry was appended with a key below the one before it.
    bool m_InOrder = true;
};

}  // namespace zk
