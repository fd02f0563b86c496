// CActivateDiaryButtonAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/ActivateDiaryButtonAction.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActivateDiaryButtonAction, CActionLogic, 0)

bool CActivateDiaryButtonAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActivateDiaryButtonAction> fields(type);
    fields.Field("Activate", &CActivateDiaryButtonAction::m_Activate);
    return true;
}

namespace {

// The log channels of the two diary search warnings.
constexpr int kNoDiaryChannel = 2;
constexpr int kManyDiariesChannel = 3;

}  // namespace

std::shared_ptr<CDiary> CActivateDiaryButtonAction::GetDiary() {
    if (std::shared_ptr<CDiary> kept = m_Diary.lock()) return kept;
    const char* function = "zk::CActivateDiaryButtonAction::GetDiary";
    CHierarchy* hierarchy = GetHierarchyRaw();
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy ? hierarchy->GetObjectsOfClass(CDiary::GetStaticTypeInfo()) : nullptr;
    if (!found || found->GetCount() == 0) {
        LogWarning(__FILE__, __LINE__, function, kNoDiaryChannel, "CActivateDiaryButtonAction could not find diary!");
        return nullptr;
    }
    if (found->GetCount() > 1)
        LogWarning(__FILE__, __LINE__, function, kManyDiariesChannel,
                   "CActivateDiaryButtonAction found more than one diary! Selecting first found...");
    CHierarchyObject* first = CHierarchyObject::From(found->GetObject(0));
    std::shared_ptr<CDiary> diary = first ? rtti_pointer_cast<CDiary>(first->GetSelf()) : nullptr;
    m_Diary = diary;
    return diary;
}

bool CActivateDiaryButtonAction::DoFireAction() {
    std::shared_ptr<CDiary> diary = GetDiary();
    std::shared_ptr<CDiaryButton> button = diary ? diary->GetDiaryButton() : nullptr;
    if (!button) return false;
    // An activated button takes input.
    button->SetNoInput(!m_Activate);
    return true;
}

}  // namespace zk
