// Font scripts of any bytes, read as the engine root reads them into its
// font registry: every "font" element, at the top and inside the language
// element of the current language, becomes a description that writes itself
// out again. Making the fonts (FreeType, glyph pictures) is not part of this.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zk::CMorl* root = [] {
        auto* made = new zk::CMorl();
        zk::CRTTISystem::RegisterStaticTypes();
        return made;
    }();
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.morlfont"), true);
    std::shared_ptr<zk::IXMLNode> document = root->LoadXMLNode(reader);
    if (!document) return 0;
    for (int i = 0; i < document->GetChildCount(); ++i) {
        const zk::IXMLNode* child = document->GetChildAt(i);
        if (!child || root->ParseFontNode(child, 1.0f, "", "")) continue;
        for (int j = 0; j < child->GetChildCount(); ++j) root->ParseFontNode(child->GetChildAt(j), 0.5f, "_en", "_en");
    }
    std::shared_ptr<zk::IXMLNode> written = zk::CreateXMLNode();
    written->SetName("fontscript");
    for (const std::string& name : root->GetFontNames()) {
        zk::SFontDescription description;
        if (!root->GetFontDescription(name, description)) continue;
        root->MakeFontKey(description);
        root->WriteFontDescription(written.get(), name, description);
    }
    std::shared_ptr<zk::IStream> out = zk::MemoryStream::Create("fuzz-out.morlfont");
    written->SaveToStream(zk::StreamWriter::Create(out, false));
    for (const std::string& name : root->GetFontNames()) root->RemoveFont(name);
    return 0;
}
