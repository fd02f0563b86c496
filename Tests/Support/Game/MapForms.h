#pragma once
// A map saved in both stored forms (the XML file, and the binary twin read
// in the XML file's place), loaded back through the real loader, and the
// error lines such a load logs.

#include "Tests/Support/Game/ProjectWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {

// The two forms, as the suffix of the saved file's name.
inline const char* const kMapForms[] = {"XML", "twin"};

// Saves the map built by fill under a scene "Scene" as "<name>XML.morlmap"
// and, with its binary twin beside it, as "<name>twin.morlmap".
void SaveMapInBothForms(const std::string& folder, const std::string& name,
                        const std::function<void(FileBuilder&, const zk::HierarchyObjectPtr&)>& fill);

// The map loaded into a new hierarchy; empty when the load failed.
std::shared_ptr<zk::CHierarchy> LoadMapFile(const std::string& path);

// The error lines of the capture, without the scenes' note that a test game
// folder gives no device type (the scenes then keep their zoom limit).
std::vector<std::string> MapLoadErrors(const LogCapture& log);

}  // namespace projecttest
