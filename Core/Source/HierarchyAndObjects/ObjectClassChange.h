#pragma once
// What a class change carries from the old object to its successor: field
// values that the new class can hold (same name and group, same value type)
// and the connections of triggers it declares too.

#include <memory>

namespace zk {

class CRttiClass;

// One pass over the source's properties in their order; lists are resized and
// copied element by element through their text form.
void CopyMatchingFieldValues(CRttiClass& source, CRttiClass& target);
// The connections of every connected trigger of the source into the
// target's trigger of the same name, when the target's class declares one.
void CopyTriggerConnections(CRttiClass& source, CRttiClass& target);

}  // namespace zk
