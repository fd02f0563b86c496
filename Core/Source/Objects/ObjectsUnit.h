#pragma once
// The start-up touch of the scene-objects unit's classes: fetching a class's
// type information and dropping it at once. The engine root's class list
// (Core/Source/MorlUnitClasses.cpp) touches each listed class once during its
// initialisation, so the list names every class the first hierarchy may hold
// and each of them is registered before anything loads.

#include "Core/Source/RTTI/ClassTypeInfo.h"

namespace zk {

template <class C>
void TouchStaticTypeInfo() {
    const ClassTypeInfoPtr touched = C::GetStaticTypeInfo();
    (void)touched;
}

}  // namespace zk
