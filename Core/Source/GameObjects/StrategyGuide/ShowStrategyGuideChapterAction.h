#pragma once
// CShowStrategyGuideChapterAction: turns a strategy guide to the first page
// of a chapter. It neither shows nor opens the guide itself.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CStrategyGuide;
class CStrategyGuideChapter;

class CShowStrategyGuideChapterAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowStrategyGuideChapterAction)

public:
    CShowStrategyGuideChapterAction() = default;
    ~CShowStrategyGuideChapterAction() override;

    reference_ptr<CStrategyGuide> m_Target;          // "Target"
    reference_ptr<CStrategyGuideChapter> m_Chapter;  // "Chapter"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
