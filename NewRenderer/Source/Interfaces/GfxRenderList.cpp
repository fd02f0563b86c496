#include "NewRenderer/Source/Interfaces/GfxRenderList.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>

namespace zk {

void CGfxRenderList::Append(const std::vector<CGfxObject*>& objects, uint32_t minKey, uint32_t maxKey,
                            uint16_t channelMask, uint32_t channelIndex) {
    const uint32_t lowest = std::max(minKey, m_MinKey);
    m_Entries.reserve(m_Entries.size() + objects.size());
    uint32_t last = m_Entries.empty() ? 0 : m_Entries.back().key;
    bool inOrder = m_InOrder;
    for (CGfxObject* object : objects) {
        if (!object->IsRenderable()) continue;
        const uint32_t key = object->GetOrderKey();
        if (key < lowest || key > maxKey) continue;
        if ((object->GetRenderChannels() & channelMask) == 0) continue;
        inOrder = inOrder && key >= last;
        last = key;
        m_Entries.push_back({object, channelIndex, key});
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
