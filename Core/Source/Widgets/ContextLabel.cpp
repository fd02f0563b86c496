#include "Core/Source/Widgets/ContextLabel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/LabelCaption.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CContextLabel, CBaseLabel, 0)

bool CContextLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CContextLabel;
    FieldTable<C> fields(type);
    fields.Field(kCaptionField.c_str(), &C::m_Caption, kFieldDisplayedText).Description(kLabelCaptionDescription);
    fields.Bit(kTranslateTextField.c_str(), &C::m_BoolFields, kTranslateTextBit, kFieldFlag1);
    return true;
}

}  // namespace zk
