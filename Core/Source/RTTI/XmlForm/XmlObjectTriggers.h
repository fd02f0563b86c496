#pragma once
// The TRIGGERS section of the object XML form: one TRIGGER element per
// trigger that has connections, written and read by the trigger itself.

#include <memory>

namespace zk {
class CRttiClass;
class IXMLNode;
struct SLoadContext;
}  // namespace zk

namespace zk::xmlform {

// Finds or creates each named trigger and lets it read its connections;
// elements naming no trigger of the object are skipped.
void LoadTriggers(CRttiClass& object, const std::shared_ptr<IXMLNode>& triggers, const SLoadContext& context);
// Appends TRIGGERS when any trigger has a connection. The elements go last
// trigger first, since loading puts each trigger at the front of the list.
void SaveTriggers(CRttiClass& object, const std::shared_ptr<IXMLNode>& node);

}  // namespace zk::xmlform
