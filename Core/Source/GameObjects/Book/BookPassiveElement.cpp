// CBookPassiveElement: the page look-up and the drags handed to the page.

#include "Core/Source/GameObjects/Book/BookPassiveElement.h"

#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBookPassiveElement, CPassiveElement, 0)

CBookPassiveElement::~CBookPassiveElement() = default;

void CBookPassiveElement::OnLoad() {
    CPassiveElement::OnLoad();
    m_Page.reset();
    for (HierarchyObjectPtr ancestor = GetParent(); ancestor;) {
        if (std::shared_ptr<CBookPage> page = HierarchyObjectAs<CBookPage>(ancestor)) {
            m_Page = page;
            return;
        }
        CHierarchyObject* held = CHierarchyObject::From(ancestor);
        ancestor = held ? held->GetParent() : nullptr;
    }
}

void CBookPassiveElement::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_Page.lock()) page->DragStart(info);
}

void CBookPassiveElement::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_Page.lock()) page->DragUpdate(info);
}

void CBookPassiveElement::DragEnd(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_Page.lock()) page->DragEnd(info);
}

void CBookPassiveElement::DragCancel(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_Page.lock()) page->DragCancel(info);
}

void CBookPassiveElement::GetExpectedGestures(std::set<int>& kinds) {
    CPassiveElement::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::Drag);
}

}  // namespace zk
