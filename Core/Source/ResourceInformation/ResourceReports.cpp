// The reports of a sound and text gathering: "usedSoundsAndMusic.html",
// "usedTexts.xml" (a spreadsheet of the dictionary keys in use) and
// "hoItems.html" with copies of the item pictures. All go to "dumps/"
// beside the game folder. Names and texts come from data and translators:
// the HTML gets them escaped, and picture names that would leave the
// pictures folder are not copied.

#include "Core/Source/ResourceInformation/ResourceInformationManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/ResourceInformation/TextureInformationManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <map>
#include <set>

namespace zk {
namespace {

const char kReportsSource[] = "Core/Source/ResourceInformation/ResourceReports";
const char kDumps[] = "dumps/";
const char kSpreadsheet[] = "urn:schemas-microsoft-com:office:spreadsheet";
const char kSpreadsheetExcel[] = "urn:schemas-microsoft-com:office:excel";
// Keys every game's texts need, whatever its maps name.
const char* const kFixedKeys[] = {"GAME_TITLE", "GAME_TITLE_SE", "GAME_ALREADY_RUN", "CORRUPTED_DATA"};

std::shared_ptr<IStreamWriter> OpenReport(const std::string& name, const std::string& folder = kDumps) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    return files ? files->WriteStream(name, folder, OutsideRootdirs | AllowDuplicateInRoots) : nullptr;
}

std::string DictionaryText(ILocaleSystem* texts, const std::string& key) {
    std::string out;
    if (texts && texts->HasKey(key)) texts->Translate(key, out);
    return out;
}

std::shared_ptr<IXMLNode> Child(const std::shared_ptr<IXMLNode>& parent, const char* name) {
    std::shared_ptr<IXMLNode> child = parent->AddChild();
    child->SetName(name);
    return child;
}

void CopyPicture(IFileSystem& files, const std::string& picture) {
    if (!IsContainedPictureName(picture)) {
        LogError(kReportsSource, __LINE__, "zk::CResourceInformationManager::WriteHoItemsReport", 0,
                 "Refused to copy the picture \"%s\": the name leaves the pictures folder.", picture.c_str());
        return;
    }
    std::shared_ptr<IStreamReader> reader = files.ReadStream(picture);
    const uint32_t size = reader ? files.GetFileSize(picture) : 0;
    if (!reader || size == 0) return;
    const std::string copyName = "_" + picture;
    const size_t slash = copyName.rfind('/');
    const std::string folder =
        std::string(kDumps) + "images/" + (slash == std::string::npos ? "" : copyName.substr(0, slash + 1));
    std::shared_ptr<IStreamWriter> copy =
        OpenReport(slash == std::string::npos ? copyName : copyName.substr(slash + 1), folder);
    if (!copy) return;
    std::vector<uint8_t> bytes(size + 1);
    const uint32_t read = reader->Read(bytes.data(), size);
    copy->Write(bytes.data(), read);
    copy->Close();
}

}  // namespace

bool IsContainedPictureName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void CResourceInformationManager::WriteSoundsAndTextsReports(const std::string&, std::vector<std::string>& texts,
                                                             const std::vector<std::string>&) {
    if (std::shared_ptr<IStreamWriter> report = OpenReport("usedSoundsAndMusic.html")) {
        WriteReportText(*report, "<h3>Used sounds and music</h3>");
        for (const std::string& name : m_UsedResources) WriteReportText(*report, EscapeHtml(name) + "</br>");
        report->Close();
    }
    std::shared_ptr<IFileSystem> files = Files();
    std::shared_ptr<IStreamReader> dictionary = files ? files->ReadStream("text.xml") : nullptr;
    if (!dictionary) return;
    const std::string workbook = dictionary->ReadAll();
    texts.insert(texts.end(), std::begin(kFixedKeys), std::end(kFixedKeys));
    // The keys in the order the dictionary holds them.
    std::map<size_t, std::string> byPosition;
    for (const std::string& key : texts) {
        const size_t at = workbook.find("<Data ss:Type=\"String\">" + key + "</Data>");
        if (at != std::string::npos) byPosition[at] = key;
    }
    std::shared_ptr<IStreamWriter> sheet = OpenReport("usedTexts.xml");
    IMorl* root = m_Root.Get();
    std::shared_ptr<IXMLNode> book = root ? root->CreateXMLNode() : nullptr;
    if (!sheet || !book) return;
    book->SetName("Workbook");
    book->SetAttribute("xmlns", kSpreadsheet);
    book->SetAttribute("xmlns:x", kSpreadsheetExcel);
    book->SetAttribute("xmlns:ss", kSpreadsheet);
    std::shared_ptr<IXMLNode> sheetNode = Child(book, "Worksheet");
    sheetNode->SetAttribute("ss:Name", "Arkusz1");
    std::shared_ptr<IXMLNode> table = Child(sheetNode, "Table");
    table->SetAttribute("ss:ExpandedColumnCount", "2");
    table->SetAttribute("x:FullColumns", "1");
    table->SetAttribute("x:FullRows", "1");
    for (const char* width : {"200", "500"}) {
        std::shared_ptr<IXMLNode> column = Child(table, "Column");
        column->SetAttribute("ss:AutoFitWidth", "0");
        column->SetAttribute("ss:Width", width);
    }
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    for (const auto& [position, key] : byPosition) {
        if (!locale || !locale->HasKey(key)) continue;
        std::shared_ptr<IXMLNode> row = Child(table, "Row");
        // The node writer escapes quotes, ampersands and angle brackets.
        for (const std::string& text : {key, DictionaryText(locale.get(), key)}) {
            std::shared_ptr<IXMLNode> data = Child(Child(row, "Cell"), "Data");
            data->SetAttribute("ss:Type", "String");
            data->SetValue(text.c_str());
        }
    }
    WriteReportText(*sheet, "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n");
    book->SaveToStream(sheet);
    sheet->Close();
}

void CResourceInformationManager::WriteHoItemsReport(const std::string&, const std::vector<std::string>& itemNames,
                                                     const std::vector<std::string>& itemTextures, bool copyImages) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    std::shared_ptr<IStreamWriter> report = OpenReport("hoItems.html");
    if (!report) return;
    WriteReportText(*report,
                    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>"
                    "<table border=\"1\" CELLPADDING=\"1\" CELLSPACING=\"0\">\n");
    std::set<std::string> written;
    std::vector<std::string> pictures;
    for (size_t i = 0; i < itemNames.size(); ++i) {
        const std::string& name = itemNames[i];
        const std::string picture = i < itemTextures.size() ? itemTextures[i] : std::string();
        const std::string text = DictionaryText(locale.get(), name);
        if (!written.insert(name + "\t" + text + "\t" + picture + "\n").second) continue;
        pictures.push_back(picture);
        WriteReportText(*report, "<tr><td>" + EscapeHtml(name) + "</td><td>" + EscapeHtml(text) +
                                     "</td><td><img src=\"images/_" + EscapeHtml(picture) + "\" /></td></tr>\n");
    }
    std::shared_ptr<IFileSystem> files = Files();
    if (copyImages && files)
        for (const std::string& picture : pictures) CopyPicture(*files, picture);
    WriteReportText(*report, "</table></body></html>");
    report->Close();
}

}  // namespace zk
