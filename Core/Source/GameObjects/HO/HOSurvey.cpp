// The survey's fields and its registration as the active survey when it
// loads with its image panel, label and dialog set.
#include "Core/Source/GameObjects/HO/HOSurvey.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOSurvey, CPanel, 0)

namespace {
// The process-wide active survey; a weak link, so a survey whose map is
// unloaded is forgotten.
std::weak_ptr<CHOSurvey>& ActiveHoSurvey() {
    static std::weak_ptr<CHOSurvey> survey;
    return survey;
}
}  // namespace

bool CHOSurvey::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOSurvey;
    FieldTable<C> fields(type);
    fields.Field("HO Image Panel", &C::m_HOImagePanel).Description("Select Panel container for HO images");
    fields.Field("HO Label", &C::m_HOLabel).Description("Select Label for HO name");
    fields.Field("HO Dialog", &C::m_HODialog).Description("Select Survey Dialog Panel");
    fields.Field("Show Survey Dialogs", &C::m_ShowSurveyDialogs)
        .Description("Turn survey dialogs after finding an item on or off");
    return true;
}

void CHOSurvey::OnLoad() {
    if (!m_HOImagePanel.lock() || !m_HOLabel.lock() || !m_HODialog.lock()) {
        ZK_LOG_ERROR(1, "Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'");
        return;
    }
    CPanel::OnLoad();
    ActiveHoSurvey() = rtti_pointer_cast<CHOSurvey>(GetSelf());
}

std::shared_ptr<CHOSurvey> CHOSurvey::GetActiveSurvey() { return ActiveHoSurvey().lock(); }

}  // namespace zk
