#pragma once
// The strategy guide's page table entry and the two working records of its
// build.

#include <cstdint>
#include <string>

namespace zk {

// One page of the guide's page table. Its images are the image-list entries
// from firstImage up to, not including, imageEnd.
struct SStrategyGuidePage {
    std::string title;  // the translated chapter title, or empty
    std::string text;   // the translated step texts joined by the "\n" escape
    int32_t firstImage = 0;
    int32_t imageEnd = 0;
    bool contentPage = true;  // false only for the table of contents
    bool chapterAlwaysAvailable = true;
};

// A chapter while the guide is built: its steps are [firstStep, stepEnd) of
// the step list.
struct SStrategyGuideChapterInfo {
    bool showTitleOnEveryPage = true;
    int32_t firstStep = 0;
    int32_t stepEnd = 0;
    std::string title;
    bool alwaysAvailable = true;
};

// A kept step while the guide is built; imageIndex is -1 for a text step.
struct SStrategyGuideStep {
    std::string text;
    int32_t imageIndex = -1;
};

}  // namespace zk
