#pragma once
// The engine root's font registry: names in the registry's order (compared
// without regard to ASCII case), copies of descriptions, removal, the
// generated characters of a face, the key text of a face, and the
// renderer's font of a name.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace zk {

class IGfxFont;
struct SFontDescription;

class IRootFonts {
public:
    virtual ~IRootFonts() = default;
    virtual std::vector<std::string> GetFontNames() = 0;
    virtual bool GetFontDescription(const std::string& name, SFontDescription& out) = 0;
    virtual bool RemoveFont(const std::string& name) = 0;
    virtual bool UpdateFont(const std::string& name, const SFontDescription& description) = 0;
    virtual bool AddFont(const std::string& name, const SFontDescription& description) = 0;
    virtual bool GetFontCharacters(const std::string& source, float genSize, float outlineSize,
                                   std::unordered_set<uint32_t>& out) = 0;
    virtual std::string MakeFontKey(const SFontDescription& description) = 0;
    // Empty without renderer.
    virtual std::shared_ptr<IGfxFont> GetFont(const std::string& name) = 0;
};

}  // namespace zk
