// The engine root's font registry: look-ups by name (ASCII case ignored),
// generated characters per face, and the key text of a face.
#include "Core/Source/Morl.h"

#include "Core/Source/Localization/LocaleSystem.h"

#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace zk {
namespace {

// Printable Latin, Latin-1 and Latin extended: the characters every font
// covers (the font reader uses the same range).
void AddDefaultCharacters(std::unordered_set<uint32_t>& set) {
    for (uint32_t c = 0x20; c <= 0x2AF; ++c)
        if (c < 0x7F || c >= 0xA0) set.insert(c);
}

std::string SixtyFourths(float size) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(std::floor(size * 64.0f + 0.5f)));
    return buffer;
}

}  // namespace

bool FontNameLess::operator()(const std::string& a, const std::string& b) const {
    return CompareNoCase(a.c_str(), b.c_str()) < 0;
}

std::vector<std::string> CMorl::GetFontNames() {
    std::vector<std::string> names;
    for (const auto& entry : m_Fonts) names.push_back(entry.first);
    return names;
}

bool CMorl::GetFontDescription(const std::string& name, SFontDescription& out) {
    auto it = m_Fonts.find(name);
    if (it == m_Fonts.end()) return false;
    out = it->second;
    return true;
}

bool CMorl::RemoveFont(const std::string& name) { return m_Fonts.erase(name) != 0; }

bool CMorl::UpdateFont(const std::string& name, const SFontDescription& description) {
    auto it = m_Fonts.find(name);
    if (it == m_Fonts.end()) return false;
    std::unordered_set<uint32_t> characters = std::move(it->second.characters);
    it->second = description;
    it->second.characters = std::move(characters);
    const SFontDescription& stored = it->second;
    m_FontCharacters[SFontFaceKey{stored.source, stored.genSize, stored.outlineSize}].insert(stored.characters.begin(),
                                                                                             stored.characters.end());
    return true;
}

bool CMorl::AddFont(const std::string& name, const SFontDescription& description) {
    if (m_Fonts.count(name)) return false;
    std::string stored = name;
    ToLowerInPlace(stored);
    auto placed = m_Fonts.emplace(stored, description).first;
    RebuildCharacterSet();
    placed->second.characters = m_CharacterSet;
    return true;
}

void CMorl::RebuildCharacterSet() {
    m_CharacterSet.clear();
    if (std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem()) locale->GetUsedCharacters(m_CharacterSet);
    // One range for fonts read from scripts and fonts added by tools, so
    // neither loses the Latin-extended glyphs.
    AddDefaultCharacters(m_CharacterSet);
}

void CMorl::SetFontCharacters(const SFontFaceKey& face, const std::unordered_set<uint32_t>& characters) {
    m_FontCharacters[face] = characters;
}

bool CMorl::GetFontCharacters(const std::string& source, float genSize, float outlineSize,
                              std::unordered_set<uint32_t>& out) {
    auto it = m_FontCharacters.find(SFontFaceKey{source, genSize, outlineSize});
    if (it == m_FontCharacters.end()) return false;
    out.insert(it->second.begin(), it->second.end());
    return true;
}

std::string CMorl::MakeFontKey(const SFontDescription& description) {
    std::string key = description.source;
    for (char& c : key) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == '.') c = '_';
    }
    key += "_" + SixtyFourths(description.genSize);
    if (description.outlineSize != 0.0f) key += "_O" + SixtyFourths(description.outlineSize);
    return key;
}

}  // namespace zk
