#include "Core/Source/RTTI/XmlForm/XmlObjectTriggers.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/XmlForm/XmlVocabulary.h"
#include "Core/Source/XMLParser/XMLNode.h"

#include <vector>

namespace zk::xmlform {

void LoadTriggers(CRttiClass& object, const std::shared_ptr<IXMLNode>& triggers, const SLoadContext& context) {
    if (!triggers) return;
    const int count = triggers->GetChildCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IXMLNode> element = triggers->GetChild(i);
        if (!element) continue;
        const std::string name = element->GetAttribute(kTriggerName);
        if (name.empty()) continue;
        std::shared_ptr<CTrigger> trigger = object.GetOrCreateTrigger(name);
        if (trigger) trigger->LoadFromXml(*element, &context);
    }
}

void SaveTriggers(CRttiClass& object, const std::shared_ptr<IXMLNode>& node) {
    std::vector<std::shared_ptr<CTrigger>> connected;
    const uint32_t count = object.GetTriggerCount();
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<CTrigger> trigger = object.GetTrigger(i);
        if (trigger && trigger->GetConnectionCount() > 0) connected.push_back(trigger);
    }
    if (connected.empty()) return;
    std::shared_ptr<IXMLNode> triggers = node->AddChild();
    triggers->SetName(kTriggers);
    for (auto it = connected.rbegin(); it != connected.rend(); ++it) {
        std::shared_ptr<IXMLNode> element = triggers->AddChild();
        (*it)->SaveToXml(*element);
    }
}

}  // namespace zk::xmlform
