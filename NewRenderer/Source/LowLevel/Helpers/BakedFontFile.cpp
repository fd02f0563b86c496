// Baked font files (".desc"): a font's metrics, its pages by texture name and
// every glyph's place, stored ahead of time. Writes the current form; reads
// every version and the older headerless form.

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string_view>

namespace zk {

namespace {

constexpr uint32_t kBakedFontMagic = 0xF071DE5C;
constexpr uint32_t kBakedFontVersion = 3;
constexpr uint16_t kGlyphRecordSize = 52;
constexpr uint32_t kHeaderlessHeaderSize = 280;
constexpr uint32_t kHeaderlessGlyphSize = 36;

template <class T>
bool ReadValue(IStreamReader& reader, T& value) {
    return reader.Read(value) == sizeof(T);
}

// Each glyph takes at least its record; a count beyond what the stream can
// hold is a broken file, not an allocation to attempt.
bool CountFits(IStreamReader& reader, uint32_t count, uint32_t bytesEach) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    if (!stream) return count < 65536;
    const uint64_t left = stream->GetSize() >= stream->Tell() ? stream->GetSize() - stream->Tell() : 0;
    return uint64_t(count) * bytesEach <= left;
}

// Metrics and glyph offsets are signed.
int16_t SignedLe16(const uint8_t* bytes) { return int16_t(texturefile::Le16(bytes)); }

// Names of the file system are bare names in any letter case.
std::string_view NamePart(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string LowerNamePart(std::string_view path) {
    std::string name(NamePart(path));
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::mutex s_keyMakerMutex;
FontKeyMaker s_keyMaker;

uint32_t PowerOfTwoAtLeast(int value) {
    uint32_t side = 1;
    while (side < uint32_t(std::max(32, value))) side <<= 1;
    return side;
}

}  // namespace

bool CFontInfo::Save(IStreamWriter* writer) const {
    if (!writer) return false;
    writer->Write(kBakedFontMagic);
    writer->Write(kBakedFontVersion);
    writer->Write(uint16_t(m_BytesPerPixel));
    writer->Write(m_Size);
    writer->Write(m_Outline);
    writer->Write(m_Gamma);
    writer->Write(m_Mono);
    writer->Write(m_Scale);
    writer->Write(m_Ascender);
    writer->Write(m_Descender);
    writer->Write(m_LineHeight);
    writer->Write(uint32_t(m_Glyphs.size()));
    writer->Write(uint32_t(m_Pages.size()));
    writer->Write(m_Name);
    for (const auto& page : m_Pages) {
        writer->Write(uint32_t(page->GetWidth()));
        writer->Write(uint32_t(page->GetHeight()));
        writer->Write(page->GetName());
    }
    for (const SGlyphMetric& glyph : m_Glyphs) {
        uint32_t written = writer->Write(kGlyphRecordSize);
        written += writer->Write(glyph.codePoint);
        for (int16_t value : {glyph.width, glyph.height, glyph.top, glyph.left, glyph.advance, glyph.x, glyph.y})
            written += writer->Write(value);
        written += writer->Write(glyph.page);
        for (float value : glyph.uv) written += writer->Write(value);
        if (written != 2u + kGlyphRecordSize) return false;
    }
    return true;
}

bool CFontInfo::Load(IStreamReader* reader) {
    if (!reader) return false;
    uint32_t magic = 0;
    if (!ReadValue(*reader, magic)) return false;
    m_Glyphs.clear();
    m_Sources.clear();
    m_Pages.clear();
    m_Lookup.clear();
    if (magic != kBakedFontMagic) return LoadHeaderless(*reader, magic);

    uint32_t version = 0;
    uint16_t bytesPerPixel = 0;
    if (!ReadValue(*reader, version) || version > 3) return false;
    if (!ReadValue(*reader, bytesPerPixel) || (bytesPerPixel != 1 && bytesPerPixel != 4)) return false;
    m_BytesPerPixel = bytesPerPixel;
    m_Gamma = 1.0f, m_Mono = 0, m_Scale = 1.0f;
    if (version < 3) {
        uint8_t size = 0, outline = 0;
        if (!ReadValue(*reader, size) || !ReadValue(*reader, outline)) return false;
        m_Size = size, m_Outline = outline;
    } else if (!ReadValue(*reader, m_Size) || !ReadValue(*reader, m_Outline) || !ReadValue(*reader, m_Gamma) ||
               !ReadValue(*reader, m_Mono)) {
        return false;
    }
    if (version >= 2 && !ReadValue(*reader, m_Scale)) return false;
    uint32_t glyphCount = 0, pageCount = 0;
    if (!ReadValue(*reader, m_Ascender) || !ReadValue(*reader, m_Descender) || !ReadValue(*reader, m_LineHeight) ||
        !ReadValue(*reader, glyphCount) || !ReadValue(*reader, pageCount))
        return false;
    if (reader->Read(m_Name) < 4) return false;
    m_MaxTop = 0, m_MinBottom = 1024;
    if (!CountFits(*reader, pageCount, 12) || !CountFits(*reader, glyphCount, 2u + kGlyphRecordSize)) return false;
    for (uint32_t i = 0; i < pageCount; ++i) {
        uint32_t width = 0, height = 0;
        std::string name;
        if (!ReadValue(*reader, width) || !ReadValue(*reader, height) || reader->Read(name) < 4) return false;
        if (width > 65535 || height > 65535) return false;
        auto page = std::make_shared<CFontTextureLayout>(int(width), int(height), m_BytesPerPixel);
        page->SetName(name);
        page->SetBaked(true);
        m_Pages.push_back(std::move(page));
    }
    m_Glyphs.resize(glyphCount);
    m_Sources.resize(glyphCount);
    for (uint32_t i = 0; i < glyphCount; ++i) {
        SGlyphMetric& glyph = m_Glyphs[i];
        SGlyphSource& source = m_Sources[i];
        uint16_t recordSize = 0;
        if (!ReadValue(*reader, recordSize) || recordSize != kGlyphRecordSize) return false;
        uint8_t record[kGlyphRecordSize];
        if (reader->Read(record, kGlyphRecordSize) != kGlyphRecordSize) return false;
        glyph.codePoint = texturefile::Le32(record);
        int16_t* fields[] = {&glyph.width, &glyph.height, &glyph.top, &glyph.left, &glyph.advance, &glyph.x, &glyph.y};
        for (int f = 0; f < 7; ++f) *fields[f] = SignedLe16(record + 4 + 2 * f);
        glyph.page = texturefile::Le16(record + 18);
        std::memcpy(glyph.uv, record + 20, sizeof glyph.uv);
        TrackTopAndBottom(glyph);
        source.owner = this;
        source.flags = kGlyphFixedPlace;
        glyph.source = &source;
        source.metric = &glyph;
        if (glyph.page >= pageCount) return false;
        if (!m_Pages[glyph.page]->AddCharacterMetric(&glyph, true)) return false;
    }
    RebuildLookup();
    return true;
}

bool CFontInfo::LoadHeaderless(IStreamReader& reader, uint32_t glyphCount) {
    uint8_t header[kHeaderlessHeaderSize];
    if (reader.Read(header, kHeaderlessHeaderSize) != kHeaderlessHeaderSize) return false;
    if (!CountFits(reader, glyphCount, 4 + kHeaderlessGlyphSize)) return false;
    const char* nameStart = reinterpret_cast<const char*>(header);
    const std::string pageName(nameStart, strnlen(nameStart, 256));
    m_BytesPerPixel = 4, m_Outline = 0.0f, m_Scale = 1.0f, m_Gamma = 1.0f, m_Mono = 0;
    m_Size = float(texturefile::Le32(header + 256));
    m_Ascender = SignedLe16(header + 260), m_Descender = SignedLe16(header + 262),
    m_LineHeight = SignedLe16(header + 264);
    m_MaxTop = 0, m_MinBottom = 1024;
    m_Name.clear();
    m_Glyphs.resize(glyphCount);
    m_Sources.resize(glyphCount);
    int right = 0, bottom = 0;
    for (uint32_t i = 0; i < glyphCount; ++i) {
        SGlyphMetric& glyph = m_Glyphs[i];
        uint8_t record[4 + kHeaderlessGlyphSize];
        if (reader.Read(record, sizeof record) != sizeof record) return false;
        glyph.codePoint = texturefile::Le32(record);
        int16_t* fields[] = {&glyph.width, &glyph.height, &glyph.top, &glyph.left, &glyph.advance, &glyph.x, &glyph.y};
        for (int f = 0; f < 7; ++f) *fields[f] = SignedLe16(record + 6 + 2 * f);
        glyph.page = texturefile::Le16(record + 20);
        float corners[4];
        std::memcpy(corners, record + 24, sizeof corners);
        const float uv[8] = {corners[0], corners[1], corners[2], corners[1],
                             corners[2], corners[3], corners[0], corners[3]};
        std::copy(std::begin(uv), std::end(uv), glyph.uv);
        m_Sources[i].owner = this;
        TrackTopAndBottom(glyph);
        right = std::max(right, glyph.x + glyph.width);
        bottom = std::max(bottom, glyph.y + glyph.height);
    }
    RebuildLookup();
    const uint32_t side = std::max(PowerOfTwoAtLeast(right), PowerOfTwoAtLeast(bottom));
    if (side > 65536) return false;
    auto page = std::make_shared<CFontTextureLayout>(int(side), int(side), m_BytesPerPixel);
    page->SetName(pageName);
    page->SetBaked(true);
    m_Pages.push_back(page);
    for (SGlyphMetric& glyph : m_Glyphs) {
        glyph.page = 0;
        if (!page->AddCharacterMetric(&glyph, true)) return false;
    }
    m_Name = FindHeaderlessSource(reader, m_Size);
    return true;
}

void CFontInfo::SetFontKeyMaker(FontKeyMaker maker) {
    std::lock_guard<std::mutex> lock(s_keyMakerMutex);
    s_keyMaker = std::move(maker);
}

std::string CFontInfo::FindHeaderlessSource(IStreamReader& reader, float size) {
    FontKeyMaker maker;
    {
        std::lock_guard<std::mutex> lock(s_keyMakerMutex);
        maker = s_keyMaker;
    }
    IGfxFileSource* files = CGfxFileSystem::GetFileSource();
    std::shared_ptr<IStream> stream = reader.GetStream();
    const char* streamName = stream ? stream->GetName() : nullptr;
    if (!maker || !files || !streamName) return {};
    const std::string readName = LowerNamePart(streamName);
    std::vector<std::string> candidates;
    if (!files->FindFiles(".*[tT][tT][fF]", candidates)) return {};
    for (const std::string& candidate : candidates) {
        const std::string source(NamePart(candidate));
        if (LowerNamePart(maker(source, size) + ".desc") == readName) return source;
    }
    return {};
}

}  // namespace zk
