#include "Core/Source/Widgets/RuntimeFontLabel.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <cstdint>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CRuntimeFontLabel, CBaseLabel, 0)

bool CRuntimeFontLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRuntimeFontLabel;
    FieldTable<C> fields(type);
    // "Translate text" is not offered: it keeps the constructor's value.
    fields.Field(kCaptionField.c_str(), &C::m_Caption, kFieldFlag1 | kFieldDisplayedText);
    return true;
}

void CRuntimeFontLabel::EnsureGlyphs(const std::string& text) {
    const std::shared_ptr<IGfxFont> font = FindFont();
    if (!font || font->HasCharacters(text)) return;
    std::vector<uint32_t> request;
    font->CollectMissingCharacters(text, request);
    font->CreateMissingCharacters(request);
}

std::string CRuntimeFontLabel::TranslateForGlyphs(const std::string& key) {
    std::string text;
    if (!TranslateKey(key.c_str(), text)) return key;
    return text;
}

bool CRuntimeFontLabel::AreHierarchyResourcesLoaded() const {
    const CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->AreResourcesLoaded();
}

void CRuntimeFontLabel::OnLoadResources() {
    EnsureGlyphs(IsTranslateText() ? TranslateForGlyphs(m_Caption) : m_Caption);
    CBaseLabel::OnLoadResources();
}

void CRuntimeFontLabel::SetCaption(const std::string& caption) {
    CBaseLabel::SetCaption(caption);
    if (AreHierarchyResourcesLoaded()) EnsureGlyphs(TranslateForGlyphs(m_Caption));
}

void CRuntimeFontLabel::SetTranslatedCaption(const std::string& caption) {
    CBaseLabel::SetTranslatedCaption(caption);
    if (AreHierarchyResourcesLoaded()) EnsureGlyphs(m_Caption);
}

}  // namespace zk
