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
    if (released == (texture->m_counted == 0)) return;
    Account(m_frame.textures, texture->GetMemorySize(), released);
    texture->m_counted = released ? 0 : 1;
    m_frame.valid = 1;
    if (!released) TrimTextureStack(0, m_frame.textureStackBudget);
}

void cRendererCommon::AccountVertexBuffer(IVertexBuffer* buffer, bool released) {
    if (!buffer) return;
    Account(m_frame.vertexBuffers, buffer->GetStride() * buffer->GetVertexCount(), released);
    m_frame.valid = 1;
}

void cRendererCommon::AccountIndexBuffer(IIndexBuffer* buffer, bool released) {
    if (!buffer) return;
    Account(m_frame.indexBuffers, buffer->GetIndexWidth() * buffer->GetIndexCount(), released);
    m_frame.valid = 1;
}

void cRendererCommon::UnlinkFromStack(cTexture* texture) {
    if (texture->m_stackOlder)
        texture->m_stackOlder->m_stackNewer = texture->m_stackNewer;
    else
        m_stackOldest = texture->m_stackNewer;
    if (texture->m_stackNewer)
        texture->m_stackNewer->m_stackOlder = texture->m_stackOlder;
    else
        m_stackNewest = texture->m_stackOlder;
    texture->m_stackNewer = texture->m_stackOlder = nullptr;
    texture->m_onStack = false;
    m_frame.textureStackBytes -= texture->GetMemorySize();
    --m_frame.textureStackCount;
}

void cRendererCommon::TrimTextureStack(int32_t extraBytes, int32_t budget) {
    // Stacked textures still count as live.
    const int64_t inUse = int64_t(m_frame.textures.liveBytes) - m_frame.textureStackBytes;
    const int64_t allowed = inUse + extraBytes < budget ? budget - inUse : 0;
    while (m_frame.textureStackBytes > allowed && m_stackOldest) {
        cTexture* oldest = m_stackOldest;
        UnlinkFromStack(oldest);
        const auto entry = m_stackNames.find(oldest->GetName());
        if (entry != m_stackNames.end() && entry->second == oldest) m_stackNames.erase(entry);
        delete oldest;
    }
}

void cRendererCommon::PushToTextureStack(cTexture* texture) {
    if (!texture || texture->m_onStack) return;
    TrimTextureStack(0, m_frame.textureStackBudget);
    texture->m_stackOlder = m_stackNewest;
    texture->m_stackNewer = nullptr;
    if (m_stackNewest)
        m_stackNewest->m_stackNewer = texture;
    else
        m_stackOldest = texture;
    m_stackNewest = texture;
    texture->m_onStack = true;
    m_stackNames[texture->GetName()] = texture;
    m_frame.textureStackBytes += texture->GetMemorySize();
    ++m_frame.textureStackCount;
}

std::shared_ptr<ITexture> cRendererCommon::TakeFromTextureStack(const std::string& name) {
    const auto entry = m_stackNames.find(name);
    if (entry == m_stackNames.end()) return nullptr;
    cTexture* texture = entry->second;
    m_stackNames.erase(entry);
    UnlinkFromStack(texture);
    return OwnTexture(texture);
}

int32_t cRendererCommon::SetTextureStackBudget(int32_t bytes) {
    const int32_t previous = m_frame.textureStackBudget;
    if (previous >= bytes) TrimTextureStack(previous - bytes, previous);
    m_frame.textureStackBudget = bytes;
    return previous;
}

void cRendererCommon::ClearTextureStack() {
    m_stackNames.clear();
    while (m_stackOldest) {
        cTexture* oldest = m_stackOldest;
        UnlinkFromStack(oldest);
        oldest->ReleaseDeviceData();
        delete oldest;
    }
    m_frame.textureStackBytes = 0;
    m_frame.textureStackCount = 0;
}

std::vector<std::string> cRendererCommon::GetTextureStackNames() const {
    std::vector<std::string> names;
    for (const cTexture* node = m_stackOldest; node; node = node->m_stackNewer) names.push_back(node->m_name);
    return names;
}

void cRendererCommon::CloseFrameStatistics() {
    ++m_caps.frameCounter;
    m_lastFrame = m_frame;
    m_frame.valid = 0;
    for (SResourceStatistics* statistics : {&m_frame.textures, &m_frame.vertexBuffers, &m_frame.indexBuffers}) {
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
    for (const std::weak_ptr<IRendererRes>& entry : m_registry) {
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
    for (cTexture* node = m_stackOldest; node; node = node->m_stackNewer) {
        line(node);
        ++count;
        bytes += node->GetMemorySize();
    }
    LogMessage(__FILE__, __LINE__, kFunction, 0, "Total %d MB for %d textures :", int(bytes / 1048576), count);
}

}  // namespace zk
