// The glyph atlas packer: places every glyph without a fixed place on pages
// as small as the glyphs allow. Rows are filled alternately left to right and
// right to left, each glyph resting on the ones below it.

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

int64_t PaddedArea(const SGlyphMetric* glyph) { return int64_t(glyph->width + 1) * int64_t(glyph->height + 1); }

bool LowerFirst(const SGlyphMetric* a, const SGlyphMetric* b) { return a->height < b->height; }

struct SGlyphList {
    std::vector<SGlyphMetric*> glyphs;
    int64_t area = 0;
};

struct SAtlasBin {
    int32_t width = 0;
    int32_t height = 0;
    int32_t maximumHeight = 0;
    int64_t usedArea = 0;
    int32_t direction = 0;
    int32_t cursorX = 0;
    std::vector<SGlyphMetric*> placed;
    int32_t minimumSide = 0;
    int32_t maximumSide = 0;
    bool square = false;
    bool powerOfTwo = false;
    bool positionsStale = true;
};

struct SGroup {
    CFontInfo* font = nullptr;
    std::vector<SGlyphList> lists;
};

int32_t RoundSide(const SAtlasBin& bin, int64_t side) {
    if (bin.powerOfTwo) {
        int64_t power = 1;
        while (power < side) power <<= 1;
        return int32_t(power);
    }
    return int32_t((side + 31) / 32 * 32);
}

SAtlasBin MakeBin(const SAtlasSettings& settings) {
    SAtlasBin bin;
    bin.minimumSide = settings.minimumSide;
    bin.maximumSide = settings.maximumSide;
    bin.square = settings.square != 0;
    bin.powerOfTwo = settings.powerOfTwo != 0;
    return bin;
}

// Index of the next glyph to place; turns the row direction when none fits.
size_t PickGlyph(SAtlasBin& bin, const SGlyphList& list) {
    if (bin.direction == 0) {
        for (size_t i = 0; i < list.glyphs.size(); ++i)
            if (list.glyphs[i]->width + bin.cursorX + 1 < bin.width) return i;
        bin.cursorX = bin.width;
        bin.direction = 1;
        return 0;
    }
    for (size_t i = 0; i < list.glyphs.size(); ++i)
        if (list.glyphs[i]->width < bin.cursorX) return i;
    bin.cursorX = 0;
    bin.direction = 0;
    return 0;
}

void PackList(SAtlasBin& bin, SGlyphList& list) {
    int32_t lowestBottom = 0;
    while (!list.glyphs.empty()) {
        const size_t index = PickGlyph(bin, list);
        SGlyphMetric* glyph = list.glyphs[index];
        if (bin.direction == 1) bin.cursorX -= glyph->width + 1;
        int32_t floor = 0;
        for (const SGlyphMetric* q : bin.placed)
            if (q->x <= bin.cursorX + glyph->width && q->x + q->width > bin.cursorX)
                floor = std::max<int32_t>(floor, q->y + q->height + 1);
        const int32_t y = floor == 0 ? 0 : floor + 1;
        if (y + glyph->height + 1 > bin.maximumHeight) break;
        glyph->x = int16_t(bin.cursorX);
        glyph->y = int16_t(y);
        bin.placed.push_back(glyph);
        list.glyphs.erase(list.glyphs.begin() + ptrdiff_t(index));
        list.area -= PaddedArea(glyph);
        bin.usedArea += PaddedArea(glyph);
        if (bin.direction == 0) bin.cursorX += glyph->width + 1;
        lowestBottom = std::max(lowestBottom, y + glyph->height + 1);
    }
    bin.height = std::clamp(RoundSide(bin, std::max(bin.height, lowestBottom)), bin.minimumSide, bin.maximumSide);
}

void FitBin(SAtlasBin& bin, SGlyphList& list) {
    int64_t area = list.area;
    SGlyphList trial;
    for (;;) {
        bin.width = bin.height = bin.maximumHeight = bin.minimumSide;
        bin.usedArea = 0, bin.direction = 0, bin.cursorX = 0;
        bin.placed.clear();
        int64_t side = int64_t(std::sqrt(double(area)));
        side = side < bin.minimumSide ? bin.minimumSide : std::min<int64_t>(side, bin.maximumSide);
        bin.width = RoundSide(bin, side);
        if (bin.square) {
            bin.height = bin.maximumHeight = bin.width;
        } else {
            bin.height = bin.minimumSide;
            bin.maximumHeight = bin.maximumSide;
        }
        trial = list;
        PackList(bin, trial);
        if (trial.glyphs.empty() || (bin.width >= bin.maximumSide && bin.maximumHeight >= bin.maximumSide)) break;
        area += std::max<int64_t>(trial.area, 4096);
    }
    list = std::move(trial);
    bin.positionsStale = false;
}

bool MergeList(SAtlasBin& bin, SGlyphList& list) {
    const SAtlasBin saved = bin;
    SGlyphList joined;
    joined.glyphs = bin.placed;
    joined.glyphs.insert(joined.glyphs.end(), list.glyphs.begin(), list.glyphs.end());
    std::stable_sort(joined.glyphs.begin(), joined.glyphs.end(), LowerFirst);
    bin.cursorX = 0, bin.direction = 0, bin.usedArea = 0;
    bin.placed.clear();
    if (bin.square) {
        bin.height = bin.maximumHeight = bin.width;
    } else {
        bin.height = bin.minimumSide;
        bin.maximumHeight = bin.maximumSide;
    }
    PackList(bin, joined);
    if (joined.glyphs.empty()) {
        list.glyphs.clear();
        list.area = 0;
        bin.positionsStale = false;
        return true;
    }
    bin = saved;
    bin.positionsStale = true;
    return false;
}

void RepackBin(SAtlasBin& bin) {
    bin.height = 0, bin.cursorX = 0, bin.direction = 0, bin.usedArea = 0;
    SGlyphList glyphs;
    glyphs.glyphs = std::move(bin.placed);
    bin.placed.clear();
    PackList(bin, glyphs);
    bin.positionsStale = false;
}

// Drops the font's generated pages; glyphs on the pages that stay keep
// pointing at them.
void DropGeneratedPages(CFontInfo& font) {
    auto& pages = font.Pages();
    std::vector<int> newIndex(pages.size(), -1);
    std::vector<std::shared_ptr<CFontTextureLayout>> kept;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]->IsBaked()) continue;
        newIndex[i] = int(kept.size());
        kept.push_back(pages[i]);
    }
    for (SGlyphMetric& glyph : font.Glyphs())
        if (glyph.page < newIndex.size() && newIndex[glyph.page] >= 0) glyph.page = uint16_t(newIndex[glyph.page]);
    pages.swap(kept);
}

}  // namespace

bool CTTFFontInterface::GenerateAtlases(CFontInfo* font, const SAtlasSettings& settings) {
    if (!font) return false;
    return GenerateAtlases(std::vector<CFontInfo*>{font}, settings);
}

bool CTTFFontInterface::GenerateAtlases(const std::vector<CFontInfo*>& fonts, const SAtlasSettings& settings) {
    if (fonts.empty()) return false;
    std::vector<SGroup> groups(1);
    for (CFontInfo* font : fonts) {
        if (!font) continue;
        SGlyphList list;
        for (SGlyphMetric& glyph : font->Glyphs()) {
            if (!glyph.source || !glyph.source->owner || (glyph.source->flags & kGlyphFixedPlace)) continue;
            list.glyphs.push_back(&glyph);
            list.area += PaddedArea(&glyph);
        }
        std::stable_sort(list.glyphs.begin(), list.glyphs.end(), LowerFirst);
        if (list.glyphs.empty()) continue;
        DropGeneratedPages(*font);
        SGroup* target = nullptr;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group)
            if (!group->font || group->font->GetBytesPerPixel() == font->GetBytesPerPixel()) {
                target = &*group;
                break;
            }
        if (!target) target = &groups.emplace_back();
        target->font = font;
        target->lists.push_back(std::move(list));
    }
    for (SGroup& group : groups)
        std::stable_sort(group.lists.begin(), group.lists.end(),
                         [](const SGlyphList& a, const SGlyphList& b) { return a.area > b.area; });

    std::vector<SAtlasBin> kept;
    for (SGroup& group : groups) {
        while (!group.lists.empty()) {
            SGlyphList list = std::move(group.lists.front());
            group.lists.erase(group.lists.begin());
            SAtlasBin bin = MakeBin(settings);
            FitBin(bin, list);
            while (!list.glyphs.empty()) {
                // A glyph taller than the largest page would never be placed.
                if (bin.placed.empty()) {
                    const SGlyphMetric* glyph = list.glyphs.front();
                    RendererLog(3, __FILE__, __LINE__, "CTTFFontInterface::GenerateAtlases",
                                "Character %d (%dx%d px) does not fit an atlas page of at most %d px",
                                int(glyph->codePoint), glyph->width, glyph->height, settings.maximumSide);
                    return false;
                }
                kept.push_back(std::move(bin));
                bin = MakeBin(settings);
                FitBin(bin, list);
            }
            for (size_t i = 0; i < group.lists.size();) {
                if (MergeList(bin, group.lists[i])) {
                    group.lists.erase(group.lists.begin() + ptrdiff_t(i));
                    i = 0;
                } else {
                    ++i;
                }
            }
            kept.push_back(std::move(bin));
        }
    }

    for (SAtlasBin& bin : kept) {
        if (bin.placed.empty()) continue;
        const CFontInfo* first = bin.placed.front()->source->owner;
        auto page = std::make_shared<CFontTextureLayout>(bin.width, bin.height, first->GetBytesPerPixel());
        if (bin.positionsStale) RepackBin(bin);
        for (SGlyphMetric* glyph : bin.placed) {
            glyph->page = glyph->source->owner->RegisterPage(page);
            if (!page->AddCharacterMetric(glyph, false)) return false;
        }
    }
    return true;
}

}  // namespace zk
