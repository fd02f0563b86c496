// Reading the exporter's text atlases: pages with their size, regions with
// their place, size, rotation and stripped borders, and their texture
// coordinates.

#include "Core/Source/Libraries/spine/SkelAtlas.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <charconv>

namespace zk::skel {

namespace {

std::string_view TrimAtlasText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Comma-separated integers; false unless exactly count of them parse whole.
bool ParseAtlasInts(std::string_view text, int* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == count)) return false;
        const std::string_view item = TrimAtlasText(text.substr(0, comma));
        if (item.empty()) return false;
        const auto [end, code] = std::from_chars(item.data(), item.data() + item.size(), out[i]);
        if (code != std::errc() || end != item.data() + item.size()) return false;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return true;
}

bool IsRegionKey(std::string_view key) {
    return key == "rotate" || key == "xy" || key == "orig" || key == "offset" || key == "index" || key == "split" ||
           key == "pad";
}

}  // namespace

class CAtlasParser {
public:
    explicit CAtlasParser(CAtlas& atlas) : m_Atlas(atlas) {}

    bool Parse(std::string_view text, std::string& error) {
        bool blank = true;
        while (!text.empty() || m_LineNumber == 0) {
            const size_t newline = text.find('\n');
            const std::string_view raw = text.substr(0, newline);
            text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
            ++m_LineNumber;
            const std::string_view line = TrimAtlasText(raw);
            if (line.empty()) {
                if (!FinishPage(error)) return false;
                blank = true;
            } else if (!ParseLine(line, blank, error)) {
                return false;
            } else {
                blank = false;
            }
            if (newline == std::string_view::npos) break;
        }
        return FinishPage(error);
    }

private:
    bool Fail(std::string& error, const char* reason) const {
        error = "Atlas line " + std::to_string(m_LineNumber) + ": " + reason;
        return false;
    }

    bool ParseLine(std::string_view line, bool afterBlank, std::string& error) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            if (afterBlank || m_Page == nullptr) return StartPage(line, error);
            if (!m_PageHasSize) return Fail(error, "page without size");
            auto region = std::make_unique<SAtlasRegion>();
            region->m_Name = std::string(line);
            region->m_Page = m_Page;
            m_Atlas.m_Regions.push_back(std::move(region));
            m_CurrentRegion = m_Atlas.m_Regions.back().get();
            m_RegionHasOrig = false;
            return true;
        }
        const std::string_view key = TrimAtlasText(line.substr(0, colon));
        const std::string_view value = TrimAtlasText(line.substr(colon + 1));
        if (m_CurrentRegion == nullptr) return ParsePageKey(key, value, error);
        return ParseRegionKey(key, value, error);
    }

    bool StartPage(std::string_view name, std::string& error) {
        if (!FinishPage(error)) return false;
        auto page = std::make_unique<SAtlasPage>();
        page->m_Name = std::string(name);
        m_Page = page.get();
        m_Atlas.m_Pages.push_back(std::move(page));
        m_PageHasSize = false;
        m_CurrentRegion = nullptr;
        return true;
    }

    bool ParsePageKey(std::string_view key, std::string_view value, std::string& error) {
        if (m_Page == nullptr || (IsRegionKey(key) && !m_PageHasSize)) return Fail(error, "region before any page");
        if (key == "size") {
            int size[2] = {};
            if (!ParseAtlasInts(value, size, 2) || size[0] <= 0 || size[1] <= 0) return Fail(error, "malformed number");
            m_Page->m_Width = size[0];
            m_Page->m_Height = size[1];
            m_PageHasSize = true;
        } else if (key == "format") {
            m_Page->m_Format = std::string(value);
        } else if (key == "filter") {
            m_Page->m_Filter = std::string(value);
        } else if (key == "repeat") {
            m_Page->m_Repeat = std::string(value);
        } else if (IsRegionKey(key)) {
            return Fail(error, "region key without a region");
        } else {
            WarnUnknownKey(key);
        }
        return true;
    }

    bool ParseRegionKey(std::string_view key, std::string_view value, std::string& error) {
        SAtlasRegion& region = *m_CurrentRegion;
        int numbers[4] = {};
        if (key == "rotate") {
            if (value != "true" && value != "false") return Fail(error, "malformed value");
            region.m_Rotate = value == "true";
            return true;
        }
        const size_t count = key == "index" ? 1 : (key == "split" || key == "pad") ? 4 : 2;
        const bool known = key == "xy" || key == "size" || key == "orig" || key == "offset" || count != 2;
        if (!known) {
            WarnUnknownKey(key);
            return true;
        }
        if (!ParseAtlasInts(value, numbers, count)) return Fail(error, "malformed number");
        if (key == "xy") {
            region.m_X = numbers[0];
            region.m_Y = numbers[1];
        } else if (key == "size") {
            region.m_Width = numbers[0];
            region.m_Height = numbers[1];
            if (!m_RegionHasOrig) {
                region.m_OriginalWidth = numbers[0];
                region.m_OriginalHeight = numbers[1];
            }
        } else if (key == "orig") {
            region.m_OriginalWidth = numbers[0];
            region.m_OriginalHeight = numbers[1];
            m_RegionHasOrig = true;
        } else if (key == "offset") {
            region.m_OffsetX = numbers[0];
            region.m_OffsetY = numbers[1];
        } else if (key == "index") {
            region.m_Index = numbers[0];
        }
        return true;
    }

    void WarnUnknownKey(std::string_view key) const {
        const std::string name(key);
        ZK_LOG_WARNING(1, "Atlas line %d: unknown key \"%s\" skipped", m_LineNumber, name.c_str());
    }

    // Regions get their texture coordinates once their page is complete.
    bool FinishPage(std::string& error) {
        if (m_Page != nullptr && !m_PageHasSize) return Fail(error, "page without size");
        for (auto& region : m_Atlas.m_Regions) {
            if (region->m_Page != m_Page || m_Page == nullptr) continue;
            const float width = static_cast<float>(m_Page->m_Width);
            const float height = static_cast<float>(m_Page->m_Height);
            const int spanX = region->m_Rotate ? region->m_Height : region->m_Width;
            const int spanY = region->m_Rotate ? region->m_Width : region->m_Height;
            region->m_U = static_cast<float>(region->m_X) / width;
            region->m_V = static_cast<float>(region->m_Y) / height;
            region->m_U2 = static_cast<float>(region->m_X + spanX) / width;
            region->m_V2 = static_cast<float>(region->m_Y + spanY) / height;
        }
        return true;
    }

    CAtlas& m_Atlas;
    SAtlasPage* m_Page = nullptr;
    SAtlasRegion* m_CurrentRegion = nullptr;
    bool m_PageHasSize = false;
    bool m_RegionHasOrig = false;
    int m_LineNumber = 0;
};

std::unique_ptr<CAtlas> CAtlas::Parse(std::string_view text, std::string& error) {
    auto atlas = std::make_unique<CAtlas>();
    CAtlasParser parser(*atlas);
    if (!parser.Parse(text, error)) return nullptr;
    if (atlas->m_Pages.empty()) {
        error = "Atlas without pages";
        return nullptr;
    }
    return atlas;
}

std::unique_ptr<CAtlas> CAtlas::Load(std::string_view path, const TFileReader& read, std::string& error, void* owner) {
    std::optional<std::vector<uint8_t>> bytes;
    if (read) bytes = read(path);
    if (!bytes) {
        error = "Unable to read atlas file: " + std::string(path);
        return nullptr;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::unique_ptr<CAtlas> atlas = Parse(text, error);
    if (atlas) atlas->m_Owner = owner;
    return atlas;
}

const SAtlasRegion* CAtlas::FindRegion(std::string_view name) const {
    for (const auto& region : m_Regions)
        if (region->m_Name == name) return region.get();
    return nullptr;
}

}  // namespace zk::skel
