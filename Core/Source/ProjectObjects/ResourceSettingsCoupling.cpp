// Editor couplings of resource settings: a downscaled texture is never
// sharpened, and a video kept in its source format keeps its scales at 1.

#include "Core/Source/ProjectObjects/ProjectResources.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"

namespace zk {

float CProject_TextureResource::DownscaleFactorOf(int32_t choice) {
    switch (choice) {
        case 0:
            return 1.0f;
        case 1:
            return 2.0f;
        case 2:
            return 4.0f;
        case 3:
            return 8.0f;
        case 4:
            return 0.5f;
        case 5:
            return 0.25f;
        case 6:
            return 0.125f;
        default:
            return 1.0f;
    }
}

void CProject_TextureResource::ApplySharpenRule() {
    if (GetAtlasDownscaleFactor() <= 1.0f || !m_SharpenIfScaled) return;
    // Through the property, so that the editor shows the change.
    if (std::shared_ptr<IProperty> property = FindProperty("Sharpen if scaled", "")) property->SetBool(false);
    m_SharpenIfScaled = false;
}

void CProject_TextureResource::OnLoad() {
    CProject_Resource::OnLoad();
    ApplySharpenRule();
}

void CProject_TextureResource::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CProject_Resource::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Atlas downscale factor" || name == "Sharpen if scaled") ApplySharpenRule();
}

void CProject_VideoResource::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CProject_Resource::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    auto set = [this](const char* fieldName, auto apply) {
        if (std::shared_ptr<IProperty> property = FindProperty(fieldName, "")) apply(*property);
    };
    if (name == "Force source format") {
        if (!m_ForceSourceFormat) return;
        if (m_SizeScale != 1.0f) set("Size scale", [](IProperty& p) { p.SetFloat(1.0f); });
        if (m_BitrateScale != 1.0f) set("Bitrate scale", [](IProperty& p) { p.SetFloat(1.0f); });
        m_SizeScale = m_BitrateScale = 1.0f;
    } else if (name == "Size scale" || name == "Bitrate scale") {
        const float scale = name == "Size scale" ? m_SizeScale : m_BitrateScale;
        if (scale != 1.0f && m_ForceSourceFormat) {
            set("Force source format", [](IProperty& p) { p.SetBool(false); });
            m_ForceSourceFormat = false;
        }
    }
}

}  // namespace zk
