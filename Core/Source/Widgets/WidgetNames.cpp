#include "Core/Source/Widgets/WidgetNames.h"

namespace zk {

const std::string kCaptionField = "Caption";
const std::string kFontNameField = "Font Name";
const std::string kLineSpacingField = "Line Spacing";
const std::string kHorizontalAlignField = "Horizontal Align";
const std::string kVerticalAlignField = "Vertical Align";
const std::string kMaxWidthField = "Max Width";
const std::string kValidCharsetField = "Valid Charset";
const std::string kCheckedField = "Checked";
const std::string kTextureNameField = "Texture Name";
const std::string kAlphaBlendModeField = "Alpha Blend Mode";
const std::string kTimeToChangeField = "Time to change";
const std::string kPrefixTextField = "Prefix text";
const std::string kProgressTextField = "Progress text";
const std::string kBackgroundTextureField = "Background Texture";
const std::string kBackgroundPerTextLineField = "Background per text line";
const std::string kBackgroundOffsetField = "Background offset";
const std::string kBackgroundAlphaMultiplierField = "Background alpha multiplier";
const std::string kAdjustBackgroundToTextSizeField = "Adjust background to text size";
const std::string kAVSyncField = "AV Sync";
const std::string kTimeOffsetField = "Time Offset";
const std::string kFireTrackScenarioField = "Fire Track Scenario";
const std::string kCharacterFileField = "Character File";

const std::string kOnChangeValueTrigger = "On change value";
const std::string kOnSliderValueChangedTrigger = "OnSliderValueChanged";
const std::string kOnMouseEnterTrigger = "OnMouseEnter";
const std::string kOnMouseLeaveTrigger = "OnMouseLeave";

const std::string kLipsyncCharacterBinaryExtension = ".lipbcha";
const std::string kLipsyncTextBinaryExtension = ".lipbtex";
const std::string kLipsyncTextExtension = ".liptext";

const std::string kEditBoxCaretText = "|";

}  // namespace zk
