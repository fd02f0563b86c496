#include "Core/Source/Localization/LocaleEditor.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLSaxReader.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstring>
#include <filesystem>

namespace zk {

namespace {

const std::string kLocaleEditorEmptyText;

bool IsStart(const CXMLSaxReader& reader, const char* name) {
    return !reader.IsFinished() && reader.GetType() == EXMLElement::START && reader.GetName() &&
           std::strcmp(reader.GetName(), name) == 0;
}

bool IsEnd(const CXMLSaxReader& reader, const char* name) {
    return !reader.IsFinished() && reader.GetType() == EXMLElement::END && reader.GetName() &&
           std::strcmp(reader.GetName(), name) == 0;
}

// <Cell><Data>text</Data></Cell> or <Cell><Data></Data></Cell>; anything
// else (formatted text with child elements) fails the cell.
bool ReadCell(CXMLSaxReader& reader, std::string& text) {
    if (!IsStart(reader, "Cell") || !reader.Next() || !IsStart(reader, "Data") || !reader.Next()) return false;
    if (reader.GetType() == EXMLElement::TEXT) {
        text = reader.GetText() ? reader.GetText() : "";
    } else if (IsEnd(reader, "Data")) {
        text.clear();
    } else {
        return false;
    }
    if (!reader.Next() || !IsEnd(reader, "Cell")) return false;
    reader.Next();
    return true;
}

bool ReadTable(CXMLSaxReader& reader, LocaleTextMap& map) {
    for (;;) {
        // The end of the table, or the next row with whatever lies between
        // (columns, say) skipped.
        for (;;) {
            if (reader.IsFinished()) return false;
            if (IsEnd(reader, "Table")) {
                reader.Next();
                return true;
            }
            if (IsStart(reader, "Row")) break;
            if (!reader.Skip()) return false;
        }
        reader.Next();
        std::string key;
        std::string text;
        if (ReadCell(reader, key) && ReadCell(reader, text)) {
            std::string decoded;
            CLocaleEditor::DecodeXmlText(text, decoded);
            map.emplace(key, decoded);
        }
        if (!reader.Seek(EXMLElement::END, "Row", true)) return false;
    }
}

// A dump folder must stay inside the dumps folder however it is spelled: a
// plain "contains dumps/" test would let "../../x/dumps/../../y" through.
bool IsInsideDumpsFolder(const std::string& folder) {
    std::string slashed = folder;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    const std::filesystem::path path = std::filesystem::path(slashed).lexically_normal();
    if (path.is_absolute() || path.has_root_name()) return false;
    auto part = path.begin();
    if (part == path.end() || part->string() != "dumps") return false;
    for (; part != path.end(); ++part)
        if (part->string() == ".." || part->string().find(':') != std::string::npos) return false;
    return true;
}

}  // namespace

std::shared_ptr<ILocaleEditor> CreateLocaleEditor(const std::shared_ptr<CLocaleSystem>& system) {
    if (!system) {
        LogError(__FILE__, __LINE__, "zk::CreateLocaleEditor", 0,
                 "Failed to initialize locale editor. Locale system was not provided.");
        return nullptr;
    }
    auto editor = std::make_shared<CLocaleEditor>();
    if (!editor->Initialize(editor, system)) return nullptr;
    return editor;
}

bool CLocaleEditor::Initialize(const std::shared_ptr<CLocaleEditor>& self,
                               const std::shared_ptr<CLocaleSystem>& system) {
    m_Self = self;
    m_System = system;
    return true;
}

const std::string& CLocaleEditor::GetDictionaryPath() {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    return system ? system->GetFirstDictionaryPath() : kLocaleEditorEmptyText;
}

void CLocaleEditor::ClearDictionary() {
    if (std::shared_ptr<CLocaleSystem> system = m_System.lock()) system->GetDictionary().clear();
}

void CLocaleEditor::AddCustomKey(const std::string& key, const std::string& text) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) return;
    auto& dictionary = system->GetDictionary();
    auto found = dictionary.find(key);
    if (found != dictionary.end() && !(found->second.flags & CLocaleSystem::kFlagCustom)) return;
    system->SetEntry(key, text);
    dictionary[key].flags |= CLocaleSystem::kFlagCustom;
    system->MarkChanged();
}

void CLocaleEditor::RemoveCustomKey(const std::string& key) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) return;
    auto& dictionary = system->GetDictionary();
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !(found->second.flags & CLocaleSystem::kFlagCustom)) return;
    dictionary.erase(found);
    system->MarkChanged();
}

bool CLocaleEditor::IsCustomKey(const std::string& key) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) return false;
    auto found = system->GetDictionary().find(key);
    return found != system->GetDictionary().end() && (found->second.flags & CLocaleSystem::kFlagCustom);
}

void CLocaleEditor::SetKey(const std::string& key, const std::string& text) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) return;
    system->SetEntry(key, text);
    system->MarkChanged();
}

bool CLocaleEditor::Translate(const std::string& key, std::string& out) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) {
        out = key;
        return false;
    }
    return system->Translate(key, out);
}

std::string CLocaleEditor::Translate(const std::string& key) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    return system ? system->Translate(key) : key;
}

bool CLocaleEditor::HasKey(const std::string& key) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    return system && system->HasKey(key);
}

void CLocaleEditor::ReplaceDictionary(const LocaleTextMap& map) {
    std::shared_ptr<CLocaleSystem> system = m_System.lock();
    if (!system) return;
    system->GetDictionary().clear();
    for (const auto& [key, text] : map) system->SetEntry(key, text);
    system->MarkChanged();
}

void CLocaleEditor::GetExpandedTexts(LocaleTextMap& map) {
    if (std::shared_ptr<CLocaleSystem> system = m_System.lock()) system->GetExpandedTexts(map);
}

bool CLocaleEditor::LoadDictionaryFromXml(const std::string& path, LocaleTextMap& map) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(path, true) : nullptr;
    if (!reader) return false;
    return LoadDictionaryFromReader(reader, path, map);
}

bool CLocaleEditor::LoadDictionaryFromReader(const std::shared_ptr<IStreamReader>& reader, const std::string& path,
                                             LocaleTextMap& map) {
    if (ReadWorkbook(reader, map, EWorkbookForm::Excel)) return true;
    std::shared_ptr<IStream> stream = reader->GetStream();
    if (!stream || !stream->Seek(0, SeekBegin)) return false;
    LogError(__FILE__, __LINE__, "zk::CLocaleEditor::LoadDictionaryFromXml", 0,
             "Invalid Excel format trying OpenOffice. (%s)", path.c_str());
    if (ReadWorkbook(reader, map, EWorkbookForm::OpenOffice)) return true;
    LogError(__FILE__, __LINE__, "zk::CLocaleEditor::LoadDictionaryFromXml", 0, "Invalid OpenOffice format. (%s)",
             path.c_str());
    return false;
}

bool CLocaleEditor::ReadWorkbook(const std::shared_ptr<IStreamReader>& stream, LocaleTextMap& map, EWorkbookForm form) {
    std::shared_ptr<CXMLSaxParser> parser = CreateXMLSaxParser(stream, 0);
    if (!parser) return false;
    const char* worksheet = form == EWorkbookForm::Excel ? "Worksheet" : "ss:Worksheet";
    CXMLSaxReader reader;
    if (!reader.Attach(parser) || !reader.Expect(EXMLElement::START, "Workbook", true)) return false;
    if (!reader.Seek(EXMLElement::START, worksheet, true) || !reader.Seek(EXMLElement::START, "Table", true))
        return false;
    map.clear();
    if (!ReadTable(reader, map)) return false;
    const bool worksheetEnds = reader.Seek(EXMLElement::END, worksheet, true);
    return worksheetEnds && reader.Seek(EXMLElement::END, "Workbook", false);
}

void CLocaleEditor::DecodeXmlText(const std::string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    const size_t size = in.size();
    size_t i = 0;
    auto follows = [&](const char* word) { return in.compare(i + 1, std::strlen(word), word) == 0; };
    while (i < size) {
        const char c = in[i];
        if (c != '&') {
            out.push_back(c);
            ++i;
            continue;
        }
        // The closing ";" of the named forms is assumed, not examined.
        size_t consumed = 0;
        if (follows("quot")) {
            out.push_back('"');
            consumed = 6;
        } else if (follows("apos")) {
            out.push_back('\'');
            consumed = 6;
        } else if (follows("nbsp")) {
            out.push_back(' ');
            consumed = 6;
        } else if (follows("amp")) {
            out.push_back('&');
            consumed = 5;
        } else if (follows("lt")) {
            out.push_back('<');
            consumed = 4;
        } else if (follows("gt")) {
            out.push_back('>');
            consumed = 4;
        } else if (follows("cr")) {
            out += "\\n";
            consumed = 4;
        } else if (follows("#")) {
            const size_t close = in.find(';', i + 2);
            if (close == std::string::npos) {
                LogError(__FILE__, __LINE__, "zk::CLocaleEditor::DecodeXmlText", 0,
                         "Failed to find closing ';' after encoded value in \"%s\".", in.c_str());
                ++i;
                continue;
            }
            const std::string number = in.substr(i + 2, close - i - 2);
            int32_t value = 0;
            bool parsed = false;
            if (!number.empty() && (number[0] == 'x' || number[0] == 'X')) {
                uint32_t hex = 0;
                parsed =
                    number.size() > 1 && ParseHexDigits(std::string_view(number).substr(1), hex) && hex <= 0x7FFFFFFFu;
                value = static_cast<int32_t>(hex);
            } else if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
                uint32_t hex = 0;
                parsed = ParseHexDigits(std::string_view(number).substr(2), hex) && hex <= 0x7FFFFFFFu;
                value = static_cast<int32_t>(hex);
            } else {
                parsed = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
                         ParseInt(number, value);
            }
            if (!parsed) {
                LogError(__FILE__, __LINE__, "zk::CLocaleEditor::DecodeXmlText", 0,
                         "Failed to parse \"%s\" as a number.", number.c_str());
                ++i;
                continue;
            }
            AppendUtf8(out, static_cast<uint32_t>(value));
            i = close + 1;
            continue;
        } else {
            ++i;  // an unknown "&" is dropped
            continue;
        }
        i = std::min(size, i + consumed);
    }
}

std::string CLocaleEditor::EncodeXmlText(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        switch (c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

std::string CLocaleEditor::BuildDump(const LocaleTextMap& map) {
    std::shared_ptr<IXMLNode> workbook = CreateXMLNode();
    workbook->SetName("Workbook");
    workbook->SetAttribute("xmlns", "urn:schemas-microsoft-com:office:spreadsheet");
    workbook->SetAttribute("xmlns:x", "urn:schemas-microsoft-com:office:excel");
    workbook->SetAttribute("xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet");
    std::shared_ptr<IXMLNode> sheet = workbook->AddChild();
    sheet->SetName("Worksheet");
    sheet->SetAttribute("ss:Name", "Arkusz1");
    std::shared_ptr<IXMLNode> table = sheet->AddChild();
    table->SetName("Table");
    table->SetAttribute("ss:ExpandedColumnCount", "2");
    table->SetAttribute("x:FullColumns", "1");
    table->SetAttribute("x:FullRows", "1");
    for (const char* width : {"200", "500"}) {
        std::shared_ptr<IXMLNode> column = table->AddChild();
        column->SetName("Column");
        column->SetAttribute("ss:AutoFitWidth", "0");
        column->SetAttribute("ss:Width", width);
    }
    for (const auto& [key, text] : map) {
        std::shared_ptr<IXMLNode> row = table->AddChild();
        row->SetName("Row");
        for (const std::string& value : {key, EncodeXmlText(text)}) {
            std::shared_ptr<IXMLNode> cell = row->AddChild();
            cell->SetName("Cell");
            std::shared_ptr<IXMLNode> data = cell->AddChild();
            data->SetName("Data");
            data->SetAttribute("ss:Type", "String");
            data->SetValue(value);
        }
    }
    std::shared_ptr<IStream> memory = MemoryStream::Create("dictionary dump");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    writer->WriteCString("<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n");
    workbook->SaveToStream(writer, EXMLText::RAW);
    return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
}

bool CLocaleEditor::WriteDictionaryDump(const std::string& name, const std::string& folder, const LocaleTextMap& map) {
    uint32_t flags = 0;
    if (folder.find("dumps/") != std::string::npos) {
        if (!IsInsideDumpsFolder(folder)) {
            LogError(__FILE__, __LINE__, "zk::CLocaleEditor::WriteDictionaryDump", 0,
                     "Refused to write a dictionary dump to \"%s\": it lies outside the dumps folder", folder.c_str());
            return false;
        }
        flags = OutsideRootdirs;
    }
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamWriter> writer = fileSystem ? fileSystem->WriteStream(name, folder, flags) : nullptr;
    if (!writer) return false;
    writer->WriteBytes(BuildDump(map));
    return true;
}

}  // namespace zk
