#pragma once
// Classes: CListPropertyExec
// The console class "plist": item edits of a list property of the current
// object, one item at a time ("setp" only replaces a whole list). Indices
// come from the typed line, so the list field checks each one and refuses
// one outside the list with a warning, changing nothing.

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

class CListPropertyExec : public CRttiClass {
    ZK_RTTI_CLASS(CListPropertyExec)

public:
    static void set(const char* property, int index, const char* value);
    static void insert(const char* property, int index, const char* value);
    static void remove(const char* property, int index);
    static void moveup(const char* property, int index);
    static void movedown(const char* property, int index);
};

}  // namespace zk
