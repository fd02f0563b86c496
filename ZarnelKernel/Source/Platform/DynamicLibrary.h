#pragma once
// Loading shared libraries at run time for optional features (the feature
// is inactive when its library is absent).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>

namespace ZK_NS {

using DynamicLibraryHandle = void*;

// Loads the library at an absolute path, resolving all its symbols now and
// keeping them local to it. Null when it cannot be loaded; a relative name is
// refused, since the loader would search other folders for it.
DynamicLibraryHandle LoadDynamicLibrary(const std::string& absolutePath);
// The exported function of that name, or null.
void* GetDynamicLibraryFunction(DynamicLibraryHandle library, const char* name);
// Unloads a library from LoadDynamicLibrary; null is ignored.
void FreeDynamicLibrary(DynamicLibraryHandle library);

}  // namespace ZK_NS
