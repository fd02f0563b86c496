#pragma once
// A strategy guide as a map file gives it, built as on its first entry: the
// guide "Guide" with its template page "Template" (the title label "Title",
// the content label "Content" and the image slots "Slot0".."SlotN"), an
// optional table-of-contents page "Contents" and the chapters the test
// describes, written by the engine's writer and loaded back through the
// real loader. The game folder holds a real dictionary of the step texts,
// the DejaVu faces as the fonts kMono (Sans Mono) and kSans (Sans), both 13
// points, drawn by the null renderer over the engine's files, step images
// with their "_thumb" forms as PNG files, and a real texture atlas holding
// the one image that has no file.

#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/GameFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CDynamicLabel;
class IMorlAtlasManager;
class CStrategyGuide;
class CStrategyGuideChapter;
class CStrategyGuidePage;
}  // namespace zk

namespace guidetest {

inline constexpr const char* kMono = "GuideMono";
inline constexpr const char* kSans = "GuideSans";

// Keys whose "<key>.png" and "<key>_thumb.png" lie in the game folder.
inline const std::vector<std::string> kFileImages = {"map", "well", "gate", "tower"};
// The key whose "<key>.png" only the atlas holds.
inline constexpr const char* kAtlasImage = "sky";

struct SChapterPlan {
    std::string name;
    std::string title;               // a dictionary key
    std::vector<std::string> steps;  // dictionary keys
    bool titleOnEveryPage = true;
    bool alwaysAvailable = false;
    // The chapter it lies in; the guide when empty.
    std::string parent;
};

inline SChapterPlan Chapter(const std::string& name, const std::string& title, const std::vector<std::string>& steps,
                            bool titleOnEveryPage = true, bool alwaysAvailable = false,
                            const std::string& parent = "") {
    SChapterPlan plan;
    plan.name = name;
    plan.title = title;
    plan.steps = steps;
    plan.titleOnEveryPage = titleOnEveryPage;
    plan.alwaysAvailable = alwaysAvailable;
    plan.parent = parent;
    return plan;
}

struct SBuildOptions {
    bool contents = false;
    bool templatePage = true;
    bool contentLabel = true;
    int32_t verticalAlign = 1;  // Top
    int slots = 0;
    std::string font = kMono;
    float labelWidth = 400.0f;
    // The content label is as high as this many lines of its font, plus the
    // slack: a centred text moves down by half of what a line's own height
    // (22 for the Sans Mono) exceeds its step (20).
    int lines = 3;
    float slack = 2.0f;
    std::vector<SChapterPlan> chapters;
};

// The dictionary of every guide world: keys "T_*" are titles, "S_*" steps.
const ZarnelTest::DictionaryRows& GuideDictionary();

class GuideBuildWorld {
public:
    explicit GuideBuildWorld(const SBuildOptions& options);
    ~GuideBuildWorld();
    GuideBuildWorld(const GuideBuildWorld&) = delete;
    GuideBuildWorld& operator=(const GuideBuildWorld&) = delete;

    bool Ready() const { return guide != nullptr; }
    std::shared_ptr<zk::CStrategyGuideChapter> Chapter(const std::string& name) const;
    std::shared_ptr<zk::CStrategyGuidePage> Template() const;
    std::shared_ptr<zk::CDynamicLabel> ContentLabel() const;
    // The page table, one line a page:
    // "<title>|<text>|<first image>..<image end>" with " toc" for the table
    // of contents and " always" for an always available chapter's page.
    std::vector<std::string> Table() const;
    // The height n lines of the font take at line spacing 0, laid out by a
    // probe label of the loaded hierarchy.
    float LinesHeight(const std::string& font, int n) const;

    ZarnelTest::FixedSizeHost host{1024, 768};
    actiontest::ActionWorld world;
    projecttest::DictionaryLocale locale;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CStrategyGuide> guide;

private:
    void WriteGameFiles();
    std::shared_ptr<zk::IMorlAtlasManager> m_PreviousAtlases;
    bool m_AtlasesInstalled = false;
    void Build(const SBuildOptions& options);
};

}  // namespace guidetest
