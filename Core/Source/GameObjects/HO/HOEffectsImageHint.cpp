// The image hint ("sonar"): the item's picture in the inventory's hint
// panel, fitted into "Image Hint Panel Size", with the background behind
// the item's label; the inventory's update ends it after "Image Hint Show
// Time".

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Panel.h"

#include <cstdint>
#include <string>

namespace zk {

namespace {

// The size of the item's picture: its image file's as the engine reports
// it, else the item's own.
vec2 HOImageHintSourceSize(CHOItemBase& item) {
    vec2 size{item.GetWidth(), item.GetHeight()};
    const std::string& texture = item.GetTextureName();
    IMorl* core = item.GetCore();
    int32_t width = 0;
    int32_t height = 0;
    if (!texture.empty() && core && core->GetTextureSize(texture, width, height))
        size = vec2{static_cast<float>(width), static_cast<float>(height)};
    return size;
}

// The size inside the box, keeping the aspect ratio: the longer side takes
// the box's side. A picture without area fills the box.
vec2 HOImageHintFit(const vec2& size, const vec2& box) {
    if (size.x > size.y) return vec2{box.x, box.x * size.y / size.x};
    if (size.y > 0.0f) return vec2{box.y * size.x / size.y, box.y};
    return box;
}

}  // namespace

void CHOEffects::ShowImageHint(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    std::shared_ptr<CPanel> panel = inventory->m_ImageHintPanel.lock();
    if (!item) {
        if (panel) panel->SetVisible(false);
        ShowLabelBackground(nullptr, false);
        return;
    }
    if (!panel) return;
    const vec2 fitted = HOImageHintFit(HOImageHintSourceSize(*item), inventory->m_ImageHintPanelSize);
    // A resize may move a centred pivot; the panel stays where it was put.
    const vec2 at = panel->GetPositionAbsolute();
    panel->SetTextureName(item->GetTextureName());
    panel->SetWidth(fitted.x);
    panel->SetHeight(fitted.y);
    panel->SetColor(inventory->m_ImageHintPanelColor);
    panel->SetPositionAbsolute(at);
    panel->SetVisible(true);
    ShowLabelBackground(item->GetLabel(), true);
}

void CHOEffects::StartImageHint(const std::shared_ptr<CHOItemBase>& item) {
    ShowImageHint(item);
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    m_ImageHintTime = item && inventory ? inventory->m_ImageHintShowTime : 0.0f;
}

void CHOEffects::ShowLabelBackground(const std::shared_ptr<CWidget>& label, bool show) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    std::shared_ptr<CPanel> background = inventory ? inventory->m_ImageHintLabelBackground.lock() : nullptr;
    if (!background) return;
    if (label) {
        const float width = label->GetWidth();
        const float height = label->GetHeight();
        const vec2 centre = label->GetPositionAbsolute() - label->GetPivot() + vec2{width * 0.5f, height * 0.5f};
        background->SetWidth(width);
        background->SetHeight(height);
        // Its centre on the label's: the point of its own pivot lies half a
        // size back from there.
        background->SetPositionAbsolute(centre - vec2{width * 0.5f, height * 0.5f} + background->GetPivot());
    }
    background->SetNoInput(true);
    // Without a label there is nothing for it to stand behind.
    background->SetVisible(show && label);
}

}  // namespace zk
