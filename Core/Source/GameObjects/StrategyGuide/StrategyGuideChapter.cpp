// CStrategyGuideChapter: the class definition and its fields.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStrategyGuideChapter, CHierarchyObject, 0)

CStrategyGuideChapter::~CStrategyGuideChapter() = default;

bool CStrategyGuideChapter::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStrategyGuideChapter;
    FieldTable<C> fields(type);
    fields.Field("Chapter Title", &C::m_ChapterTitle, kFieldDisplayedText);
    fields.Field("Chapter Steps", &C::m_ChapterSteps, kFieldDisplayedText);
    fields.Field("Show Title On Every Page", &C::m_ShowTitleOnEveryPage);
    fields.Field("Chapter Is Always Available", &C::m_ChapterIsAlwaysAvailable)
        .Description("If chapter should be shown when condition declared in Strategy Guide is false");
    return true;
}

}  // namespace zk
