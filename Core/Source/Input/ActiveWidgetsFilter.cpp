#include "Core/Source/Input/ActiveWidgetsFilter.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>
#include <cstring>

namespace zk {

namespace {

// Filter identities match on the identifier alone (16 bytes), not the tag,
// so every loaded copy of a listed widget counts.
bool SameIdentifier(const MORL_GUID& a, const MORL_GUID& b) {
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
           std::memcmp(a.data4, b.data4, sizeof(a.data4)) == 0;
}

bool Listed(const std::vector<MORL_GUID>& list, const MORL_GUID& id) {
    return std::any_of(list.begin(), list.end(), [&](const MORL_GUID& entry) { return SameIdentifier(entry, id); });
}

bool Listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

MORL_GUID IdentityOf(const CWidget& widget) {
    const MORL_GUID* id = widget.GetGuid();
    return id ? *id : MORL_GUID{};
}

}  // namespace

std::string CActiveWidgetsFilter::GetFilterName(int kind) {
    switch (kind) {
        case FilterEvidence:
            return "EVIDENCE";
        case FilterMinigame:
            return "MINIGAME";
        case FilterHoPunish:
            return "HO_PUNISH";
        case FilterInvItem:
            return "INV_ITEM";
        case FilterMatchMany:
            return "MATCHMANY";
        case FilterCutscene:
            return "CUTSCENE";
        case FilterCursorAnimation:
            return "CURSOR_ANIMATION";
        case FilterSuddenZoom:
            return "SUDDEN_ZOOM";
        case FilterMapSwitch:
            return "MAPSWITCH";
        case FilterTutorial:
            return "TUTORIAL";
        case FilterDialog:
            return "DIALOG";
        default:
            return "UNKNOWN";
    }
}

CActiveWidgetsFilter::Filter* CActiveWidgetsFilter::Find(int kind) {
    for (Filter& f : m_Filters) {
        if (f.kind == kind) return &f;
    }
    return nullptr;
}

CActiveWidgetsFilter::Filter& CActiveWidgetsFilter::FindOrCreate(int kind) {
    if (Filter* found = Find(kind)) return *found;
    Filter fresh;
    fresh.kind = kind;
    m_Filters.push_back(std::move(fresh));
    m_Filters.sort([](const Filter& a, const Filter& b) { return a.kind < b.kind; });  // stable
    return *Find(kind);
}

void CActiveWidgetsFilter::RemoveEmptyAtEnd() {
    while (!m_Filters.empty() && m_Filters.back().IsEmpty()) m_Filters.pop_back();
}

void CActiveWidgetsFilter::ClearActiveWidgets(int kind) {
    if (Filter* f = Find(kind)) f->activeWidgets.clear();
}

void CActiveWidgetsFilter::AddActiveWidget(const std::shared_ptr<CWidget>& widget, int kind) {
    if (!widget) return;
    FindOrCreate(kind).activeWidgets.push_back(IdentityOf(*widget));
}

void CActiveWidgetsFilter::ClearBlockedClasses(int kind) {
    if (Filter* f = Find(kind)) f->blockedClasses.clear();
}

void CActiveWidgetsFilter::AddBlockedClass(const std::string& className, int kind) {
    FindOrCreate(kind).blockedClasses.push_back(className);
}

void CActiveWidgetsFilter::ClearActiveClasses(int kind) {
    if (Filter* f = Find(kind)) f->activeClasses.clear();
}

void CActiveWidgetsFilter::ClearFilter(int kind) {
    ClearBlockedClasses(kind);
    ClearActiveClasses(kind);
    ClearActiveWidgets(kind);
    ClearGestureKinds(kind);
    ClearGestureExceptions(kind);
}

void CActiveWidgetsFilter::AddActiveClass(const std::string& className, int kind) {
    FindOrCreate(kind).activeClasses.push_back(className);
}

void CActiveWidgetsFilter::ClearGestureKinds(int kind) {
    if (Filter* f = Find(kind)) f->gestureKinds.clear();
}

void CActiveWidgetsFilter::SetGestureKinds(const std::set<int>& gestures, int kind) {
    FindOrCreate(kind).gestureKinds = gestures;
}

void CActiveWidgetsFilter::ClearGestureExceptions(int kind) {
    if (Filter* f = Find(kind)) f->gestureExceptions.clear();
}

// An empty widget is refused here rather than dereferenced.
void CActiveWidgetsFilter::AddGestureException(const std::shared_ptr<CWidget>& widget, int kind) {
    if (!widget) return;
    FindOrCreate(kind).gestureExceptions.push_back(IdentityOf(*widget));
}

bool CActiveWidgetsFilter::IsIgnored(const CWidget* widget) const {
    return std::any_of(m_IgnoredWidgets.begin(), m_IgnoredWidgets.end(),
                       [&](const std::weak_ptr<CWidget>& entry) { return entry.lock().get() == widget; });
}

bool CActiveWidgetsFilter::IsWidgetActive(const std::shared_ptr<CWidget>& widget) {
    if (!widget) return false;
    if (IsIgnored(widget.get())) return false;
    if (m_ForceNoFilter) return true;
    RemoveEmptyAtEnd();
    if (m_Filters.empty()) return true;
    const Filter& active = m_Filters.back();
    if (Listed(active.activeWidgets, IdentityOf(*widget))) return true;
    for (ClassTypeInfoPtr type = widget->GetClassTypeInfo(); type; type = type->GetBaseClass()) {
        if (Listed(active.activeClasses, type->GetName())) return true;
        if (Listed(active.blockedClasses, type->GetName())) return false;
    }
    return true;
}

std::string CActiveWidgetsFilter::GetActiveFilterName() {
    RemoveEmptyAtEnd();
    if (m_Filters.empty()) return "NO FILTER";
    return GetFilterName(m_Filters.back().kind);
}

void CActiveWidgetsFilter::AddIgnoredWidget(const std::shared_ptr<CWidget>& widget) {
    m_IgnoredWidgets.push_back(widget);
}

void CActiveWidgetsFilter::RemoveIgnoredWidget(const std::shared_ptr<CWidget>& widget) {
    m_IgnoredWidgets.remove_if([&](const std::weak_ptr<CWidget>& entry) { return entry.lock() == widget; });
}

void CActiveWidgetsFilter::FilterGestures(const std::shared_ptr<CWidget>& widget, std::set<int>& gestures) {
    if (m_Filters.empty()) return;
    const Filter& last = m_Filters.back();
    if (widget && Listed(last.gestureExceptions, IdentityOf(*widget))) return;
    if (last.gestureKinds.empty()) return;
    std::set<int> kept;
    for (int kind : gestures) {
        if (last.gestureKinds.count(kind) != 0) kept.insert(kind);
    }
    gestures.swap(kept);
}

}  // namespace zk
