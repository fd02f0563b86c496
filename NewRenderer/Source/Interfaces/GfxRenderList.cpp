#include "NewRenderer/Source/Interfaces/GfxRenderList.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>

namespace zk {

void CGfxRenderList::Append(const std::vector<CGfxObject*>& objects, const std::vector<SGfxDrawState>& states,
                            uint32_t minKey, uint32_t maxKey, uint16_t channelMask, uint32_t channelIndex) {
    const uint32_t lowest = std::max(minKey, m_MinKey);
    const size_t count = std::min(objects.size(), states.size());
    m_Entries.reserve(m_Entries.size() + count);
    uint32_t last = m_Entries.empty() ? 0 : m_Entries.back().key;
    bool inOrder = m_InOrder;
    for (size_t index = 0; index < count; ++index) {
        const SGfxDrawState& state = states[index];
        if (!state.renderable || !objects[index]) continue;
        const uint32_t key = state.key;
        if (key < lowest || key > maxKey) continue;
        if ((state.channels & channelMask) == 0) continue;
        inOrder = inOrder && key >= last;
        last = key;
        m_Entries.push_back({objects[index], channelIndex, key});
    }
    m_InOrder = inOrder;
}

void CGfxRenderList::Sort() {
    if (m_InOrder) return;
    m_InOrder = true;
    std::sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

bool CGfxRenderList::Prepare(IRenderer* renderer) {
    bool all = true;
    for (const Entry& entry : m_Entries)
        if (!entry.object->PrepareRender(renderer)) all = false;
    return all;
}

bool CGfxRenderList::Draw(IRenderer* renderer) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    const int previous = renderer ? renderer->GetRenderChannel() : 0;
    bool all = true;
    for (const Entry& entry : m_Entries) {
        // Without a facade every channel is enabled, as in a fresh one.
        const uint32_t mask = facade ? facade->GetRenderChannelMask(entry.channelIndex) : 0xFFFFFFFF;
        const uint32_t index = (mask & entry.object->GetRenderChannels()) != 0 ? entry.channelIndex : 0;
        if (renderer) renderer->SetRenderChannel(static_cast<int>(index));
        if (!entry.object->Render(renderer)) all = false;
    }
    if (renderer) renderer->SetRenderChannel(previous);
    return all;
}

}  // namespace zk
