// CStrategyGuide: the page table built from the chapters, the step images
// and their thumbnails, the page instances, and the fonts and textures the
// guide gathers for the resource lists.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"

#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Localization/TextLookup.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kStepImageExtension = ".png";
constexpr const char* kThumbnailSuffix = "_thumb";
// The label's line-break escape: a backslash and an n, not a newline byte.
constexpr const char* kStepSeparator = "\\n";

std::string InsertBeforeLastDot(const std::string& name, const std::string& suffix) {
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

// Step keys come from data: they may only name files inside the game's
// roots, and only through the virtual file system (which matches the exact
// name first, then any letter case) or the loaded atlases.
bool IsStepImage(const std::string& name) {
    if (!IsSafeDataPath(name)) return false;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (files && files->HasFile(name)) return true;
    std::shared_ptr<IMorlAtlasManager> atlases = GetAtlasManager();
    return atlases && atlases->HasTexture(name);
}

}  // namespace

void CStrategyGuide::CollectChapters(const std::shared_ptr<CHierarchyObject>& object,
                                     std::vector<std::shared_ptr<CStrategyGuideChapter>>& out) {
    if (object) object->CollectDescendants(out);
}

bool CStrategyGuide::ResolveStepImage(const std::string& key, std::string& out) {
    out = key + kStepImageExtension;
    if (IsStepImage(out)) return true;
    out.clear();
    return false;
}

bool CStrategyGuide::MakeThumbnailName(const std::string& image, std::string& out) {
    if (image.empty()) return false;
    out = InsertBeforeLastDot(image, kThumbnailSuffix);
    return true;
}

bool CStrategyGuide::BuildStrategyGuide() {
    LogMessage(__FILE__, __LINE__, "zk::CStrategyGuide::BuildStrategyGuide", 2, "Building Strategy Guide structure...");
    BuildPages();
    PreparePageInstances();
    LogMessage(__FILE__, __LINE__, "zk::CStrategyGuide::BuildStrategyGuide", 2, "SG generated %d pages",
               static_cast<int>(m_Pages.size()));
    return true;
}

bool CStrategyGuide::BuildPages() {
    m_Pages.clear();
    m_Images.clear();
    m_ChapterFirstPages.clear();

    std::vector<std::shared_ptr<CStrategyGuideChapter>> chapters;
    CollectChapters(rtti_pointer_cast<CHierarchyObject>(GetSelf()), chapters);
    std::vector<SStrategyGuideChapterInfo> infos(chapters.size());
    std::vector<SStrategyGuideStep> steps;
    for (size_t i = 0; i < chapters.size(); ++i) {
        CStrategyGuideChapter& chapter = *chapters[i];
        chapter.SetOrdinal(static_cast<int32_t>(i));
        SStrategyGuideChapterInfo& info = infos[i];
        LookupTextForKey(chapter.m_ChapterTitle, info.title);
        info.showTitleOnEveryPage = chapter.m_ShowTitleOnEveryPage;
        info.alwaysAvailable = chapter.m_ChapterIsAlwaysAvailable;
        info.firstStep = static_cast<int32_t>(steps.size());
        for (const std::string& key : chapter.m_ChapterSteps) {
            SStrategyGuideStep step;
            LookupTextForKey(key, step.text);
            if (step.text.empty()) continue;
            std::string image;
            if (ResolveStepImage(key, image)) {
                step.imageIndex = static_cast<int32_t>(m_Images.size());
                m_Images.push_back(image);
            }
            steps.push_back(std::move(step));
        }
        info.stepEnd = static_cast<int32_t>(steps.size());
    }

    std::shared_ptr<CStrategyGuidePage> page = m_TemplatePage.lock();
    if (!page) return false;
    const int32_t slots = static_cast<int32_t>(page->m_ImageSlots.size());
    if (m_TableOfContents.lock()) {
        SStrategyGuidePage contents;
        contents.contentPage = false;
        m_Pages.push_back(contents);
    }
    for (const SStrategyGuideChapterInfo& info : infos) {
        m_ChapterFirstPages.push_back(static_cast<int32_t>(m_Pages.size()));
        int32_t j = info.firstStep;
        while (j < info.stepEnd) {
            SStrategyGuidePage entry;
            if (info.showTitleOnEveryPage || j == info.firstStep) entry.title = info.title;
            entry.chapterAlwaysAvailable = info.alwaysAvailable;
            entry.text = steps[static_cast<size_t>(j)].text;
            if (steps[static_cast<size_t>(j)].imageIndex >= 0) {
                entry.firstImage = steps[static_cast<size_t>(j)].imageIndex;
                entry.imageEnd = entry.firstImage + 1;
            }
            // The first step is taken without a fit test: a step too long
            // for the label gets a page of its own.
            std::string joined = entry.text;
            ++j;
            while (j < info.stepEnd) {
                const SStrategyGuideStep& step = steps[static_cast<size_t>(j)];
                joined += kStepSeparator;
                joined += step.text;
                if (!page->CheckIfTextFits(joined)) break;
                if (slots != 0 && step.imageIndex >= 0) {
                    if (entry.imageEnd - entry.firstImage >= slots) break;
                    if (entry.firstImage == entry.imageEnd) entry.firstImage = step.imageIndex;
                    entry.imageEnd = step.imageIndex + 1;
                }
                entry.text = joined;
                ++j;
            }
            m_Pages.push_back(std::move(entry));
        }
    }
    return true;
}

bool CStrategyGuide::PreparePageInstances() {
    if (std::shared_ptr<CStrategyGuidePage> contents = m_TableOfContents.lock()) contents->Hide();
    std::shared_ptr<CStrategyGuidePage> page = m_TemplatePage.lock();
    if (!page) return false;
    page->Hide();
    m_PageInstances[0] = page;
    if (!m_PageInstances[1].lock()) m_PageInstances[1] = CloneObject<CStrategyGuidePage>(page, page->GetParent());
    return true;
}

void CStrategyGuide::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CPanel::GatherFontTexts(out);
    if (std::shared_ptr<CDynamicLabel> number = m_PageNumberLabel.lock()) {
        out.emplace_back(number->GetFont(), "0123456789");
        out.emplace_back(number->GetFont(), m_PageCountDivider);
    }
    std::shared_ptr<CStrategyGuidePage> page = m_TemplatePage.lock();
    if (!page) return;
    std::string titleFont;
    std::string contentFont;
    page->GetTitleFont(titleFont);
    page->GetContentFont(contentFont);
    std::vector<std::shared_ptr<CStrategyGuideChapter>> chapters;
    CollectChapters(rtti_pointer_cast<CHierarchyObject>(GetSelf()), chapters);
    for (const std::shared_ptr<CStrategyGuideChapter>& chapter : chapters) {
        out.emplace_back(titleFont, chapter->m_ChapterTitle);
        for (const std::string& key : chapter->m_ChapterSteps) out.emplace_back(contentFont, key);
    }
}

void CStrategyGuide::GatherTextureNames(std::vector<std::string>& out) {
    if (!m_TemplatePage.lock()) return;
    std::vector<std::shared_ptr<CStrategyGuideChapter>> chapters;
    CollectChapters(rtti_pointer_cast<CHierarchyObject>(GetSelf()), chapters);
    for (const std::shared_ptr<CStrategyGuideChapter>& chapter : chapters) {
        for (const std::string& key : chapter->m_ChapterSteps) {
            std::string image;
            std::string thumbnail;
            if (!ResolveStepImage(key, image) || !MakeThumbnailName(image, thumbnail)) continue;
            out.push_back(thumbnail);
            out.push_back(image);
        }
    }
}

}  // namespace zk
