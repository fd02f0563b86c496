#pragma once
// Classes: CPageContainerAction, CShowPageAction, CShowNextPageAction, CShowPrevPageAction
// Actions that switch the pages of a page container: "Page Container", else
// the nearest container above the action. CPageContainerAction is their
// base and does nothing itself. Each answers true when it found a
// container, whether or not the page changed.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CPageContainer;

class CPageContainerAction : public CActionLogic {
    ZK_RTTI_CLASS(CPageContainerAction)

public:
    CPageContainerAction() = default;

    std::shared_ptr<CPageContainer> GetPageContainer() const;

    reference_ptr<CPageContainer> m_PageContainer;  // "Page Container"
};

class CShowPageAction : public CPageContainerAction {
    ZK_RTTI_CLASS(CShowPageAction)

public:
    CShowPageAction() = default;

    int32_t m_PageNumber = 1;  // "Page Numebr"

protected:
    bool DoFireAction() override;
};

class CShowNextPageAction : public CPageContainerAction {
    ZK_RTTI_CLASS(CShowNextPageAction)

public:
    CShowNextPageAction() = default;

protected:
    bool DoFireAction() override;
};

class CShowPrevPageAction : public CPageContainerAction {
    ZK_RTTI_CLASS(CShowPrevPageAction)

public:
    CShowPrevPageAction() = default;

protected:
    bool DoFireAction() override;
};

}  // namespace zk
