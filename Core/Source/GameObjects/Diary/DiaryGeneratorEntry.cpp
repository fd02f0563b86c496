// CDiaryPageGenerator::objective_entry: one objective's labels and state
// image, made as children of the generator, and its saved record.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstring>

namespace zk {

using Entry = CDiaryPageGenerator::objective_entry;

namespace {

// The identity without its tag word: the 16 bytes a record stores.
constexpr uint32_t kRecordGuidBytes = 16;

void WriteRecordGuid(IStreamWriter& writer, const MORL_GUID& guid) { writer.Write(&guid, kRecordGuidBytes); }

bool ReadRecordGuid(IStreamReader& reader, uint32_t tag, base_reference_ptr& link) {
    MORL_GUID guid;
    if (reader.Read(&guid, kRecordGuidBytes) != kRecordGuidBytes) return false;
    // An all-zero record is an unset link and stays null.
    if (!guid.IsNull()) guid.tag = tag;
    link.SetGuid(guid);
    return true;
}

}  // namespace

Entry::objective_entry(const std::shared_ptr<CDiaryObjective>& objective,
                       const std::shared_ptr<CDiaryPageGenerator>& generator, bool hasStateImage) {
    if (objective) m_Objective = objective;
    if (generator) m_Generator = generator;
    if (!generator || !objective) return;
    const std::string& name = objective->GetName();
    std::shared_ptr<CLabel> title = generator->CreateChildAs<CLabel>("title_" + name);
    std::shared_ptr<CLabel> description = generator->CreateChildAs<CLabel>("desc_" + name);
    if (title) m_TitleLabel = title;
    if (description) m_DescriptionLabel = description;
    if (!hasStateImage || !title) return;
    if (std::shared_ptr<CPanel> image = title->CreateChildAs<CPanel>("state_" + name)) m_StatePanel = image;
}

std::shared_ptr<CLabel> Entry::GetTitleLabel() const { return m_TitleLabel.lock(); }
std::shared_ptr<CLabel> Entry::GetDescriptionLabel() const { return m_DescriptionLabel.lock(); }
std::shared_ptr<CDiaryObjective> Entry::GetObjective() const { return m_Objective.lock(); }
std::shared_ptr<CPanel> Entry::GetStatePanel() const { return m_StatePanel.lock(); }

std::string Entry::GetTitleText() const {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    return title ? title->GetCaption() : std::string();
}

bool Entry::IsFor(const std::shared_ptr<CDiaryObjective>& objective) const {
    std::shared_ptr<CDiaryObjective> mine = GetObjective();
    if (!mine || !objective) return false;
    return std::memcmp(mine->GetGuid(), objective->GetGuid(), kRecordGuidBytes) == 0;
}

namespace {

void ApplyStyle(const std::shared_ptr<CLabel>& label, const std::shared_ptr<CDiaryObjectiveStyle>& style,
                const std::string* caption) {
    if (!label || !style) return;
    label->SetFont(style->GetFont());
    if (caption) label->SetCaption(*caption);
    label->SetColor(style->GetColor());
}

}  // namespace

void Entry::ApplyTitleStyle(const std::shared_ptr<CDiaryObjectiveStyle>& style) {
    std::shared_ptr<CDiaryObjective> objective = GetObjective();
    ApplyStyle(GetTitleLabel(), style, objective ? &objective->m_Title : nullptr);
}

void Entry::ApplyDescriptionStyle(const std::shared_ptr<CDiaryObjectiveStyle>& style) {
    std::shared_ptr<CDiaryObjective> objective = GetObjective();
    ApplyStyle(GetDescriptionLabel(), style, objective ? &objective->m_Description : nullptr);
}

void Entry::SetWidth(float width) {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    if (!title || !description) return;
    title->SetWidth(width);
    description->SetWidth(width);
}

void Entry::SetPosition(const vec2& position) {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    if (!title || !description) return;
    title->SetPosition(position);
    description->SetPosition(vec2{position.x, position.y + title->GetHeight()});
}

float Entry::GetHeight() const {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    return title && description ? title->GetHeight() + description->GetHeight() : 0.0f;
}

void Entry::AttachToArea(const std::shared_ptr<CDiaryPageGenerationArea>& area) {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    if (!area || !title || !description) return;
    area->SetPivot(vec2{0.0f, 0.0f});
    const HierarchyObjectPtr target = area->GetObjectSelf();
    title->MoveTo(target);
    description->MoveTo(target);
    title->SetWidth(area->GetWidth());
    description->SetWidth(area->GetWidth());
}

void Entry::Show() {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    if (!title || !description) return;
    title->SetVisible(true);
    description->SetVisible(true);
}

void Entry::Hide() {
    std::shared_ptr<CLabel> title = GetTitleLabel();
    std::shared_ptr<CLabel> description = GetDescriptionLabel();
    if (!title || !description) return;
    title->SetVisible(false);
    description->SetVisible(false);
}

bool Entry::Save(IStreamWriter& writer) const {
    WriteRecordGuid(writer, m_TitleLabel.GetGuid());
    WriteRecordGuid(writer, m_DescriptionLabel.GetGuid());
    WriteRecordGuid(writer, m_Objective.GetGuid());
    WriteRecordGuid(writer, m_Generator.GetGuid());
    // A missing image is saved as none, so a later load does not look for it.
    const MORL_GUID image = GetStatePanel() ? m_StatePanel.GetGuid() : MORL_GUID();
    WriteRecordGuid(writer, image);
    return writer.Write(m_EntryExtraSpace) == sizeof(float);
}

// The records hold identities without their tag word; the links take the
// generator's hierarchy's, as the text form of references does.
bool Entry::Load(IStreamReader& reader, const CHierarchyObject& generator) {
    const CHierarchy* hierarchy = generator.GetHierarchyRaw();
    const uint32_t tag = hierarchy ? hierarchy->GetInstanceTag() : 0;
    base_reference_ptr* links[] = {&m_TitleLabel, &m_DescriptionLabel, &m_Objective, &m_Generator, &m_StatePanel};
    for (base_reference_ptr* link : links)
        if (!ReadRecordGuid(reader, tag, *link)) return false;
    float space = 0.0f;
    if (reader.Read(&space, sizeof(space)) != sizeof(space)) return false;
    m_EntryExtraSpace = space;
    return true;
}

}  // namespace zk
