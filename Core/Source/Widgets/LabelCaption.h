#pragma once
// The caption fields that the label classes register themselves (the base
// label owns the caption and its translation bit but registers neither).

#include <string>

namespace zk {

extern const std::string kTranslateTextField;
// The editor description of "Caption" on every label class that gives one.
extern const char* const kLabelCaptionDescription;

}  // namespace zk
