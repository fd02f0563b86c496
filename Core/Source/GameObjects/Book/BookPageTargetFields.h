#pragma once
// The one field table of the book-page condition and action: "Book", then
// "Book Page", declared for whichever class holds the two references.

#include "Include/RTTI/FieldTable.h"

namespace zk {

template <class C>
bool DeclareBookPageTargetFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Book", &C::m_Book);
    fields.Field("Book Page", &C::m_BookPage);
    return true;
}

}  // namespace zk
