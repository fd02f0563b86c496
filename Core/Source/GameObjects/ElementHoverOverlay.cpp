// The elements' hover overlay: made, faded and tinted.

#include "Core/Source/GameObjects/ElementHoverOverlay.h"

#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <algorithm>
#include <string>

namespace zk {

void SHoverOverlay::Show(CHierarchyObject2D& owner, const std::string& texture, const SObjectHighlightRecord& record) {
    if (!record.Enabled || texture.empty()) return;
    if (!image) {
        image = owner.AddImage2D();
        if (!image) return;  // no renderer
        image->SetAlphaMode(kAlphaAdditive);
        image->SetTextureName(texture);
        image->SetSize(owner.GetWidth(), owner.GetHeight());
        image->SetColor(color{0.0f, 0.0f, 0.0f, 1.0f});
        image->SetVisible(true);
    }
    fade = kHighlightFadeIn;
}

void SHoverOverlay::Hide() {
    if (image) fade = kHighlightFadeOut;
}

void SHoverOverlay::Step(const SObjectHighlightRecord& record, float timeStep, const color& absolute) {
    if (fade == kHighlightFadeIn) {
        level += timeStep / std::max(record.FadeInTime, 0.0001f);
        if (level >= 1.0f) {
            level = 1.0f;
            fade = kHighlightIdle;
        }
    } else if (fade == kHighlightFadeOut) {
        level -= timeStep / std::max(record.FadeOutTime, 0.0001f);
        if (level <= 0.0f) {
            level = 0.0f;
            fade = kHighlightIdle;
        }
    }
    Tint(record, absolute);
}

void SHoverOverlay::Tint(const SObjectHighlightRecord& record, const color& absolute) {
    if (!image) return;
    color tint = absolute;
    tint.a *= level * record.Intensity;
    image->SetColor(tint);
}

void SHoverOverlay::Resize(float width, float height) {
    if (image) image->SetSize(width, height);
}

}  // namespace zk
