// CShowStrategyGuideChapterAction: its fields and its firing.

#include "Core/Source/GameObjects/StrategyGuide/ShowStrategyGuideChapterAction.h"

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CShowStrategyGuideChapterAction, CActionLogic, 0)

CShowStrategyGuideChapterAction::~CShowStrategyGuideChapterAction() = default;

bool CShowStrategyGuideChapterAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CShowStrategyGuideChapterAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Chapter", &C::m_Chapter);
    return true;
}

// Fired whether or not the page could be shown: a chapter without pages, or
// a guide not built yet, still counts as handled.
bool CShowStrategyGuideChapterAction::DoFireAction() {
    std::shared_ptr<CStrategyGuide> guide = m_Target.lock();
    std::shared_ptr<CStrategyGuideChapter> chapter = m_Chapter.lock();
    if (!guide || !chapter) return false;
    const int32_t ordinal = chapter->GetOrdinal();
    const std::vector<int32_t>& firstPages = guide->GetChapterFirstPages();
    if (ordinal >= 0 && static_cast<size_t>(ordinal) < firstPages.size())
        guide->ShowPage(static_cast<uint32_t>(firstPages[static_cast<size_t>(ordinal)]), false);
    return true;
}

}  // namespace zk
