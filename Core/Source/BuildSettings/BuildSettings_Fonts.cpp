#include "Core/Source/BuildSettings/BuildSettings_Fonts.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FontDescription.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Fonts, CBuildSettings_Textures, 0)

namespace {

// Element names compare ignoring ASCII case.
bool NameIs(const IXMLNode& node, const char* name) {
    const char* own = node.GetName();
    if (!own) return false;
    for (; *own && *name; ++own, ++name) {
        const char a = (*own >= 'A' && *own <= 'Z') ? static_cast<char>(*own + 32) : *own;
        const char b = (*name >= 'A' && *name <= 'Z') ? static_cast<char>(*name + 32) : *name;
        if (a != b) return false;
    }
    return *own == *name;
}

// Clears the busy flag however the clean-up ends.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : m_Busy(busy) { m_Busy = true; }
    ~BusyScope() { m_Busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_Busy;
};

}  // namespace

bool CBuildSettings_Fonts::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Fonts;
    FieldTable<C> fields(type);
    fields.Category("Fonts");
    fields.Field("Fonts Definitions File", &C::m_FontsDefinitionsFile, kBuildFieldFilePath | kBuildFieldEdited)
        .FileFilter("Fonts definitions file (*.morlfont)")
        .Description("Font definitions filename (*.morlfont). File should contain font definition for all languages");
    fields.Field("Dafault GenSize Factor", &C::m_GenSizeFactor, kBuildFieldEdited)
        .Precision(5)
        .Description(
            "Default scale of fonts for this resources set. This can be overwritten by gensize setting for "
            "specific font");
    fields.Field("Font Atlas Format", "Use Zarnel Texture Format", &C::m_FontUseZarnelTextureFormat, kBuildFieldEdited)
        .Description("Use Zarnel Texture Format instead of pvr or dds");
    fields.Plain("", "Clear redundant gensizes", kBuildFieldButton | kBuildFieldEdited);
    return true;
}

void CBuildSettings_Fonts::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CBuildSettings_Textures::OnPropertyChange(field);
    if (field && field->GetName() == "Clear redundant gensizes" && !m_Busy && GetHierarchyRaw())
        ClearRedundantGensizes();
}

void CBuildSettings_Fonts::SetDefaults() {
    CBuildSettings_Textures::SetDefaults();
    m_FontsDefinitionsFile = "fonts.morlfont";
}

std::shared_ptr<IXMLNode> CBuildSettings_Fonts::LoadFontScript(std::vector<std::shared_ptr<IXMLNode>>& fonts) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(m_FontsDefinitionsFile) : nullptr;
    if (!reader) return std::shared_ptr<IXMLNode>();
    std::shared_ptr<IXMLNode> root = CreateXMLNode();
    if (!root || !root->LoadFromStream(reader, 0)) return std::shared_ptr<IXMLNode>();
    if (!NameIs(*root, "fontscript")) return std::shared_ptr<IXMLNode>();
    for (int i = 0; i < root->GetChildCount(); ++i) {
        std::shared_ptr<IXMLNode> child = root->GetChild(i);
        if (!child) continue;
        if (NameIs(*child, "font")) {
            fonts.push_back(child);
        } else if (NameIs(*child, "language")) {
            for (int j = 0; j < child->GetChildCount(); ++j) {
                std::shared_ptr<IXMLNode> font = child->GetChild(j);
                if (font && NameIs(*font, "font")) fonts.push_back(font);
            }
        }
    }
    return root;
}

bool CBuildSettings_Fonts::SaveFontScript(const std::shared_ptr<IXMLNode>& root) {
    const char* function = "zk::CBuildSettings_Fonts::SaveFontScript";
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    const std::string path = fileSystem ? fileSystem->GetFilePath(m_FontsDefinitionsFile) : std::string();
    if (path.empty()) {
        LogError(__FILE__, __LINE__, function, 1, "File not found: %s!", m_FontsDefinitionsFile.c_str());
        return false;
    }
    // The registered path names the file; the writer takes its folder.
    const size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::shared_ptr<IStreamWriter> writer = fileSystem->WriteStream(name, folder, 0);
    if (!writer) {
        LogError(__FILE__, __LINE__, function, 1, "Error occured while saving to %s!", m_FontsDefinitionsFile.c_str());
        return false;
    }
    return root && root->SaveToStream(writer);
}

int32_t CBuildSettings_Fonts::ClearRedundantGensizes() {
    const char* function = "zk::CBuildSettings_Fonts::ClearRedundantGensizes";
    BusyScope busy(m_Busy);
    LogMessage(__FILE__, __LINE__, function, 1, "%s", "Clearing Redundant gensizes!");

    std::vector<std::shared_ptr<IXMLNode>> fonts;
    std::shared_ptr<IXMLNode> root = LoadFontScript(fonts);
    if (!root) {
        LogError(__FILE__, __LINE__, function, 1, "Error occured while loading file: %s!",
                 m_FontsDefinitionsFile.c_str());
        return -1;
    }
    int32_t count = 0;
    for (const std::shared_ptr<IXMLNode>& font : fonts) {
        SFontDescription description;
        ReadFontDefinition(*font, m_GenSizeFactor, description);
        // Equal within one unit of the last place of a float near 1.
        if (description.genSizeGiven &&
            std::fabs(description.genSize - m_GenSizeFactor * description.size) <= 1.1920929e-7f) {
            font->RemoveAttribute("gensize");
            ++count;
        }
    }
    SaveFontScript(root);
    LogMessage(__FILE__, __LINE__, function, 1, "%s", "Clearing Redundant gensizes: DONE!");
    ShowMessage("Removed " + std::to_string(count) + " redundant gensizes!", "Success!");
    return count;
}

}  // namespace zk
