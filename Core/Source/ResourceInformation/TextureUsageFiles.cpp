// The used-texture list (XML, read back by the engine and the tools) and the
// texture report for people, both about the last gathering.

#include "Core/Source/ResourceInformation/TextureInformationManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {
namespace {

// One list item; keys come from data and go through the HTML escape.
void WriteItem(IStreamWriter& stream, const std::string& key) {
    WriteReportText(stream, "<li>" + EscapeHtml(key) + "</li>");
}

}  // namespace

void CTextureInformationManager::WriteUsedTextures(const std::shared_ptr<IStreamWriter>& stream) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<IXMLNode> list = root ? root->CreateXMLNode() : nullptr;
    if (list) {
        list->SetName("used_textures");
        for (const auto& [key, descriptor] : m_UsedTextures) {
            std::shared_ptr<IXMLNode> texture = list->AddChild();
            texture->SetName("texture");
            texture->SetAttribute("name", key.c_str());
        }
        list->SaveToStream(stream);
    }
    WriteTexturesDump();
}

void CTextureInformationManager::WriteTexturesDump() {
    std::shared_ptr<IFileSystem> files = Files();
    std::shared_ptr<IStreamWriter> report =
        files ? files->WriteStream("texturesDump.html", "dumps/", OutsideRootdirs) : nullptr;
    if (!report) return;
    WriteReportText(*report, "<h3>Texture raport</h3></br><br><h4>Missing textures</h4><ul>");
    for (const auto& [key, descriptor] : m_MissingTextures) WriteItem(*report, key);
    WriteReportText(*report, "</ul><h4 color=\"darkorange\">Unused textures</h4><ul>");
    for (const auto& [key, descriptor] : m_UnusedTextures) {
        // Textures that already live in an atlas folder are not reported.
        if (!files->HasFile(key) || files->GetFilePath(key).find("/atlas/") != std::string::npos) continue;
        WriteItem(*report, key);
    }
    WriteReportText(*report, "</ul><h4 color=\"green\">Used textures</h4><ul>");
    for (const auto& [key, descriptor] : m_UsedTextures) WriteItem(*report, key);
    WriteReportText(*report, "</ul>");
    report->Close();
}

}  // namespace zk
