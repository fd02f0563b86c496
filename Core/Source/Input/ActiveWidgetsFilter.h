#pragma once
// Which widgets may receive pointer input while modal situations (tutorials,
// dialogs, cut-scenes, minigames) restrict it: a stack of filters by kind,
// the highest kind present deciding, plus widgets that hit tests skip.

#include "Core/Source/Input/InputDebugLine.h"
#include "Core/Source/RTTI/Guid.h"

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CWidget;

// The order of the values is the priority: higher wins.
enum EActiveWidgetsFilterType : int32_t {
    FilterEvidence = 0,
    FilterMinigame = 1,
    FilterHoPunish = 2,
    FilterInvItem = 3,
    FilterNewObjectPanel = 4,
    FilterMatchMany = 5,
    FilterCutscene = 6,
    FilterCursorAnimation = 7,
    FilterSuddenZoom = 8,
    FilterMapSwitch = 9,
    FilterTutorial = 10,
    FilterDialog = 11,
};

class IActiveWidgetsFilter {
public:
    virtual ~IActiveWidgetsFilter() = default;
    virtual void ClearActiveWidgets(int kind) = 0;
    virtual void AddActiveWidget(const std::shared_ptr<CWidget>& widget, int kind) = 0;
    virtual void ClearBlockedClasses(int kind) = 0;
    virtual void AddBlockedClass(const std::string& className, int kind) = 0;
    virtual void ClearActiveClasses(int kind) = 0;
    virtual void ClearFilter(int kind) = 0;
    virtual void AddActiveClass(const std::string& className, int kind) = 0;
    virtual void ClearGestureKinds(int kind) = 0;
    virtual void SetGestureKinds(const std::set<int>& gestures, int kind) = 0;
    virtual void ClearGestureExceptions(int kind) = 0;
    virtual void AddGestureException(const std::shared_ptr<CWidget>& widget, int kind) = 0;
    virtual bool IsWidgetActive(const std::shared_ptr<CWidget>& widget) = 0;
    virtual void ClearAllFilters() = 0;
    virtual std::string GetActiveFilterName() = 0;
    virtual void SetForceNoFilter(bool force) = 0;
    virtual void AddIgnoredWidget(const std::shared_ptr<CWidget>& widget) = 0;
    virtual void RemoveIgnoredWidget(const std::shared_ptr<CWidget>& widget) = 0;
    virtual void FilterGestures(const std::shared_ptr<CWidget>& widget, std::set<int>& gestures) = 0;
};

class CActiveWidgetsFilter : public IActiveWidgetsFilter {
public:
    void ClearActiveWidgets(int kind) override;
    void AddActiveWidget(const std::shared_ptr<CWidget>& widget, int kind) override;
    void ClearBlockedClasses(int kind) override;
    void AddBlockedClass(const std::string& className, int kind) override;
    void ClearActiveClasses(int kind) override;
    void ClearFilter(int kind) override;
    void AddActiveClass(const std::string& className, int kind) override;
    void ClearGestureKinds(int kind) override;
    void SetGestureKinds(const std::set<int>& gestures, int kind) override;
    void ClearGestureExceptions(int kind) override;
    void AddGestureException(const std::shared_ptr<CWidget>& widget, int kind) override;
    bool IsWidgetActive(const std::shared_ptr<CWidget>& widget) override;
    void ClearAllFilters() override { m_Filters.clear(); }
    std::string GetActiveFilterName() override;
    void SetForceNoFilter(bool force) override { m_ForceNoFilter = force; }
    void AddIgnoredWidget(const std::shared_ptr<CWidget>& widget) override;
    void RemoveIgnoredWidget(const std::shared_ptr<CWidget>& widget) override;
    void FilterGestures(const std::shared_ptr<CWidget>& widget, std::set<int>& gestures) override;

    static std::string GetFilterName(int kind);
    // The active filter and the ignored widgets, for the debug overlay.
    void AppendDebugLines(std::vector<SInputDebugLine>& lines);
    size_t GetFilterCount() const { return m_Filters.size(); }

private:
    struct Filter {
        int kind = 0;
        std::vector<std::string> blockedClasses;
        std::vector<MORL_GUID> activeWidgets;
        std::vector<std::string> activeClasses;
        std::set<int> gestureKinds;
        std::vector<MORL_GUID> gestureExceptions;
        // Gesture kinds and exceptions do not count.
        bool IsEmpty() const { return blockedClasses.empty() && activeWidgets.empty() && activeClasses.empty(); }
    };

    Filter* Find(int kind);
    Filter& FindOrCreate(int kind);
    void RemoveEmptyAtEnd();
    bool IsIgnored(const CWidget* widget) const;

    std::list<Filter> m_Filters;
    bool m_ForceNoFilter = false;
    std::list<std::weak_ptr<CWidget>> m_IgnoredWidgets;
};

}  // namespace zk
