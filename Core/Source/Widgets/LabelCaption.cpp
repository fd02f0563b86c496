#include "Core/Source/Widgets/LabelCaption.h"

namespace zk {

const std::string kTranslateTextField = "Translate text";
const char* const kLabelCaptionDescription =
    "Select a key from the dictionary to allow this object to display localized text.";

}  // namespace zk
