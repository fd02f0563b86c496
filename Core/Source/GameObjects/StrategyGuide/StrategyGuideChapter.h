#pragma once
// CStrategyGuideChapter: one chapter of the strategy guide: a title key and
// its steps as dictionary keys, laid out into pages by the guide that holds
// it. Its ordinal is the chapter's place in the guide's order, written by
// every build of the guide (0 before the first).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class CStrategyGuideChapter : public CHierarchyObject {
    ZK_RTTI_CLASS(CStrategyGuideChapter)

public:
    CStrategyGuideChapter() noexcept = default;
    ~CStrategyGuideChapter() override;

    int32_t GetOrdinal() const { return m_Ordinal; }
    void SetOrdinal(int32_t ordinal) { m_Ordinal = ordinal; }

    std::string m_ChapterTitle;               // "Chapter Title"
    std::vector<std::string> m_ChapterSteps;  // "Chapter Steps"
    bool m_ShowTitleOnEveryPage = true;       // "Show Title On Every Page"
    bool m_ChapterIsAlwaysAvailable = false;  // "Chapter Is Always Available"

private:
    int32_t m_Ordinal = 0;
};

}  // namespace zk
