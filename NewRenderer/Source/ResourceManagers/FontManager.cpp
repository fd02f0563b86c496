// Fonts made by name from the engine root's definitions; one instance per
// font key, shared by every font of that key.

#include "NewRenderer/Source/ResourceManagers/FontManager.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

namespace zk {

CGfxFontManager::~CGfxFontManager() = default;

std::shared_ptr<CGfxFont> CGfxFontManager::Create(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IGfxFontSource* fonts = facade ? facade->GetFontSource() : nullptr;
    SGfxFontDescription description;
    if (!fonts || !fonts->GetFontDescription(name, description)) return nullptr;
    const std::string key = fonts->MakeFontKey(description);
    auto found = m_Instances.find(key);
    if (found == m_Instances.end()) {
        std::vector<uint32_t> charset;
        fonts->AddFontCharacters(description, charset);
        auto instance = std::make_shared<CGfxFontInstance>();
        if (!instance->Load(description, charset))
            RendererLog(3, __FILE__, __LINE__, "CGfxFontManager::Create", "Failed to load data for font %s (%s).",
                        name.c_str(), key.c_str());
        instance->SetUseCount(instance->GetUseCount() + 1);
        found = m_Instances.emplace(key, instance).first;
    }
    if (!found->second->GetFontInfo()) return nullptr;
    auto font = std::make_shared<CGfxFont>(name, found->second, description);
    font->SetSelf(font);
    return font;
}

void CGfxFontManager::ReleaseInstance(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto found = m_Instances.find(key);
    if (found == m_Instances.end() || found->second->GetUseCount() <= 0) return;
    found->second->SetUseCount(found->second->GetUseCount() - 1);
    if (found->second->GetUseCount() == 0) m_Instances.erase(found);
}

void CGfxFontManager::SyncAllTextures() {
    if (Thread::GetCurrentThreadId() != GetMainThreadId()) {
        // The facade owns the manager; a manager gone by then has nothing
        // to follow.
        PostToMainThread([] {
            CGfxRenderer* facade = CGfxRenderer::GetInstance();
            if (std::shared_ptr<CGfxFontManager> manager = facade ? facade->GetFontManager() : nullptr)
                manager->SyncAllTextures();
        });
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    for (auto& [key, instance] : m_Instances) instance->SyncTextures();
}

std::shared_ptr<CGfxFontInstance> CGfxFontManager::FindInstance(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto found = m_Instances.find(key);
    return found == m_Instances.end() ? nullptr : found->second;
}

size_t CGfxFontManager::GetInstanceCount() {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return m_Instances.size();
}

}  // namespace zk
