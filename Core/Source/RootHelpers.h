#pragma once
// Helpers of the engine root's unit used across the engine: whole XML files
// read through the file system, and the callbacks shut-down runs.

#include "Core/Source/Services/FinalizeCallbacks.h"
#include "Core/Source/XMLParser/XmlDocument.h"

#include <string>

namespace zk {

// Reads the file through the engine's file system and parses it; false
// (logged) when it cannot be read or does not parse.
bool LoadXmlDocument(const std::string& fileName, SXmlDocument& document);

}  // namespace zk
