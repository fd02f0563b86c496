// CWidgetHitmapComponent: the declaration, the button and the generation:
// the base image's name checked and found through the file layer, decoded,
// turned into a mask and written next to the image.

#include "Core/Source/Widgets/Components/WidgetHitmapComponent.h"

#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/ImageLoaders/dds.h"
#include "Core/Source/ImageLoaders/png.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Regex.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CWidgetHitmapComponent, CWidgetComponent, 0)

namespace {

const char* const kGenerateHitmapField = "Generate hitmap";
const char* const kGenerationModeField = "Generation mode";
const char* const kGenerationQualityField = "Generation quality";
const char* const kHitmapGenerationBaseField = "Hitmap generation base";
// The owner widget's properties read and set.
const char* const kTextureNameProperty = "Texture Name";
const char* const kTextureProperty = "Texture";
const char* const kHitmapFileProperty = "Hitmap file";

const char* const kGenerateFunction = "zk::CWidgetHitmapComponent::GenerateHitmap";
const char* const kNotSupportedText = "Hitmap base file not supported:";
const char* const kNotWrittenText = "Hitmap file could not be written:";

// A file name (no folder separators or characters Windows refuses) ending
// the path in ".PNG" or ".DDS"; the path is upper-cased first.
const char* const kPngNamePattern = "[^\\\\/:*?\"<>|]+[.]PNG$";
const char* const kDdsNamePattern = "[^\\\\/:*?\"<>|]+[.]DDS$";
const char* const kPngExtensionPattern = "[.]PNG$";
const char* const kDdsExtensionPattern = "[.]DDS$";
const char* const kHitmapSuffix = "_hitmap.bmp";

std::string NamePart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text up to and with the last slash or backslash; empty without one.
std::string FolderPart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The stored path of the registered file the data path names. The file
// system registers files by their bare name; a path with folders names that
// file only when its stored path ends in the same folders (any letter case).
// Empty when the file system does not know it.
std::string StoredPathOf(IFileSystem& files, const std::string& path) {
    const std::string bare = NamePart(path);
    if (bare.empty() || !files.HasFile(bare)) return std::string();
    const std::string stored = files.GetFilePath(bare);
    if (bare == path) return stored;
    std::string wanted = ToLowerAsciiCopy(path);
    std::string found = ToLowerAsciiCopy(stored);
    std::replace(wanted.begin(), wanted.end(), '\\', '/');
    std::replace(found.begin(), found.end(), '\\', '/');
    if (found == wanted) return stored;
    const std::string tail = "/" + wanted;
    const bool ends = found.size() > tail.size() && found.compare(found.size() - tail.size(), tail.size(), tail) == 0;
    return ends ? stored : std::string();
}

// The widget property as text; empty when the widget lacks it.
std::string PropertyText(CWidget& widget, const char* name) {
    std::shared_ptr<IProperty> property = widget.FindProperty(name, std::string());
    return property ? property->GetString() : std::string();
}

// Writes the mask through the file layer into the folder. The file layer
// writes through a temporary file, so a failed write leaves whatever file
// was there.
bool WriteMask(IFileSystem& files, const CHitmapImage& mask, const std::string& folder, const std::string& name) {
    std::shared_ptr<IStreamWriter> writer = files.WriteStream(name, folder, 0);
    if (!writer) return false;
    const bool saved = mask.SaveHitmap(writer);
    if (auto replacing = std::dynamic_pointer_cast<ZK_NS::ReplacingFile>(writer->GetStream())) {
        if (saved) return replacing->Commit();
        replacing->Abandon();
        return false;
    }
    writer->Close();
    return saved;
}

}  // namespace

bool CWidgetHitmapComponent::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWidgetHitmapComponent;
    FieldTable<C> fields(type);
    fields.Plain("", kGenerateHitmapField, kFieldCommandButton)
        .Description("When this button is clicked hitmap will be generated.");
    fields.Field(kGenerationModeField, &C::m_GenerationMode, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Select the desired hitmap generation mode from the drop-down list.");
    fields.Field(kGenerationQualityField, &C::m_GenerationQuality, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Select the desired hitmap generation quality from the drop-down list.");
    fields.Field(kHitmapGenerationBaseField, &C::m_HitmapGenerationBase, kFieldResourceName)
        .FileFilter("")
        .Description("An image file name to use as a base for hitmap generation.");
    return true;
}

void CWidgetHitmapComponent::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidgetComponent::OnPropertyChange(field);
    if (field && field->GetName() == kGenerateHitmapField) GenerateHitmap();
}

std::string CWidgetHitmapComponent::GetBaseImageName() {
    if (!m_HitmapGenerationBase.empty()) return m_HitmapGenerationBase;
    std::shared_ptr<CWidget> owner = GetWidget();
    if (!owner) return std::string();
    std::string name = PropertyText(*owner, kTextureNameProperty);
    return name.empty() ? PropertyText(*owner, kTextureProperty) : name;
}

bool CWidgetHitmapComponent::GenerateHitmap() {
    const std::string base = GetBaseImageName();
    if (base.empty()) return false;
    const std::string path = ToUpperAsciiCopy(base);
    const bool png = RegexMatch(kPngNamePattern, path);
    if (!png && !RegexMatch(kDdsNamePattern, path)) {
        LogWarning(__FILE__, __LINE__, kGenerateFunction, 1, "%s %s", kNotSupportedText, path.c_str());
        return false;
    }
    // The file layer refuses (and logs) names that climb out of the game
    // folder or are absolute before anything is looked up.
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    const std::string input = files && IsSafeDataPath(path) ? StoredPathOf(*files, path) : std::string();
    std::shared_ptr<IStreamReader> reader = input.empty() ? nullptr : files->ReadStream(NamePart(path));
    if (!reader) {
        LogWarning(__FILE__, __LINE__, kGenerateFunction, 1, "%s %s", kNotSupportedText, path.c_str());
        return false;
    }
    std::shared_ptr<SImageData> image = png ? PNG::Load(reader) : DDS::Load(reader);
    if (!image) return false;
    const int factor = m_GenerationQuality == 0 ? kFineQualityFactor : kCoarseQualityFactor;
    const CHitmapImage mask(image, factor, m_GenerationMode);
    if (!mask.IsLoaded()) return false;

    const std::string output =
        ToLowerAsciiCopy(RegexReplace(png ? kPngExtensionPattern : kDdsExtensionPattern, path, kHitmapSuffix));
    // The file system knows files by their bare name: a mask it already has
    // is rewritten where it lies (that is the file the widget will read),
    // a new one goes next to the image and is registered by the write.
    const std::string bareOutput = NamePart(output);
    const std::string known = files->HasFile(bareOutput) ? files->GetFilePath(bareOutput) : std::string();
    if (!WriteMask(*files, mask, FolderPart(known.empty() ? input : known), bareOutput)) {
        LogWarning(__FILE__, __LINE__, kGenerateFunction, 1, "%s %s", kNotWrittenText, output.c_str());
        return false;
    }
    std::shared_ptr<CWidget> owner = GetWidget();
    if (!owner) return true;
    if (std::shared_ptr<IProperty> hitmap = owner->FindProperty(kHitmapFileProperty, std::string()))
        hitmap->SetFromText(output);
    // A mask read before under either name is stale now.
    CHitMap::GetCache().erase(output);
    CHitMap::GetCache().erase(bareOutput);
    owner->LoadHitmap();
    return true;
}

}  // namespace zk
