#include "NewRenderer/Source/Interfaces/Facade/GfxTextIcons.h"

#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"

namespace zk {

bool CGfxTextIcons::Set(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images,
                        const std::shared_ptr<CGfxFontManager>& fonts) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Icons = icons;
        CFontInfo::SetTextIconsOfAll(m_Icons, images);
    }
    // The icon pages are new textures of every font.
    if (!fonts) return false;
    fonts->SyncAllTextures();
    return true;
}

std::vector<SFontIconInfo> CGfxTextIcons::Get() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Icons;
}

}  // namespace zk
