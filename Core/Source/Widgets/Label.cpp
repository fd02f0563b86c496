#include "Core/Source/Widgets/Label.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/LabelCaption.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLabel, CBaseLabel, 0)

bool CLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLabel;
    FieldTable<C> fields(type);
    fields.Field(kCaptionField.c_str(), &C::m_Caption, kFieldDisplayedText).Description(kLabelCaptionDescription);
    fields.Bit(kTranslateTextField.c_str(), &C::m_BoolFields, kTranslateTextBit, kFieldFlag1);
    fields.Field("Next label", &C::m_NextLabel).Description("Label to which clamped content is moved");
    return true;
}

std::shared_ptr<CBaseLabel> CLabel::GetNextLabel() { return m_NextLabel.lock(); }

}  // namespace zk
