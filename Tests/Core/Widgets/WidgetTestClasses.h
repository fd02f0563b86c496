#pragma once
// Classes: CWidgetEar, CCountingBar
// Helpers of the widget tests: a listener that counts the events it hears,
// and a progress bar that counts its refreshes.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <map>
#include <memory>
#include <string>

namespace widgettest {

using namespace zk;

// How many times each event was heard, by event name.
std::map<std::string, int>& Heard();

// Named after the event it listens to; counts it in Heard().
class CWidgetEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CWidgetEar)

public:
    void Hear() { ++Heard()[GetName()]; }
};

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

// Connects the source's event to a new ear named after the event.
bool Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event);

}  // namespace widgettest
