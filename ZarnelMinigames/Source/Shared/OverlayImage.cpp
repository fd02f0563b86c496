// The overlay image helper: one extra image drawable per slot, owned by the
// object's graphics like the panel's own image.

#include "ZarnelMinigames/Source/Shared/OverlayImage.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cstdint>

namespace zk {

void SetOverlayImage(CHierarchyObject2D& object, std::shared_ptr<IGfxImage2D>& slot, const std::string& textureName) {
    if (textureName.empty()) {
        if (slot) object.RemoveImage2D(slot);
        slot.reset();
        return;
    }
    if (!slot) slot = object.AddImage2D();
    if (!slot) return;
    slot->SetTextureName(textureName);
    // The object's colour times what its parents pass down, as the
    // object's own drawables are tinted.
    slot->SetColor(object.GetColorAbsolute());
    slot->SetSize(object.GetWidth(), object.GetHeight());
    slot->SetOrder(static_cast<uint32_t>(object.GetRenderOrder() + 1));
    slot->SetVisible(object.IsVisible());
}

}  // namespace zk
