// The project's text icons, kept by the facade and shown as characters by
// every font.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"

namespace zk {

bool CGfxRenderer::SetTextIcons(const std::vector<SFontIconInfo>& icons) {
    {
        std::lock_guard<std::mutex> lock(m_TextIconMutex);
        m_TextIcons = icons;
        CFontInfo::SetTextIconsOfAll(m_TextIcons, [this](const std::string& name) { return GetImage(name); });
    }
    // The icon pages are new textures of every font.
    if (!m_FontManager) return false;
    m_FontManager->SyncAllTextures();
    return true;
}

std::vector<SFontIconInfo> CGfxRenderer::GetTextIcons() const {
    std::lock_guard<std::mutex> lock(m_TextIconMutex);
    return m_TextIcons;
}

}  // namespace zk
