#pragma once
// Classes: CCountingBar
// Helper of the progress bar tests: a progress bar that counts its refreshes.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <memory>
#include <string>

namespace widgettest {

using namespace zk;

class CCountingBar : public CBaseProgressBar {
    ZK_RTTI_CLASS(CCountingBar)

public:
    void RefreshProgress() override { ++m_Refreshes; }
    int GetRefreshes() const { return m_Refreshes; }

private:
    int m_Refreshes = 0;
};

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

}  // namespace widgettest
