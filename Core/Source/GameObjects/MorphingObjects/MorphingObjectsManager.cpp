// CMorphingObjectsManager: counting a group, its labels and its events.

#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

namespace {

const std::string kMorphManagerOnCollect = "OnCollect";
const std::string kMorphManagerOnCollectAll = "OnCollectAll";
// The glyphs every count label may draw.
const std::string kMorphManagerDigits = "0123456789";

// Prefix i of a prefix list, when the list has one.
const std::string* PrefixAt(const std::vector<std::string>& prefixes, size_t index) {
    return index < prefixes.size() ? &prefixes[index] : nullptr;
}

// A plain count label: "$(prefix)n" kept for translation, or the bare
// number as final text.
void WriteCountLabel(CLabel& label, const std::string* prefix, int32_t count) {
    if (prefix)
        label.SetCaption(StringFormat("$(%s)%d", prefix->c_str(), count));
    else
        label.SetTranslatedCaption(StringFormat("%d", count));
}

void WriteCountLabels(const std::vector<reference_ptr<CLabel>>& labels, const std::vector<std::string>& prefixes,
                      int32_t count) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (std::shared_ptr<CLabel> label = labels[i].lock()) WriteCountLabel(*label, PrefixAt(prefixes, i), count);
}

// The digits and the prefix of each resolved label of a plain count list.
void GatherCountLabelTexts(const std::vector<reference_ptr<CLabel>>& labels, const std::vector<std::string>& prefixes,
                           std::vector<std::pair<std::string, std::string>>& out) {
    for (size_t i = 0; i < labels.size(); ++i) {
        std::shared_ptr<CLabel> label = labels[i].lock();
        if (!label) continue;
        out.emplace_back(label->GetFont(), kMorphManagerDigits);
        if (const std::string* prefix = PrefixAt(prefixes, i)) out.emplace_back(label->GetFont(), *prefix);
    }
}

}  // namespace

ZK_RTTI_IMPLEMENT(CMorphingObjectsManager, CHierarchyObject, 0)

bool CMorphingObjectsManager::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMorphingObjectsManager;
    FieldTable<C> fields(type);
    fields.Field("All MO count labels", &C::m_AllMOCountLabels);
    fields.Field("Collected MO count labels", &C::m_CollectedMOCountLabels);
    fields.Field("Collected/All MO count labels", &C::m_CollectedAllMOCountLabels);
    fields.Field("All MO count label prefix", &C::m_AllMOCountLabelPrefix, kFieldDisplayedText);
    fields.Field("Collected MO count label prefix", &C::m_CollectedMOCountLabelPrefix, kFieldDisplayedText);
    fields.Field("Collected/All MO count label prefix", &C::m_CollectedAllMOCountLabelPrefix, kFieldDisplayedText);
    fields.Field("Separator", &C::m_Separator, kFieldDisplayedText);
    fields.Field("Collect FX", &C::m_CollectFX);
    fields.Field("Group ID", &C::m_GroupID);
    fields.Field("All MO Achievement", &C::m_AllMOAchievement);
    fields.Field("Collected MO count", &C::m_CollectedMOCount, kFieldFlag1);
    fields.Category("Events");
    for (const std::string* event : {&kMorphManagerOnCollect, &kMorphManagerOnCollectAll})
        fields.Plain("Events", event->c_str(), kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

CMorphingObjectsManager::CMorphingObjectsManager() noexcept = default;
CMorphingObjectsManager::~CMorphingObjectsManager() = default;

// --- Loading ---

void CMorphingObjectsManager::OnLoad() {
    CHierarchyObject::OnLoad();
    SMorphingGroups& groups = GetMorphingGroups();
    // The last manager loaded for a group is the one its objects report to.
    groups.GroupManagers[m_GroupID] = rtti_pointer_cast<CMorphingObjectsManager>(GetSelf());
    if (IsHierarchyLocked()) return;
    // The saved count is not trusted: it is made again from the objects
    // loaded now; objects loaded later add themselves.
    m_CollectedMOCount = 0;
    const auto members = groups.GroupMembers.find(m_GroupID);
    if (members == groups.GroupMembers.end()) return;
    // A copy: registering hides objects, and their visibility hooks run
    // while the walk goes on.
    const std::vector<std::weak_ptr<CMorphingObject>> list = members->second;
    for (const std::weak_ptr<CMorphingObject>& entry : list)
        if (std::shared_ptr<CMorphingObject> object = entry.lock()) RegisterObject(object);
}

void CMorphingObjectsManager::Uninitialize() {
    SMorphingGroups& groups = GetMorphingGroups();
    const auto entry = groups.GroupManagers.find(m_GroupID);
    // Another manager that replaced this one keeps its place.
    if (entry != groups.GroupManagers.end() && entry->second.lock().get() == this) entry->second.reset();
    CHierarchyObject::Uninitialize();
}

void CMorphingObjectsManager::RegisterObject(const std::shared_ptr<CMorphingObject>& object) {
    if (!object) return;
    bool counted = object->IsCounted();
    if (!counted)
        if (std::shared_ptr<CEventAchievement> achievement = m_AllMOAchievement.lock())
            counted = achievement->IsObjectListed(object->GetObjectSelf());
    if (!counted) return;
    object->SetCollected(true);
    object->SetNoInput(true);
    object->SetVisible(false);
    ++m_CollectedMOCount;
}

// --- Collecting ---

void CMorphingObjectsManager::ObjectCollected(const std::shared_ptr<CMorphingObject>& object) {
    if (!object) return;
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    ++m_CollectedMOCount;
    UpdateCollectedLabels();
    PlayCollectEffect(*object);
    FireActions(kMorphManagerOnCollect);
    if (m_CollectedMOCount == GetGroupObjectCount(m_GroupID)) FireActions(kMorphManagerOnCollectAll);
    // Every collection feeds the group's achievement, which does its own
    // counting.
    if (std::shared_ptr<CEventAchievement> achievement = m_AllMOAchievement.lock())
        achievement->Collect(object->GetObjectSelf());
}

void CMorphingObjectsManager::PlayCollectEffect(CMorphingObject& object) {
    std::shared_ptr<CParticleEffect2D> effect = m_CollectFX.lock();
    if (!effect) return;
    std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy();
    HierarchyObjectPtr parent = object.GetParent();
    if (!hierarchy || !parent) return;
    HierarchyObjectPtr made = hierarchy->CloneObject(effect->GetObjectSelf(), parent);
    CHierarchyObject* held = CHierarchyObject::From(made);
    std::shared_ptr<CParticleEffect2D> copy = held ? rtti_pointer_cast<CParticleEffect2D>(held->GetSelf()) : nullptr;
    // A copy that is no particle effect is dropped: nothing plays it.
    if (!copy) return;
    // Both positions are relative to the object's parent.
    copy->SetPosition(object.GetPosition());
    copy->Play();
    copy->SetAutoDelete(true);
}

// --- Labels ---

void CMorphingObjectsManager::EnterLocation() {
    CHierarchyObject::EnterLocation();
    // The number of loaded objects is written only under a game root: a
    // hierarchy root that keeps its bit 0 ("FirstEnter"), which is what
    // IsFirstEnter asks.
    if (IsFirstEnter()) WriteCountLabels(m_AllMOCountLabels, m_AllMOCountLabelPrefix, GetGroupObjectCount(m_GroupID));
    UpdateCollectedLabels();
}

void CMorphingObjectsManager::UpdateCollectedLabels() {
    const int32_t collected = m_CollectedMOCount;
    const int32_t all = GetGroupObjectCount(m_GroupID);
    WriteCountLabels(m_CollectedMOCountLabels, m_CollectedMOCountLabelPrefix, collected);
    // The separator is a dictionary key, referenced like the prefixes.
    for (size_t i = 0; i < m_CollectedAllMOCountLabels.size(); ++i) {
        std::shared_ptr<CLabel> label = m_CollectedAllMOCountLabels[i].lock();
        if (!label) continue;
        if (const std::string* prefix = PrefixAt(m_CollectedAllMOCountLabelPrefix, i))
            label->SetCaption(StringFormat("$(%s)%d$(%s)%d", prefix->c_str(), collected, m_Separator.c_str(), all));
        else
            label->SetCaption(StringFormat("%d$(%s)%d", collected, m_Separator.c_str(), all));
    }
}

void CMorphingObjectsManager::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
    GatherCountLabelTexts(m_AllMOCountLabels, m_AllMOCountLabelPrefix, out);
    GatherCountLabelTexts(m_CollectedMOCountLabels, m_CollectedMOCountLabelPrefix, out);
    for (size_t i = 0; i < m_CollectedAllMOCountLabels.size(); ++i) {
        std::shared_ptr<CLabel> label = m_CollectedAllMOCountLabels[i].lock();
        if (!label) continue;
        out.emplace_back(label->GetFont(), kMorphManagerDigits);
        out.emplace_back(label->GetFont(), m_Separator);
        if (const std::string* prefix = PrefixAt(m_CollectedAllMOCountLabelPrefix, i))
            out.emplace_back(label->GetFont(), *prefix);
    }
}

}  // namespace zk
