// CBookHintHook: its field and the book's answers to the hint system.

#include "Core/Source/GameObjects/Book/BookHintHook.h"

#include "Core/Source/GameObjects/Book/Book.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBookHintHook, CHintLogicObjectHook, 0)

bool CBookHintHook::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBookHintHook> fields(type);
    fields.Field("Book", &CBookHintHook::m_Book, kFieldFlag1);
    return true;
}

CBookHintHook::~CBookHintHook() = default;

std::string CBookHintHook::GetHookName() {
    std::shared_ptr<CBook> book = m_Book.lock();
    return book ? book->GetName() : std::string();
}

std::string CBookHintHook::GetHookPath() {
    std::shared_ptr<CBook> book = m_Book.lock();
    return book ? book->GetPath() : std::string();
}

bool CBookHintHook::CheckUseHint() {
    std::shared_ptr<CBook> book = m_Book.lock();
    return book && book->CanOpenForHint();
}

bool CBookHintHook::ExecuteHint() {
    std::shared_ptr<CBook> book = m_Book.lock();
    return book && book->OpenForHint();
}

bool CBookHintHook::ShowUseHint() {
    std::shared_ptr<CBook> book = m_Book.lock();
    return book && book->ShowHintEffect();
}

}  // namespace zk
