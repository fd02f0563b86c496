#pragma once
// Field and trigger names that several widget classes (or a class and its
// own code) share: the class definitions register them and the change
// handlers, setters and firings use the same text, so a name is written once.
// Defined by static initialisation: read them from class definitions and
// run-time code, never from another unit's static initialiser (the order
// between units is not defined).

#include <string>

namespace zk {

// Fields.
extern const std::string kCaptionField;                     // labels and buttons
extern const std::string kFontNameField;                    // labels, buttons, edit box
extern const std::string kLineSpacingField;                 // labels
extern const std::string kHorizontalAlignField;             // labels, buttons, edit box
extern const std::string kVerticalAlignField;               // labels, buttons, edit box
extern const std::string kMaxWidthField;                    // edit box
extern const std::string kValidCharsetField;                // edit box
extern const std::string kCheckedField;                     // check box
extern const std::string kTextureNameField;                 // panel and wide panel
extern const std::string kAlphaBlendModeField;              // panel and wide panel
extern const std::string kTimeToChangeField;                // loading label
extern const std::string kPrefixTextField;                  // loading label
extern const std::string kProgressTextField;                // loading label
extern const std::string kBackgroundTextureField;           // label with background
extern const std::string kBackgroundPerTextLineField;       // label with background
extern const std::string kBackgroundOffsetField;            // label with background
extern const std::string kBackgroundAlphaMultiplierField;   // label with background
extern const std::string kAdjustBackgroundToTextSizeField;  // label with background
extern const std::string kAVSyncField;                      // movie panel
extern const std::string kTimeOffsetField;                  // movie panel
extern const std::string kFireTrackScenarioField;           // movie panel
extern const std::string kCharacterFileField;               // lip-sync widget

// Triggers.
extern const std::string kOnChangeValueTrigger;         // scroll bar (the name holds blanks)
extern const std::string kOnSliderValueChangedTrigger;  // slider
extern const std::string kOnMouseEnterTrigger;          // widget, fired by buttons too
extern const std::string kOnMouseLeaveTrigger;          // widget, fired by buttons too

// Lip-sync file names: the binary character and lip-sync twins, and the
// lip-sync text form.
extern const std::string kLipsyncCharacterBinaryExtension;
extern const std::string kLipsyncTextBinaryExtension;
extern const std::string kLipsyncTextExtension;

// The edit box's caret.
extern const std::string kEditBoxCaretText;

}  // namespace zk
