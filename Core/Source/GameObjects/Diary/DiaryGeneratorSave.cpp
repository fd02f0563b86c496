// CDiaryPageGenerator: loading (the queues, the page areas, the pages of a
// restored game) and the saved entries: custom-data chunk 2, an entry count
// and one fixed-size record per entry.

#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

// A queue shows its objectives one after another only while a scenario
// reports the end of each; without one it is left as it is.
void ProvideToQueue(const reference_ptr<CHierarchyObjectQueue>& link, const reference_ptr<CScenario>& scenario,
                    const std::shared_ptr<CRttiClass>& self, const char* function) {
    std::shared_ptr<CHierarchyObjectQueue> queue = link.lock();
    if (!queue || !scenario.lock()) return;
    queue->m_ObjectsProvider = self;
    queue->SetPerformActionFunctionName(function);
}

}  // namespace

void CDiaryPageGenerator::OnLoad() {
    CPanel::OnLoad();
    if (IsEditorMode()) return;
    ProvideToQueue(m_NewObjectiveQueue, m_NewObjectiveShowScenario, GetSelf(), "PerformAddObjective");
    ProvideToQueue(m_CompletedObjectiveQueue, m_CompletedObjectiveShowScenario, GetSelf(), "PerformCompletedObjective");
    std::shared_ptr<IHierarchyObjectCollection> areas = CollectChildren(CDiaryPageGenerationArea::GetStaticTypeInfo());
    for (int i = 0; areas && i < areas->GetCount(); ++i)
        if (CHierarchyObject* area = CHierarchyObject::From(areas->GetObject(i))) m_PageAreas.emplace_back(area->GetSelf());
    for (const EntryPtr& entry : m_Entries) {
        for (const std::shared_ptr<CLabel>& label : {entry->GetDescriptionLabel(), entry->GetTitleLabel()}) {
            if (!label) continue;
            label->UpdateFontMetrics();
            label->MarkLayoutDirty();
            label->MarkPositionsDirty();
        }
    }
    LayoutPages();
    ShowPage(GetPageCount() - 1, -1);
}

void CDiaryPageGenerator::LoadMissingField(const std::string& name, const std::string& group,
                                           const std::string& value) {
    if (name == "Objective title hint background object") {
        LogWarning(__FILE__, __LINE__, "zk::CDiaryPageGenerator::LoadMissingField", 0,
                   "\"Objective title hint background object\" in DiaryPageGenerator is deprecated! Use \"Objective "
                   "title hint background texture\" instead! Object %s",
                   GetPath().c_str());
    }
    CPanel::LoadMissingField(name, group, value);
}

bool CDiaryPageGenerator::HasCustomData(bool binary) { return CPanel::HasCustomData(binary) || !m_Entries.empty(); }

bool CDiaryPageGenerator::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    if (!CPanel::SaveCustomData(blob)) return false;
    if (m_Entries.empty() || !blob) return true;
    const uint32_t position = BeginCustomDataChunk(kEntriesChunkTag, *blob);
    const uint32_t count = static_cast<uint32_t>(m_Entries.size());
    blob->Write(count);
    for (const EntryPtr& entry : m_Entries) entry->Save(*blob);
    return EndCustomDataChunk(position, sizeof(count) + count * kSavedEntryBytes, *blob);
}

bool CDiaryPageGenerator::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) {
    CPanel::LoadCustomData(blob, context);
    std::shared_ptr<IStream> stream = blob ? blob->GetStream() : nullptr;
    if (!stream) return true;
    const uint32_t start = stream->Tell();
    const uint32_t size = ReadCustomDataChunkHeader(kEntriesChunkTag, *blob);
    if (stream->Tell() == start) return true;  // no saved entries
    const uint32_t left = stream->GetSize() > stream->Tell() ? stream->GetSize() - stream->Tell() : 0;
    const uint32_t payload = std::min(size, left);
    uint32_t count = 0;
    // The count is checked against the bytes there before anything is made.
    if (payload < sizeof(count) || blob->Read(&count, sizeof(count)) != sizeof(count)) {
        LogError(__FILE__, __LINE__, "zk::CDiaryPageGenerator::LoadCustomData", 0,
                 "Saved objective entries of %s hold no count (%u bytes), ignored", GetPath().c_str(), payload);
    } else if (count > (payload - sizeof(count)) / kSavedEntryBytes) {
        LogError(__FILE__, __LINE__, "zk::CDiaryPageGenerator::LoadCustomData", 0,
                 "Saved objective entries of %s claim %u entries in %u bytes, ignored", GetPath().c_str(), count,
                 payload);
    } else {
        m_Entries.reserve(m_Entries.size() + count);
        for (uint32_t i = 0; i < count; ++i) {
            EntryPtr entry = std::make_shared<objective_entry>();
            if (!entry->Load(*blob, *this)) break;
            m_Entries.push_back(entry);
            ConnectEntry(entry);
        }
    }
    stream->Seek(static_cast<int32_t>(start + 8 + payload), SeekBegin);
    return true;
}

}  // namespace zk
