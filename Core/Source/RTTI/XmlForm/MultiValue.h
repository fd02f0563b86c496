#pragma once
// Read-only properties that carry one value per variant group.

#include <memory>
#include <string>

namespace zk {

class IXMLNode;

// The VALUE child of the PROPERTY element whose GROUP the porting manager
// ranks first among its active groups; else the last VALUE without a group;
// else the empty text.
std::string ChooseMultiValue(const std::shared_ptr<IXMLNode>& property);

}  // namespace zk
