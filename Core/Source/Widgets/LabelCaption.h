#pragma once
// The caption fields that the label classes register themselves (the base
// label owns the caption and its translation bit but registers neither).

#include <memory>
#include <string>

namespace zk {

class CClassField;

extern const std::string kTranslateTextField;
// The editor description of "Caption" on every label class that gives one.
extern const char* const kLabelCaptionDescription;

// Whether the field is a label class's "Caption" (each class registers its
// own, so the name decides).
bool IsCaptionField(const std::shared_ptr<CClassField>& field);

}  // namespace zk
