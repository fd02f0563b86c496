#pragma once
// The project's text icons, kept for the fonts made later and handed to
// every font's data at once. Font data is made on the loader thread, so the
// list is guarded.

#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"

#include <mutex>
#include <vector>

namespace zk {

class CGfxFontManager;

class CGfxTextIcons {
public:
    // Stored and set on every font's data; the fonts' textures are synced
    // when there is a font manager (false without one).
    bool Set(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images,
             const std::shared_ptr<CGfxFontManager>& fonts);
    std::vector<SFontIconInfo> Get() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<SFontIconInfo> m_Icons;
};

}  // namespace zk
