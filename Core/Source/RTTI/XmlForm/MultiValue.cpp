#include "Core/Source/RTTI/XmlForm/MultiValue.h"

#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/XmlForm/XmlVocabulary.h"
#include "Core/Source/XMLParser/XMLNode.h"

#include <vector>

namespace zk {

std::string ChooseMultiValue(const std::shared_ptr<IXMLNode>& property) {
    if (!property) return std::string();
    std::string defaultValue;
    std::vector<std::string> groups;
    std::vector<std::string> values;
    const int count = property->GetChildCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IXMLNode> child = property->GetChild(i);
        if (!child || !child->IsNamed(xmlform::kValue)) continue;
        const char* group = child->GetAttribute(xmlform::kGroup);
        if (group[0] == '\0') {
            defaultValue = child->GetValue();
        } else {
            groups.emplace_back(group);
            values.emplace_back(child->GetValue());
        }
    }
    const int chosen = GetPortingManager()->FindPreferredIndex(groups);
    if (chosen >= 0 && static_cast<size_t>(chosen) < values.size()) return values[chosen];
    return defaultValue;
}

}  // namespace zk
