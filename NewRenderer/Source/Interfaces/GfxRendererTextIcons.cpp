// The project's text icons, kept by the facade and shown as characters by
// every font.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"

namespace zk {

bool CGfxRenderer::SetTextIcons(const std::vector<SFontIconInfo>& icons) {
    {
        std::lock_guard<std::mutex> lock(m_textIconMutex);
        m_textIcons = icons;
        CFontInfo::SetTextIconsOfAll(m_textIcons, [this](const std::string& name) { return GetImage(name); });
    }
    // The icon pages are new textures of every font.
    if (!m_fontManager) return false;
    m_fontManager->SyncAllTextures();
    return true;
}

std::vector<SFontIconInfo> CGfxRenderer::GetTextIcons() const {
    std::lock_guard<std::mutex> lock(m_textIconMutex);
    return m_textIcons;
}

}  // namespace zk
