#include "Core/Source/Widgets/LabelCaption.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/WidgetNames.h"

namespace zk {

const std::string kTranslateTextField = "Translate text";
const char* const kLabelCaptionDescription =
    "Select a key from the dictionary to allow this object to display localized text.";

bool IsCaptionField(const std::shared_ptr<CClassField>& field) {
    return field && field->GetFullName() == kCaptionField;
}

}  // namespace zk
