#pragma once
// The device-facing half of a font, shared by every font with one font key:
// the font data (baked or generated from the TrueType file), the characters
// ever requested, and the page textures, which exist while a capture is held.

#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zk {

class IGfxImage;
class IRenderer;
struct SGfxFontDescription;
class ITexture;

// What an instance is made from: the font key the engine root made for the
// font's description, and the description's generation values.
struct SFontInstanceDescription {
    std::string key;
    std::string source;
    float size = 12.0f;
    float genSize = 12.0f;
    float outlineSize = 0.0f;
    float gamma = 1.0f;
    bool mono = false;
};

class CGfxFontInstance final : public std::enable_shared_from_this<CGfxFontInstance> {
public:
    CGfxFontInstance() = default;
    ~CGfxFontInstance();
    CGfxFontInstance(const CGfxFontInstance&) = delete;
    CGfxFontInstance& operator=(const CGfxFontInstance&) = delete;

    // Once: the baked file first (not with the debug flag 0x8000), else the
    // TrueType file for the charset.
    bool Load(const SFontInstanceDescription& description, const std::vector<uint32_t>& charset);
    // The same for a font definition: the engine root makes the key.
    bool Load(const SGfxFontDescription& description, const std::vector<uint32_t>& charset);
    bool LoadBakedFontData(const std::string& key);
    bool GenerateTextureAtlases();
    // False also when the textures of a captured instance were rebuilt: the
    // caller learns of the rebuild through the raised version.
    bool AddCharacters(const std::vector<uint32_t>& charset);
    // The current capture, or a new one with fresh textures; empty on failure.
    std::shared_ptr<CGfxFontInstance> Capture();
    bool CreateFontTexture(IRenderer* renderer);
    // The textures follow the pages again; on the main thread only.
    void SyncTextures();
    // SyncTextures now on the main thread, else posted there; harmless when
    // the instance is gone by then.
    void RequestTextureSync();
    void SetupMissingGlyph();
    void ReleaseTextures();
    void IncrementVersion();

    const SGlyphMetric* FindGlyph(uint32_t codePoint) const;
    bool HasGlyph(uint32_t codePoint) const;
    uint32_t GetGlyphFlags(const SGlyphMetric* glyph) const;
    int GetAscender() const;
    int GetDescender() const;
    int GetLineHeight() const;
    int GetMaxTop() const;
    int GetMinBottom() const;
    // index == texture count: the missing-glyph box.
    std::shared_ptr<ITexture> GetTexture(int16_t index) const;
    size_t GetTextureCount() const;
    std::vector<uint32_t> GetRequestedCharacters() const;
    int32_t GetVersion() const { return m_Version; }
    const std::string& GetKey() const { return m_Key; }
    std::shared_ptr<CFontInfo> GetFontInfo() const { return m_FontInfo; }
    // Kept by the font manager: fonts with this key that hold the instance.
    int32_t GetUseCount() const { return m_UseCount; }
    void SetUseCount(int32_t count) { m_UseCount = count; }

private:
    // The facade's text icons, as characters of this font.
    void ApplyTextIcons();
    void ApplyTextIcons(const std::vector<SFontIconInfo>& icons);
    std::shared_ptr<ITexture> FindPageTexture(IRenderer* renderer, const std::string& name,
                                              std::vector<std::shared_ptr<IGfxImage>>& images);

    std::string m_Key;
    std::shared_ptr<CFontInfo> m_FontInfo;
    std::vector<std::shared_ptr<ITexture>> m_Textures;
    // Captured images whose textures serve as pages (text icons).
    std::vector<std::shared_ptr<IGfxImage>> m_Images;
    std::shared_ptr<ITexture> m_BoxTexture;
    SGlyphMetric m_MissingGlyph;
    std::weak_ptr<CGfxFontInstance> m_Capture;
    std::set<uint32_t> m_Requested;
    int32_t m_Version = 0;
    int32_t m_UseCount = 0;
    // Font data and textures change on the loader thread and the main thread.
    mutable std::recursive_mutex m_Mutex;
};

}  // namespace zk
