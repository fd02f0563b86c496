#pragma once
// CHierarchyDialogStack: the dialogs a hierarchy shows, in the order they
// were shown, closed from the top down. The project hears when the first
// dialog opens and when the last one goes.

#include "Core/Source/RTTI/RttiClass.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CDialog;
class CHierarchy;

class CHierarchyDialogStack {
public:
    explicit CHierarchyDialogStack(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchyDialogStack(const CHierarchyDialogStack&) = delete;
    CHierarchyDialogStack& operator=(const CHierarchyDialogStack&) = delete;

    void Show(const std::shared_ptr<CDialog>& dialog, float showTime);
    void Remove(const std::shared_ptr<CDialog>& dialog);
    // Closes the dialogs from the top down to the given one (all of them
    // when it is not shown).
    void Hide(const std::shared_ptr<CDialog>& dialog, bool cancel, float fadeTime);
    std::shared_ptr<CDialog> GetTop() const;
    // Before the hierarchy's objects go: every dialog of another hierarchy
    // shown here (closing or not) goes home at once, top first, so that it
    // is not destroyed with them.
    void SendVisitorsHome();
    // Appends the shown dialogs from the first one of the class up to the top.
    void GetFrom(const std::string& className, bool exactClass, std::vector<HierarchyObjectPtr>& out) const;
    size_t GetSize() const { return m_Stack.size(); }
    bool IsEmpty() const { return m_Stack.empty(); }

private:
    CHierarchy& m_Hierarchy;
    std::vector<std::weak_ptr<CDialog>> m_Stack;
};

}  // namespace zk
