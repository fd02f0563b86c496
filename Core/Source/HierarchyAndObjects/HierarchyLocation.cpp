// Entering and leaving the location, and fast-forwarding everything busy.

#include "Core/Source/HierarchyAndObjects/HierarchyLocation.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {
namespace {

// An object that stays busy however often it is finished would keep the
// loop below running for ever; after this many passes it stops and names
// what is still busy.
constexpr int kMaxFastForwardPasses = 10000;

void CollectCandidates(const HierarchyObjectPtr& root, std::vector<std::weak_ptr<IHierarchyObject>>& out) {
    out.clear();
    for (CHierarchyObjectIterator it(root); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        out.push_back(object);
}

}  // namespace

void CHierarchyLocation::Enter() {
    Profiler::ScopedSample sample("CHierarchy::EnterLocation");
    if (m_InLocation) {
        LogWarning(__FILE__, __LINE__, "zk::CHierarchy::EnterLocation", 3,
                   "EnterLocation, second call without LeaveLocation");
        return;
    }
    m_InLocation = true;
    for (CHierarchyObjectIterator it(m_Hierarchy.GetRoot()); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        if (CHierarchyObject* target = CHierarchyObject::From(object)) target->EnterLocation();
    m_TimeInLocation = 0.0f;
}

void CHierarchyLocation::Leave() {
    if (!m_InLocation) return;
    // Dialogs close first, so no object hears LeaveLocation with a dialog
    // still open over it.
    if (m_Hierarchy.GetDialogStackSize() != 0) m_Hierarchy.HideDialog(std::shared_ptr<CDialog>(), true, 0.0f);
    if (HierarchyObjectPtr hover = m_HoverWidget.lock())
        if (CWidget* widget = CWidget::From(hover.get())) widget->MouseLeave(HierarchyObjectPtr());
    m_HoverWidget.reset();
    if (HierarchyObjectPtr root = m_Hierarchy.GetExistingRoot())
        for (CHierarchyObjectIterator it(root); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
            if (CHierarchyObject* target = CHierarchyObject::From(object)) target->LeaveLocation();
    m_InLocation = false;
    // The project stops what must not run on into the next location (a
    // line still being spoken).
    if (CHierarchyObject* project = CHierarchyObject::From(m_Hierarchy.GetProject()))
        if (auto root = rtti_pointer_cast<CHierarchyRoot>(project->GetSelf())) root->OnLocationLeft(m_Hierarchy);
}

void CHierarchyLocation::FastForward(int mode) {
    m_FastForwarding = true;
    m_FastForwardMode = mode;
    // No press, drag or gesture in progress survives a fast-forward.
    if (std::shared_ptr<IInput> input = GetInput()) input->ResetState(true);
    {
        Profiler::ScopedSample sample("FastForward");
        std::vector<std::weak_ptr<IHierarchyObject>> candidates;
        CollectCandidates(m_Hierarchy.GetRoot(), candidates);
        m_ObjectListFresh = true;
        std::vector<std::weak_ptr<IHierarchyObject>> group;
        int passes = 0;
        while (CHierarchyObject::SelectLeastBusy(candidates, group)) {
            if (passes++ == kMaxFastForwardPasses) {
                for (const auto& weak : group)
                    if (HierarchyObjectPtr object = weak.lock())
                        LogError(__FILE__, __LINE__, "zk::CHierarchy::FastForward", 0,
                                 "Fast-forward stopped: %s is still busy", object->GetPath().c_str());
                break;
            }
            for (const auto& weak : group)
                if (HierarchyObjectPtr object = weak.lock()) object->FastForward();
            group.clear();
            m_Hierarchy.Update(0.0f);
            if (!m_ObjectListFresh) {
                CollectCandidates(m_Hierarchy.GetRoot(), candidates);
                m_ObjectListFresh = true;
            }
        }
    }
    m_FastForwardMode = 0;
    m_FastForwarding = false;
}

}  // namespace zk
