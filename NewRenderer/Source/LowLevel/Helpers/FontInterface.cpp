#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"

#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwctype>

namespace zk {

namespace {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

std::string FileNameOf(const std::string& source) {
    const size_t slash = source.find_last_of("/\\");
    return slash == std::string::npos ? source : source.substr(slash + 1);
}

void WarnSubstitute(uint32_t requested, uint32_t replacement, const std::string& name) {
    const std::string line =
        Format("WARNING: Glyph for character id='U+%04X' doesn't exist in font file %s! Replacing with 'U+%04X'",
               requested, name.c_str(), replacement);
    RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface", "%s", line.c_str());
    CTTFFontInterface::Report("ERROR: " + line);
}

}  // namespace

std::string EscapeReportText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

CTTFFontInterface& CTTFFontInterface::GetInstance() {
    static CTTFFontInterface instance;
    return instance;
}

void CTTFFontInterface::SetErrorReport(const std::shared_ptr<IStreamWriter>& report) { m_Report = report; }

void CTTFFontInterface::Report(const std::string& line) {
    std::shared_ptr<IStreamWriter> report = GetInstance().m_Report.lock();
    if (!report) return;
    report->WriteBytes(EscapeReportText(line) + "\n<BR/>");
}

std::shared_ptr<ITTFFontLibrary> CTTFFontInterface::CreateLibrary() { return CFreeTypeFontLibrary::Create(); }

std::shared_ptr<CFontInfo> CTTFFontInterface::Load(const STTFLoadRequest& request) { return Load(request, nullptr); }

std::shared_ptr<CFontInfo> CTTFFontInterface::Load(const STTFLoadRequest& request,
                                                   std::shared_ptr<ITTFFontLibrary> library) {
    if (!library) library = CreateLibrary();
    if (!library) return nullptr;
    std::shared_ptr<ITTFFont> font = library->Open(request.source);
    if (!font) return nullptr;
    if (!font->Setup(request.size, request.outline, request.renderNow != 0, request.mono != 0, request.gamma))
        return nullptr;
    auto info = std::make_shared<CFontInfo>();
    const std::string name = FileNameOf(request.source);
    const int bytesPerPixel = font->GetBytesPerPixel();
    if (bytesPerPixel != 1 && bytesPerPixel != 4) {
        RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface::Load", "ERROR: Unsupported bytes per pixel in font '%s'",
                    name.c_str());
        Report(Format("ERROR: ERROR: Unsupported bytes per pixel in font '%s'", name.c_str()));
        return nullptr;
    }
    info->SetBytesPerPixel(bytesPerPixel);
    info->SetName(name);
    info->SetGeneration(request.size, request.outline, request.scale, request.gamma, request.mono != 0);
    info->SetVerticalMetrics(font->GetAscender(), font->GetDescender(), font->GetLineHeight());
    info->SetFromFontFile(true);
    int maxTop = 0, minBottom = 1024;
    std::vector<uint32_t> missing;
    std::deque<SGlyphMetric>& glyphs = info->Glyphs();
    std::deque<SGlyphSource>& sources = info->Sources();
    for (const uint32_t requested : request.charset) {
        uint32_t codePoint = requested;
        const int error = font->LoadChar(codePoint);
        if (error != 0) {
            PrintLoadCharError(error, requested, name, missing);
            continue;
        }
        if (codePoint != requested) WarnSubstitute(requested, codePoint, name);
        glyphs.emplace_back();
        sources.emplace_back();
        SGlyphMetric& glyph = glyphs.back();
        SGlyphSource& source = sources.back();
        glyph.codePoint = requested;
        source.owner = info.get();
        GetGlyphMetrics(glyph, *font, maxTop, minBottom);
        if (request.renderNow) LoadImageToExData(glyph, *font, source);
    }
    info->SetTopAndBottom(maxTop, minBottom);
    LogMissingText(missing, name);
    info->RebuildLookup();
    return info;
}

void CTTFFontInterface::GetGlyphMetrics(SGlyphMetric& glyph, const ITTFFont& font, int& maxTop, int& minBottom) {
    glyph.advance = font.GetAdvance();
    glyph.left = font.GetLeft();
    glyph.top = font.GetTop();
    glyph.height = font.GetGlyphHeight();
    glyph.width = font.GetGlyphWidth();
    maxTop = std::max(maxTop, int(glyph.top));
    minBottom = std::min(minBottom, int(glyph.top) - int(glyph.height));
}

void CTTFFontInterface::PrintLoadCharError(int error, uint32_t codePoint, const std::string& fileName,
                                           std::vector<uint32_t>& missing) {
    if (error == 0) return;
    if (error == 1) {
        missing.push_back(codePoint);
        return;
    }
    const char* what = error == 2 ? "Can't load glyph" : "Unknown error during load glyph";
    const std::string line =
        Format("ERROR: %s for character id='U+%04X' from file '%s'", what, codePoint, fileName.c_str());
    RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface::PrintLoadCharError", "%s", line.c_str());
    Report("ERROR: " + line);
}

bool CTTFFontInterface::LogMissingText(std::vector<uint32_t> missing, const std::string& fileName) {
    if (missing.empty()) return false;
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    std::string printable;
    std::string unprintable;
    int printableCount = 0, unprintableCount = 0;
    for (const uint32_t codePoint : missing) {
        if (std::iswprint(wint_t(codePoint & 0xFFFF))) {
            AppendUtf8(printable, codePoint);
            ++printableCount;
        } else {
            unprintable += Format("\\Ux%X", codePoint);
            ++unprintableCount;
        }
    }
    const char* name = fileName.c_str();
    if (printableCount > 0) {
        const std::string line =
            fileName.empty() ? Format("%d missing glyphs '%s'", printableCount, printable.c_str())
                             : Format("'%s' has %d missing glyphs '%s'", name, printableCount, printable.c_str());
        RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface::LogMissingText", "%s", line.c_str());
        Report("ERROR: " + line);
    }
    if (unprintableCount > 0) {
        const std::string line = fileName.empty()
                                     ? Format("%d unprintable characters in charset. Invalid characters: '%s'",
                                              unprintableCount, unprintable.c_str())
                                     : Format("%d unprintable characters in charset for '%s'. Invalid characters: '%s'",
                                              unprintableCount, name, unprintable.c_str());
        RendererLog(3, __FILE__, __LINE__, "CTTFFontInterface::LogMissingText", "%s", line.c_str());
        Report("ERROR: " + line);
    }
    return true;
}

bool CTTFFontInterface::LoadImageToExData(SGlyphMetric& glyph, ITTFFont& font, SGlyphSource& source) {
    const int bytesPerPixel = font.GetBytesPerPixel();
    auto bitmap = std::make_shared<CTextureImageData>(std::max<int>(0, glyph.width), std::max<int>(0, glyph.height),
                                                      bytesPerPixel, true);
    source.bitmap = bitmap;
    if (glyph.width > 0 && glyph.height > 0 &&
        !font.RenderGlyph(bitmap->pixels.data(), bitmap->pixels.size(), bitmap->pitch, 0xFFFFFF, 0)) {
        const std::string line = Format("ERROR: Can't render glyph for character id='U+%04X' from file '%s'",
                                        glyph.codePoint, font.GetFileName().c_str());
        RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface::LoadImageToExData", "%s", line.c_str());
        Report("ERROR: " + line);
        return false;
    }
    return true;
}

bool CTTFFontInterface::RenderLoadedChar(const SPageTarget& target, const SGlyphMetric& glyph) {
    if (!glyph.source || !glyph.source->bitmap) return false;
    const CTextureImageData& bitmap = *glyph.source->bitmap;
    if (bitmap.bytesPerPixel != target.bytesPerPixel) return false;
    if (bitmap.height > 0 && bitmap.pixels.size() < size_t(bitmap.pitch) * size_t(bitmap.height)) return false;
    const ptrdiff_t start = ptrdiff_t(glyph.y) * target.pitch + ptrdiff_t(glyph.x) * target.bytesPerPixel;
    const ptrdiff_t capacity = target.end - target.begin;
    for (int row = 0; row < bitmap.height; ++row) {
        const ptrdiff_t at = start + ptrdiff_t(row) * target.pitch;
        // Also a row that would wrap into the next one counts as overrun.
        if (at < 0 || at + bitmap.pitch > capacity || glyph.x < 0 ||
            (glyph.x + bitmap.width) * target.bytesPerPixel > target.pitch) {
            const char* owner = glyph.source->owner ? glyph.source->owner->GetName().c_str() : "";
            RendererLog(2, __FILE__, __LINE__, "CTTFFontInterface::RenderLoadedChar",
                        "Memory override - %d for font %s !", int(glyph.codePoint), owner);
            return false;
        }
        std::memcpy(target.begin + at, bitmap.pixels.data() + size_t(row) * bitmap.pitch, size_t(bitmap.pitch));
    }
    return true;
}

bool CTTFFontInterface::RenderPage(std::vector<uint8_t>& pixels, const CFontTextureLayout& page) {
    pixels.assign(size_t(page.GetPitch()) * size_t(page.GetHeight()), 0);
    if (pixels.empty()) return false;
    SPageTarget target;
    target.begin = pixels.data();
    target.end = pixels.data() + pixels.size();
    target.size = pixels.size();
    target.width = page.GetWidth();
    target.height = page.GetHeight();
    target.pitch = page.GetPitch();
    target.bytesPerPixel = page.GetBytesPerPixel();
    for (const SGlyphMetric* glyph : page.GetGlyphs())
        if (!glyph || !RenderLoadedChar(target, *glyph)) return false;
    return true;
}

bool CTTFFontInterface::AppendCharset(CFontInfo& font, const std::vector<uint32_t>& charset, bool renderNow,
                                      uint32_t* added) {
    if (added) *added = 0;
    std::vector<uint32_t> wanted;
    for (const uint32_t codePoint : charset)
        if (!font.FindGlyph(codePoint) && std::find(wanted.begin(), wanted.end(), codePoint) == wanted.end())
            wanted.push_back(codePoint);
    if (wanted.empty()) return true;
    std::shared_ptr<ITTFFontLibrary> library = CreateLibrary();
    if (!library) return false;
    std::shared_ptr<ITTFFont> face = library->Open(font.GetName());
    if (!face || !face->Setup(font.GetSize(), font.GetOutline(), renderNow, font.IsMono(), font.GetGamma()))
        return false;
    int maxTop = font.GetMaxTop(), minBottom = font.GetMinBottom();
    std::vector<SGlyphMetric> newGlyphs(wanted.size());
    std::vector<SGlyphSource> newSources(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        uint32_t codePoint = wanted[i];
        const int error = face->LoadChar(codePoint);
        if (error != 0) {
            std::vector<uint32_t> missing;
            PrintLoadCharError(error, wanted[i], font.GetName(), missing);
            LogMissingText(missing, font.GetName());
            return false;
        }
        if (codePoint != wanted[i]) WarnSubstitute(wanted[i], codePoint, font.GetName());
        newGlyphs[i].codePoint = wanted[i];
        newSources[i].owner = &font;
        GetGlyphMetrics(newGlyphs[i], *face, maxTop, minBottom);
        if (renderNow && !LoadImageToExData(newGlyphs[i], *face, newSources[i])) return false;
    }
    font.SetTopAndBottom(maxTop, minBottom);
    font.Glyphs().insert(font.Glyphs().end(), newGlyphs.begin(), newGlyphs.end());
    font.Sources().insert(font.Sources().end(), newSources.begin(), newSources.end());
    font.RebuildLookup();
    if (added) *added = uint32_t(wanted.size());
    return true;
}

}  // namespace zk
