// The second build: its classes changed since SaveV1 (a class registered
// before them so every serial shifts, a field added first, "Weight" retyped
// from float to double, "Removed" gone, the trigger "OnDrop" gone, the
// method "Empty" renamed "Drain"). It loads both files SaveV1 wrote
// and checks every object.
//   LoadV2 <chunk file> <stream file>

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/RTTI/TriggersList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/RTTI/Serialization/CrossBuild/CrossBuildData.h"
#include "Tests/Core/RTTI/Serialization/ObjectFile.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"

namespace crossbuild {

using namespace zk;

class CCrossAdded : public CRttiClass {
    ZK_RTTI_CLASS(CCrossAdded)
public:
    int32_t m_Extra = 0;
};

class CCrossItem : public CRttiClass {
    ZK_RTTI_CLASS(CCrossItem)
public:
    int32_t m_Added = 17;
    int32_t m_Count = 0;
    double m_Weight = 0.0;
    std::string m_Label;
    vec2 m_Position{0.0f, 0.0f};
    std::vector<int32_t> m_History;
};

class CCrossBox : public CRttiClass {
    ZK_RTTI_CLASS(CCrossBox)
public:
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& reader, const SLoadContext&) override {
        m_Blob = reader->ReadAll();
        return true;
    }
    using CRttiClass::LoadCustomData;
    void Fill() {}
    void Drain() {}
    int32_t m_Capacity = 0;
    std::string m_Blob;
};

ZK_RTTI_IMPLEMENT(CCrossAdded, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CCrossItem, CRttiClass, 0)
ZK_RTTI_IMPLEMENT(CCrossBox, CRttiClass, 0)

bool CCrossAdded::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrossAdded> fields(type);
    fields.Field("Extra", &CCrossAdded::m_Extra);
    return true;
}

bool CCrossItem::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrossItem> fields(type);
    fields.Field("Added", &CCrossItem::m_Added);
    fields.Field("Count", &CCrossItem::m_Count);
    fields.Field("Weight", &CCrossItem::m_Weight);
    fields.Field("Label", &CCrossItem::m_Label);
    fields.Field("Position", &CCrossItem::m_Position);
    fields.Field("History", &CCrossItem::m_History);
    fields.Bit("Open", &CCrossItem::m_BoolFields, 0x1);
    DeclareTrigger<void (*)()>(type, "OnUse");
    return true;
}

bool CCrossBox::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCrossBox> fields(type);
    fields.Field("Capacity", &CCrossBox::m_Capacity);
    DeclareFunction(type, "Fill", &CCrossBox::Fill);
    DeclareFunction(type, "Drain", &CCrossBox::Drain);
    return true;
}

// Every stored value back, the retyped one left at its default.
bool Matches(const CRttiClass& object, uint32_t i) {
    MORL_GUID id = *object.GetGuid();
    if (!(id == ObjectId(i))) return false;
    if (IsItem(i)) {
        auto* item = dynamic_cast<const CCrossItem*>(&object);
        // "OnUse" alone: Fill bound to the next box, the renamed method unbound.
        TriggerInstancePtr onUse = item ? item->FindTrigger("OnUse") : TriggerInstancePtr();
        if (!onUse || onUse->GetConnectionCount() != 2 || item->GetTriggers()->GetCount() != 1) return false;
        FunctionBase* fill = onUse->GetConnection(0);
        if (fill->GetFunctionName() != "Fill" || !(fill->GetTargetGuid() == ObjectId(i + 1)) ||
            onUse->GetConnection(1)->GetFunctionDef())
            return false;
        return item->m_Added == 17 && item->m_Count == ItemCount(i) && item->m_Weight == 0.0 &&
               item->m_Label == ItemLabel(i) && item->m_Position == ItemPosition(i) &&
               item->m_History == ItemHistory(i) && item->GetBoolFields() == ItemBools(i);
    }
    auto* box = dynamic_cast<const CCrossBox*>(&object);
    return box && box->m_Capacity == BoxCapacity(i) && box->m_Blob == BoxBlob(i);
}

int CheckChunkForm(const std::string& path) {
    zk::TestSupport::LogCapture log;
    const std::vector<uint8_t> file = ReadFileByteVector(path);
    std::shared_ptr<IStream> plain = DecompressStream(
        MemoryStream::Create(file.data(), static_cast<uint32_t>(file.size()), false, false, path.c_str()), nullptr);
    objfile::SLoadResult result;
    if (plain) result = objfile::LoadFromBytes(plain->GetData(), plain->GetSize());
    log.Stop();
    const std::vector<std::string> lines = Complaints(log);
    uint32_t good = 0;
    for (uint32_t i = 0; i < result.objects.size(); ++i) good += Matches(*result.objects[i], i);
    const size_t retyped =
        CountOf(lines, "Field Weight for class CCrossItem can't be loaded - incompatible types 9!=10");
    const size_t gone = CountOf(lines, "Trigger CCrossItem:: not found during load");
    std::printf(
        "chunk form: %zu objects loaded, %u match, %zu retyped-field warnings, %zu removed-trigger warnings, "
        "%zu log lines\n",
        result.objects.size(), good, retyped, gone, lines.size());
    return result.complete && good == kObjectCount && retyped == 1 && gone == kObjectCount / 2 &&
                   lines.size() == retyped + gone
               ? 0
               : 1;
}

int CheckStreamForm(const std::string& path) {
    zk::TestSupport::LogCapture log;
    const std::vector<uint8_t> file = ReadFileByteVector(path);
    std::shared_ptr<IStreamReader> reader = StreamReader::Create(
        MemoryStream::Create(file.data(), static_cast<uint32_t>(file.size()), false, false, path.c_str()), true);
    uint32_t good = 0;
    uint32_t loaded = 0;
    for (uint32_t i = 0; i < kObjectCount; ++i) {
        std::string className;
        MORL_GUID id;
        reader->Read(className);
        reader->Read(&id);
        std::shared_ptr<CRttiClass> object;
        if (ClassTypeInfoPtr type = CRTTISystem::FindType(className, false)) type->CreateInstance(object, id, "");
        uint32_t count = 0;
        if (!object || !object->Load(*reader, SLoadContext(), count)) break;
        ++loaded;
        good += Matches(*object, i);
    }
    log.Stop();
    const std::vector<std::string> lines = Complaints(log);
    const size_t retyped = CountOf(lines, "Incompatible type for CCrossItem::Weight field - can't load");
    const size_t gone = CountOf(lines, "Trigger CCrossItem::OnDrop not found during load");
    std::printf(
        "stream form: %u objects loaded, %u match, %zu retyped-field errors, %zu removed-trigger warnings, "
        "%zu log lines\n",
        loaded, good, retyped, gone, lines.size());
    // One line per item that stored a weight: item 0's is the default and
    // was not saved.
    return good == kObjectCount && retyped == kObjectCount / 2 - 1 && gone == kObjectCount / 2 &&
                   lines.size() == retyped + gone
               ? 0
               : 1;
}

}  // namespace crossbuild

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    ZarnelTest::EngineRoot root;
    if (!root.RegisterClasses()) return 2;
    const int chunks = crossbuild::CheckChunkForm(argv[1]);
    const int stream = crossbuild::CheckStreamForm(argv[2]);
    return chunks | (stream << 1);
}
