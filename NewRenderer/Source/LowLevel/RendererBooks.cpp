// The books of cRendererCommon: resource statistics, the texture stack (a
// memory-bounded cache of released file textures), frame statistics and the
// texture report.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

void Account(SResourceStatistics& statistics, int32_t bytes, bool released) {
    if (released) {
        --statistics.liveCount;
        statistics.liveBytes -= bytes;
    } else {
        ++statistics.liveCount;
        statistics.liveBytes += bytes;
    }
}

}  // namespace

void cRendererCommon::AccountTexture(cTexture* texture, bool released) {
    if (!texture) return;
    // Counted exactly once between creation and release of the device data.
    if (released == (texture->m_Counted == 0)) return;
    Account(m_Frame.textures, texture->GetMemorySize(), released);
    texture->m_Counted = released ? 0 : 1;
    m_Frame.valid = 1;
    if (!released) TrimTextureStack(0, m_Frame.textureStackBudget);
}

void cRendererCommon::AccountVertexBuffer(IVertexBuffer* buffer, bool released) {
    if (!buffer) return;
    Account(m_Frame.vertexBuffers, buffer->GetStride() * buffer->GetVertexCount(), released);
    m_Frame.valid = 1;
}

void cRendererCommon::AccountIndexBuffer(IIndexBuffer* buffer, bool released) {
    if (!buffer) return;
    Account(m_Frame.indexBuffers, buffer->GetIndexWidth() * buffer->GetIndexCount(), released);
    m_Frame.valid = 1;
}

void cRendererCommon::UnlinkFromStack(cTexture* texture) {
    if (texture->m_StackOlder)
        texture->m_StackOlder->m_StackNewer = texture->m_StackNewer;
    else
        m_StackOldest = texture->m_StackNewer;
    if (texture->m_StackNewer)
        texture->m_StackNewer->m_StackOlder = texture->m_StackOlder;
    else
        m_StackNewest = texture->m_StackOlder;
    texture->m_StackNewer = texture->m_StackOlder = nullptr;
    texture->m_OnStack = false;
    m_Frame.textureStackBytes -= texture->GetMemorySize();
    --m_Frame.textureStackCount;
}

void cRendererCommon::TrimTextureStack(int32_t extraBytes, int32_t budget) {
    // Stacked textures still count as live.
    const int64_t inUse = int64_t(m_Frame.textures.liveBytes) - m_Frame.textureStackBytes;
    const int64_t allowed = inUse + extraBytes < budget ? budget - inUse : 0;
    while (m_Frame.textureStackBytes > allowed && m_StackOldest) {
        cTexture* oldest = m_StackOldest;
        UnlinkFromStack(oldest);
        const auto entry = m_StackNames.find(oldest->GetName());
        if (entry != m_StackNames.end() && entry->second == oldest) m_StackNames.erase(entry);
        delete oldest;
    }
}

void cRendererCommon::PushToTextureStack(cTexture* texture) {
    if (!texture || texture->m_OnStack) return;
    TrimTextureStack(0, m_Frame.textureStackBudget);
    texture->m_StackOlder = m_StackNewest;
    texture->m_StackNewer = nullptr;
    if (m_StackNewest)
        m_StackNewest->m_StackNewer = texture;
    else
        m_StackOldest = texture;
    m_StackNewest = texture;
    texture->m_OnStack = true;
    m_StackNames[texture->GetName()] = texture;
    m_Frame.textureStackBytes += texture->GetMemorySize();
    ++m_Frame.textureStackCount;
}

std::shared_ptr<ITexture> cRendererCommon::TakeFromTextureStack(const std::string& name) {
    const auto entry = m_StackNames.find(name);
    if (entry == m_StackNames.end()) return nullptr;
    cTexture* texture = entry->second;
    m_StackNames.erase(entry);
    UnlinkFromStack(texture);
    return OwnTexture(texture);
}

int32_t cRendererCommon::SetTextureStackBudget(int32_t bytes) {
    const int32_t previous = m_Frame.textureStackBudget;
    if (previous >= bytes) TrimTextureStack(previous - bytes, previous);
    m_Frame.textureStackBudget = bytes;
    return previous;
}

void cRendererCommon::ClearTextureStack() {
    m_StackNames.clear();
    while (m_StackOldest) {
        cTexture* oldest = m_StackOldest;
        UnlinkFromStack(oldest);
        oldest->ReleaseDeviceData();
        delete oldest;
    }
    m_Frame.textureStackBytes = 0;
    m_Frame.textureStackCount = 0;
}

std::vector<std::string> cRendererCommon::GetTextureStackNames() const {
    std::vector<std::string> names;
    for (const cTexture* node = m_StackOldest; node; node = node->m_StackNewer) names.push_back(node->m_Name);
    return names;
}

void cRendererCommon::CloseFrameStatistics() {
    ++m_Caps.frameCounter;
    m_LastFrame = m_Frame;
    m_Frame.valid = 0;
    for (SResourceStatistics* statistics : {&m_Frame.textures, &m_Frame.vertexBuffers, &m_Frame.indexBuffers}) {
        statistics->createdThisFrame = 0;
        statistics->releasedThisFrame = 0;
    }
}

void cRendererCommon::LogTextures() {
    static const char* const kFunction = "cRendererCommon::LogTextures";
    auto line = [](ITexture* texture) {
        LogMessage(__FILE__, __LINE__, kFunction, 0, "   Name : '%s' , Size : %dx%d , Mem = %d KB",
                   texture->GetName().c_str(), int(texture->GetWidth()), int(texture->GetHeight()),
                   int(texture->GetMemorySize() / 1024));
    };
    // Copies keep the registry steady while the lines are written.
    std::vector<std::shared_ptr<ITexture>> live;
    Lock();
    for (const std::weak_ptr<IRendererRes>& entry : m_Registry) {
        std::shared_ptr<IRendererRes> resource = entry.lock();
        if (resource && resource->GetType() == kResTexture)
            if (auto texture = std::dynamic_pointer_cast<ITexture>(resource)) live.push_back(texture);
    }
    Unlock();

    int64_t bytes = 0;
    int count = 0;
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Loaded textures :");
    for (bool reusable : {true, false}) {
        if (!reusable) LogMessage(__FILE__, __LINE__, kFunction, 0, "   loaded dynamic textures :");
        for (const std::shared_ptr<ITexture>& texture : live) {
            if (texture->IsReusable() != reusable) continue;
            line(texture.get());
            ++count;
            bytes += texture->GetMemorySize();
        }
    }
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Total %d MB for %d textures :", int(bytes / 1048576), count);

    bytes = 0;
    count = 0;
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Textures on stack :");
    for (cTexture* node = m_StackOldest; node; node = node->m_StackNewer) {
        line(node);
        ++count;
        bytes += node->GetMemorySize();
    }
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Total %d MB for %d textures :", int(bytes / 1048576), count);
}

}  // namespace zk
