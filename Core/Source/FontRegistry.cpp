#include "Core/Source/FontRegistry.h"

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

SFontFaceKey FaceOf(const SFontDescription& font) { return SFontFaceKey{font.source, font.genSize, font.outlineSize}; }

}  // namespace

bool FontNameLess::operator()(const std::string& a, const std::string& b) const {
    return CompareNoCase(a.c_str(), b.c_str()) < 0;
}

std::vector<std::string> CFontRegistry::GetFontNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_Fonts) names.push_back(entry.first);
    return names;
}

bool CFontRegistry::GetFontDescription(const std::string& name, SFontDescription& out) const {
    auto it = m_Fonts.find(name);
    if (it == m_Fonts.end()) return false;
    out = it->second;
    return true;
}

bool CFontRegistry::UpdateFont(const std::string& name, const SFontDescription& description) {
    auto it = m_Fonts.find(name);
    if (it == m_Fonts.end()) return false;
    std::unordered_set<uint32_t> characters = std::move(it->second.characters);
    it->second = description;
    it->second.characters = std::move(characters);
    const SFontDescription& stored = it->second;
    m_FontCharacters[FaceOf(stored)].insert(stored.characters.begin(), stored.characters.end());
    return true;
}

bool CFontRegistry::AddFont(const std::string& name, const SFontDescription& description, ILocaleSystem* locale) {
    if (m_Fonts.count(name)) return false;
    std::string stored = name;
    ToLowerInPlace(stored);
    auto placed = m_Fonts.emplace(stored, description).first;
    RebuildCharacterSet(locale);
    placed->second.characters = m_CharacterSet;
    return true;
}

SFontDescription& CFontRegistry::DefineFont(const std::string& name, ILocaleSystem* locale) {
    m_Fonts.erase(name);
    SFontDescription& font = m_Fonts[name];
    if (m_CharacterSet.empty()) RebuildCharacterSet(locale);
    font.characters = m_CharacterSet;
    return font;
}

void CFontRegistry::CollectFaceCharacters() {
    for (const auto& [name, font] : m_Fonts)
        m_FontCharacters[FaceOf(font)].insert(font.characters.begin(), font.characters.end());
}

void CFontRegistry::SetFontCharacters(const SFontFaceKey& face, const std::unordered_set<uint32_t>& characters) {
    m_FontCharacters[face] = characters;
}

bool CFontRegistry::GetFontCharacters(const SFontFaceKey& face, std::unordered_set<uint32_t>& out) const {
    auto it = m_FontCharacters.find(face);
    if (it == m_FontCharacters.end()) return false;
    out.insert(it->second.begin(), it->second.end());
    return true;
}

void CFontRegistry::RebuildCharacterSet(ILocaleSystem* locale) {
    m_CharacterSet.clear();
    if (locale) locale->GetUsedCharacters(m_CharacterSet);
    // One range for fonts read from scripts and fonts added by tools, so
    // neither loses the Latin-extended glyphs.
    AddDefaultCharacters(m_CharacterSet);
}

std::string CFontRegistry::MakeFontKey(const SFontDescription& description) {
    std::string key = description.source;
    for (char& c : key) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == '.') c = '_';
    }
    // Appended piece by piece: a literal joined to a temporary first trips
    // g++ 12's overlap check inside the string library.
    key += '_';
    key += SixtyFourths(description.genSize);
    if (description.outlineSize != 0.0f) {
        key += "_O";
        key += SixtyFourths(description.outlineSize);
    }
    return key;
}

}  // namespace zk
