// The engine root's font role, delegated to its font registry.
#include "Core/Source/Morl.h"

#include "Core/Source/Localization/LocaleSystem.h"

namespace zk {

std::vector<std::string> CMorl::GetFontNames() { return m_FontRegistry.GetFontNames(); }

bool CMorl::GetFontDescription(const std::string& name, SFontDescription& out) {
    return m_FontRegistry.GetFontDescription(name, out);
}

bool CMorl::RemoveFont(const std::string& name) { return m_FontRegistry.RemoveFont(name); }

bool CMorl::UpdateFont(const std::string& name, const SFontDescription& description) {
    return m_FontRegistry.UpdateFont(name, description);
}

bool CMorl::AddFont(const std::string& name, const SFontDescription& description) {
    return m_FontRegistry.AddFont(name, description, GetLocaleSystem().get());
}

void CMorl::RebuildCharacterSet() { m_FontRegistry.RebuildCharacterSet(GetLocaleSystem().get()); }

void CMorl::SetFontCharacters(const SFontFaceKey& face, const std::unordered_set<uint32_t>& characters) {
    m_FontRegistry.SetFontCharacters(face, characters);
}

bool CMorl::GetFontCharacters(const std::string& source, float genSize, float outlineSize,
                              std::unordered_set<uint32_t>& out) {
    return m_FontRegistry.GetFontCharacters(SFontFaceKey{source, genSize, outlineSize}, out);
}

std::string CMorl::MakeFontKey(const SFontDescription& description) { return CFontRegistry::MakeFontKey(description); }

}  // namespace zk
