#include "Core/Source/Widgets/DebugLabel.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/LabelCaption.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDebugLabel, CBaseLabel, 0)

bool CDebugLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDebugLabel;
    FieldTable<C> fields(type);
    fields.Field(kCaptionField.c_str(), &C::m_Caption, 0).Description(kLabelCaptionDescription);
    fields.Bit(kTranslateTextField.c_str(), &C::m_BoolFields, kTranslateTextBit, kFieldFlag1);
    return true;
}

}  // namespace zk
