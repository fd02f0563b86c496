#include "Tests/Core/GameObjects/Dialogs/Dress/DressTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace dresstest {

ZK_RTTI_IMPLEMENT(CDressButtonsDialog, zk::CDialog, 0)

bool CDressButtonsDialog::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CDressButtonsDialog> fields(type);
    fields.Field("OK Widget", &CDressButtonsDialog::m_OKWidget);
    fields.Field("Cancel Widget", &CDressButtonsDialog::m_CancelWidget);
    return true;
}

void CDressButtonsDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

}  // namespace dresstest
