// Measures of the engine root's fonts.

#include "Tests/Support/Game/RootFonts.h"

#include "Core/Source/Morl.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <memory>

namespace projecttest {

float RootFontTextWidth(const std::string& font, const std::string& text) {
    std::shared_ptr<zk::IGfxFont> face = zk::CMorl::Instance()->GetFont(font);
    float top = 0.0f, bottom = 0.0f;
    return face ? face->MeasureText(text, top, bottom) : 0.0f;
}

float RootFontLineHeight(const std::string& font) {
    std::shared_ptr<zk::IGfxFont> face = zk::CMorl::Instance()->GetFont(font);
    return face ? static_cast<float>(face->GetLineHeight()) : 0.0f;
}

}  // namespace projecttest
