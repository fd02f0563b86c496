#include "Core/Source/MorlMovies.h"

#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

namespace {

constexpr const char* kDescriptorExtension = "zarnelmovie";

// The descriptor's stand-in in a packaged build: the reference with the
// build's movie extension. False without build load information or when the
// reference is no missing descriptor.
bool PackagedMovie(IFileSystem& fileSystem, const std::string& reference, std::string& out, bool& handled) {
    handled = false;
    CMorl* root = CMorl::Instance();
    std::shared_ptr<ILoadInfo> loadInfo = root ? root->GetLoadInfo(true) : nullptr;
    if (!loadInfo || GetFileExtension(reference) != kDescriptorExtension || fileSystem.HasFile(reference)) return false;
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> settings = loadInfo->GetResourcesSetLoadInfo();
    const char* extension = settings ? EVideoContainer::ToExtension(settings->GetVideoSettings().m_Container) : "";
    handled = true;
    out = RemoveExtension(reference) + "." + (*extension ? extension : "Unknown");
    return fileSystem.HasFile(out);
}

bool Matches(const IXMLNode& child, int selector, const IDeviceTypeInfo& device) {
    if (!EqualsNoCaseChars(child.GetName(), "override")) return false;
    if (selector == kMovieByDevice)
        return child.HasAttribute("device") && EqualsNoCaseChars(child.GetAttribute("device"), device.GetName());
    return child.HasAttribute("quality") && EqualsNoCase(child.GetAttribute("quality"), QualityLevelToString(selector));
}

}  // namespace

bool ResolveMovieFile(const std::string& reference, std::string& out, int selector) {
    CMorl* root = CMorl::Instance();
    std::shared_ptr<IFileSystem> fileSystem = root ? root->GetFileSystem() : nullptr;
    if (!fileSystem) return false;
    bool packaged = false;
    const bool found = PackagedMovie(*fileSystem, reference, out, packaged);
    if (packaged) return found;
    if (reference.find(".zarnelmovie") == std::string::npos && reference.find(".ogv") == std::string::npos &&
        reference.find(".webm") == std::string::npos)
        return false;
    const size_t dot = reference.rfind('.');
    const std::string descriptor = reference.substr(0, dot) + "." + kDescriptorExtension;
    if (!fileSystem->HasFile(descriptor)) return false;
    std::shared_ptr<IStreamReader> reader = fileSystem->ReadStream(descriptor);
    std::shared_ptr<IXMLNode> node = reader ? root->LoadXMLNode(reader) : nullptr;
    // A descriptor cut short does not load: it is damaged, not a movie
    // without overrides.
    if (!node || !EqualsNoCaseChars(node->GetName(), "movie")) return false;
    out = node->GetAttribute("source");
    std::shared_ptr<IDeviceTypeInfo> device = root->GetDeviceTypeInfo();
    if (!device) return true;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        const IXMLNode* child = node->GetChildAt(i);
        if (child && Matches(*child, selector, *device)) {
            out = child->GetAttribute("source");
            break;
        }
    }
    return true;
}

}  // namespace zk
