#pragma once
// Texture atlases of the skeletal layer: the text format of the skeleton
// exporter (pages separated by blank lines, each followed by its regions),
// read into pages and regions with their texture coordinates.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::skel {

// Reads a whole file for the layer: the host supplies it (the engine reads
// through its file system, so files may lie in packages).
using TFileReader = std::function<std::optional<std::vector<uint8_t>>(std::string_view path)>;

// One image of an atlas. The name is kept as written: the renderer finds the
// image by it.
struct SAtlasPage {
    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_Format;
    std::string m_Filter;
    std::string m_Repeat;
};

// One packed picture inside a page. Width and height are the packed size as
// the picture stands (before any rotation in the page); the original size
// and offset describe the transparent borders stripped when packing. When
// rotated, the picture lies turned 90 degrees clockwise in the page.
struct SAtlasRegion {
    std::string m_Name;
    const SAtlasPage* m_Page = nullptr;
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_Height = 0;
    float m_U = 0.0f;
    float m_V = 0.0f;
    float m_U2 = 0.0f;
    float m_V2 = 0.0f;
    bool m_Rotate = false;
    int m_OffsetX = 0;
    int m_OffsetY = 0;
    int m_OriginalWidth = 0;
    int m_OriginalHeight = 0;
    int m_Index = -1;
};

class CAtlas {
public:
    // Reads the atlas file through the reader; on failure answers nothing and
    // sets the error text (with the line number for a malformed file).
    static std::unique_ptr<CAtlas> Load(std::string_view path, const TFileReader& read, std::string& error,
                                        void* owner = nullptr);
    // Parses atlas text; on failure answers nothing and sets the error text.
    static std::unique_ptr<CAtlas> Parse(std::string_view text, std::string& error);

    const SAtlasRegion* FindRegion(std::string_view name) const;
    const std::vector<std::unique_ptr<SAtlasPage>>& Pages() const { return m_Pages; }
    const std::vector<std::unique_ptr<SAtlasRegion>>& Regions() const { return m_Regions; }
    // The object that made the atlas (the engine's skeleton handle).
    void* Owner() const { return m_Owner; }

private:
    friend class CAtlasParser;
    std::vector<std::unique_ptr<SAtlasPage>> m_Pages;
    std::vector<std::unique_ptr<SAtlasRegion>> m_Regions;
    void* m_Owner = nullptr;
};

}  // namespace zk::skel
