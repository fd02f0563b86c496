// The widget's own state images (buttons, check boxes).
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

bool CWidget::UpdateStateImage(std::shared_ptr<IGfxImage2D>& image, const std::string& textureName, uint32_t alphaMode,
                               const color& tint) {
    if (textureName.empty()) {
        if (image) RemoveImage2D(image);
        image.reset();
        return false;
    }
    if (image) {
        image->SetTextureName(textureName);
        return false;
    }
    image = AddImage2D();
    if (!image) return false;
    image->SetTextureName(textureName);
    image->SetAlphaMode(static_cast<int>(alphaMode));
    image->SetColor(tint);
    image->SetSize(GetWidth(), GetHeight());
    image->SetOrder(static_cast<uint32_t>(GetRenderOrder()));
    return true;
}

}  // namespace zk
