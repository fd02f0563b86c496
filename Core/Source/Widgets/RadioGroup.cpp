#include "Core/Source/Widgets/RadioGroup.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstring>

namespace zk {

ZK_RTTI_IMPLEMENT(CRadioGroup, CWidget, 0)

namespace {

// Every object of the named class (or a subclass) in the subtree, depth
// first, parents before children; empty when the class is unknown.
template <class T>
std::vector<std::shared_ptr<T>> CollectOfClass(CHierarchyObject& root, const char* className) {
    std::vector<std::shared_ptr<T>> found;
    IMorl* core = root.GetCore();
    const ClassTypeInfoPtr type = core ? core->FindClassType(className) : ClassTypeInfoPtr();
    const std::shared_ptr<IHierarchyObjectCollection> collection = type ? root.CollectChildren(type) : nullptr;
    if (!collection) return found;
    const int count = collection->GetCount();
    found.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const HierarchyObjectPtr object = collection->GetObject(i);
        CRttiClass* reflected = object ? dynamic_cast<CRttiClass*>(object.get()) : nullptr;
        if (std::shared_ptr<T> member = reflected ? rtti_pointer_cast<T>(reflected->GetSelf()) : nullptr)
            found.push_back(std::move(member));
    }
    return found;
}

}  // namespace

bool SameIdentifier(const MORL_GUID& a, const MORL_GUID& b) {
    // The identifier is the record's first 16 bytes; the tag word follows.
    return std::memcmp(&a, &b, 16) == 0;
}

bool CRadioGroup::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CRadioGroup> fields(type);
    fields.Plain("Events", "OnSelectionChanged", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    return true;
}

CRadioGroup::~CRadioGroup() = default;

void CRadioGroup::SelectMember(const std::shared_ptr<CToggleButton>& member) {
    if (!member) return;
    const MORL_GUID selected = *member->GetGuid();
    // By index, re-reading the size: the members' events may reach the list.
    for (size_t i = 0; i < m_ToggleButtons.size(); ++i) {
        const bool same = SameIdentifier(*m_ToggleButtons[i]->GetGuid(), selected);
        if (same == m_ToggleButtons[i]->IsToggled()) continue;
        // Held while its events run.
        const std::shared_ptr<CToggleButton> button = m_ToggleButtons[i];
        if (same) {
            button->ToggleIn();
        } else {
            button->ToggleOut();
        }
    }
    FireActions("OnSelectionChanged");
}

void CRadioGroup::UncheckOthers(const std::shared_ptr<CCheckbox>& kept) {
    const std::vector<std::weak_ptr<CCheckbox>> boxes = m_Checkboxes;
    for (const std::weak_ptr<CCheckbox>& entry : boxes) {
        const std::shared_ptr<CCheckbox> box = entry.lock();
        if (box && box != kept) box->Uncheck();
    }
}

int CRadioGroup::Reset() {
    const std::vector<std::shared_ptr<CToggleButton>> members = m_ToggleButtons;
    for (const std::shared_ptr<CToggleButton>& button : members) button->ToggleOut();
    return static_cast<int>(members.size());
}

void CRadioGroup::OnLoad() {
    CWidget::OnLoad();
    // The lists are built anew at each load.
    m_ToggleButtons.clear();
    m_Checkboxes.clear();
    CollectToggleButtons();
    CollectCheckboxes();
}

void CRadioGroup::CollectToggleButtons() {
    const std::weak_ptr<CRadioGroup> self = rtti_pointer_cast<CRadioGroup>(GetSelf());
    int selected = -1;
    for (std::shared_ptr<CToggleButton>& button : CollectOfClass<CToggleButton>(*this, "CToggleButton")) {
        button->SetRadioGroup(self);
        if (selected < 0 && button->IsToggled()) selected = static_cast<int>(m_ToggleButtons.size());
        m_ToggleButtons.push_back(std::move(button));
    }
    // Only the first member saved "in" stays in; a copy, as the members'
    // events may reach the group.
    const std::vector<std::shared_ptr<CToggleButton>> members = m_ToggleButtons;
    for (size_t i = 0; i < members.size(); ++i) {
        if (static_cast<int>(i) == selected) {
            if (!members[i]->IsToggled()) members[i]->ToggleIn();
        } else if (members[i]->IsToggled()) {
            members[i]->ToggleOut();
        }
    }
}

void CRadioGroup::CollectCheckboxes() {
    const std::weak_ptr<CRadioGroup> self = rtti_pointer_cast<CRadioGroup>(GetSelf());
    for (const std::shared_ptr<CCheckbox>& box : CollectOfClass<CCheckbox>(*this, "CCheckbox")) {
        box->SetRadioGroup(self);
        m_Checkboxes.push_back(box);
    }
}

void CRadioGroup::Uninitialize() {
    CWidget::Uninitialize();
    m_ToggleButtons.clear();
}

}  // namespace zk
