#pragma once
// The engine root's font registry: font descriptions by name (ASCII case
// ignored), the characters generated for every face, and the default
// character set new fonts get. The root delegates its font role to it.

#include "Core/Source/FontDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace zk {

class ILocaleSystem;

// One generated face: the face file, the generation size and the outline.
struct SFontFaceKey {
    std::string source;
    float genSize = 0.0f;
    float outlineSize = 0.0f;
    friend bool operator<(const SFontFaceKey& a, const SFontFaceKey& b) {
        if (a.source != b.source) return a.source < b.source;
        if (a.genSize != b.genSize) return a.genSize < b.genSize;
        return a.outlineSize < b.outlineSize;
    }
};

struct FontNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class CFontRegistry {
public:
    std::vector<std::string> GetFontNames() const;
    bool GetFontDescription(const std::string& name, SFontDescription& out) const;
    bool HasFont(const std::string& name) const { return m_Fonts.count(name) != 0; }
    bool RemoveFont(const std::string& name) { return m_Fonts.erase(name) != 0; }
    // Keeps the font's characters; the face gains them.
    bool UpdateFont(const std::string& name, const SFontDescription& description);
    // Stored under the lower-case name with the default character set
    // rebuilt from the locale's texts; false when the name is taken.
    bool AddFont(const std::string& name, const SFontDescription& description, ILocaleSystem* locale);
    // A new or replaced font from a script, with the default character set
    // (built once when empty).
    SFontDescription& DefineFont(const std::string& name, ILocaleSystem* locale);
    void ClearFonts() { m_Fonts.clear(); }
    // Every font's characters join those of its face.
    void CollectFaceCharacters();

    void SetFontCharacters(const SFontFaceKey& face, const std::unordered_set<uint32_t>& characters);
    bool GetFontCharacters(const SFontFaceKey& face, std::unordered_set<uint32_t>& out) const;
    const std::unordered_set<uint32_t>& GetCharacterSet() const { return m_CharacterSet; }
    // The default character set anew: the locale's code points and the
    // printable Latin ranges.
    void RebuildCharacterSet(ILocaleSystem* locale);

    static std::string MakeFontKey(const SFontDescription& description);

private:
    std::map<std::string, SFontDescription, FontNameLess> m_Fonts;
    std::map<SFontFaceKey, std::unordered_set<uint32_t>> m_FontCharacters;
    std::unordered_set<uint32_t> m_CharacterSet;
};

}  // namespace zk
