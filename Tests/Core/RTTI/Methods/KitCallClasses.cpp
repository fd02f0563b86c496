#include "Tests/Core/RTTI/Methods/KitCallClasses.h"

#include "Include/RTTI/FunctionDefImpl.h"

namespace kitcall {
namespace {
bool RefuseBase(const ClassTypeInfoPtr&) { return false; }
}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(KitCallItem, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(KitCallWidget, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(KitCallElement, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(KitCallElementChild, KitCallElement, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(KitCallOther, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_EX(KitCallRefused, "KitCallRefused", &RefuseBase, &DeclareNoFields, 0)

bool KitCallElement::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "SetState", &KitCallElement::SetState, kFunctionTextCallable);
    DeclareFunction(type, "GetCurState", &KitCallElement::GetCurState, kFunctionTextCallable);
    DeclareFunction(type, "SetActive", &KitCallElement::SetActive, kFunctionTextCallable);
    DeclareFunction(type, "IsActive", &KitCallElement::IsActive, kFunctionTextCallable);
    DeclareFunction(type, "Activate", &KitCallElement::Activate);
    DeclareFunction(type, "OnAnimEnded", &KitCallElement::OnAnimEnded);
    DeclareFunction(type, "UseOnObject", &KitCallElement::UseOnObject, kFunctionTextCallable);
    DeclareFunction(type, "RemoteDragStart", &KitCallElement::RemoteDragStart, kFunctionTextCallable);
    DeclareFunction(type, "GetOpenProgress", &KitCallElement::GetOpenProgress, kFunctionTextCallable);
    DeclareFunction(type, "SetCell", &KitCallElement::SetCell, kFunctionTextCallable);
    DeclareFunction(type, "SetMode", &KitCallElement::SetMode, kFunctionTextCallable);
    DeclareFunction(type, "GetMode", &KitCallElement::GetMode, kFunctionTextCallable);
    DeclareFunction(type, "GetLabel", &KitCallElement::GetLabel, kFunctionTextCallable);
    DeclareFunction(type, "GetSelfPointer", &KitCallElement::GetSelfPointer, kFunctionTextCallable);
    DeclareFunction(type, "Poke", static_cast<void (KitCallElement::*)(int32_t)>(&KitCallElement::Poke), 1);
    DeclareFunction(type, "Poke", static_cast<void (KitCallElement::*)(const std::string&)>(&KitCallElement::Poke));
    return true;
}

std::vector<std::string>& KitCallJournal() {
    static std::vector<std::string> journal;
    return journal;
}

void KitCallElement::Record(const std::string& call) { KitCallJournal().push_back(GetName() + "." + call); }

bool KitCallElement::SetState(const std::string& state, bool immediately) {
    Record("SetState " + state + " " + (immediately ? "1" : "0"));
    const bool changed = state != m_State;
    m_State = state;
    return changed;
}

void KitCallElement::SetActive(bool active) {
    Record(std::string("SetActive ") + (active ? "1" : "0"));
    m_Active = active;
}

void KitCallElement::OnAnimEnded(const SEventCallInfo& info) {
    Record("OnAnimEnded " + (info.sender ? info.sender->GetName() : std::string("-")));
}

void KitCallElement::UseOnObject(std::shared_ptr<KitCallItem> item) {
    Record("UseOnObject " + (item ? item->GetName() : std::string("-")));
}

void KitCallElement::RemoteDragStart(SDragGestureEventInfo* info, std::shared_ptr<KitCallWidget> widget) {
    Record(std::string("RemoteDragStart ") + (info ? "info " : "- ") + (widget ? widget->GetName() : "-"));
}

void KitCallElement::SetCell(const vec2i& cell) {
    Record("SetCell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
}

void KitCallElement::SetMode(EKitCallMode mode) {
    Record("SetMode " + std::to_string(static_cast<int32_t>(mode)));
    m_Mode = mode;
}

void KitCallElement::Poke(int32_t value) { Record("Poke " + std::to_string(value)); }

void KitCallElement::Poke(const std::string& text) { Record("Poke '" + text + "'"); }

void KitCallElementChild::SetActive(bool active) {
    Record(std::string("Child.SetActive ") + (active ? "1" : "0"));
    m_Active = active;
}

}  // namespace kitcall
