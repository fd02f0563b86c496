#pragma once
// A build's load information ("loadinfo.morlbin") made from a build
// definition the way the build tools make it, and a reader over its bytes.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CBuildSettings_ResourcesSet;
}

namespace ZarnelTest {

// Fills the resource set at that place of the build's group.
using ResourceSetFiller = std::function<void(size_t index, zk::CBuildSettings_ResourcesSet& set)>;

// "loadinfo.morlbin" of a build "release" whose group "release_sets" holds
// one resource set per name, in order, each filled by `fill`: the engine
// derives the load information from the build, then saves it in the binary
// form. Needs a running engine root; empty when a step fails.
std::string MakeLoadInfoBytes(const std::vector<std::string>& setNames, const ResourceSetFiller& fill);

// A reader over those bytes, named "loadinfo.morlbin"; it keeps the bytes.
std::shared_ptr<ZK_NS::IStreamReader> LoadInfoReaderOf(const std::string& bytes);

}  // namespace ZarnelTest
