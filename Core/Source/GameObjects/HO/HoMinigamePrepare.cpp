// Preparing an HO minigame for the instance that loaded it: the game gets
// its own copies of the background and the configuration (the loaded file
// may be shared by several scenes), every reference that named a part of
// the source background is turned to that part's copy, and the game is
// attached to the copied background. Also the free helpers the minigames
// share: the player's handedness, the ancestor test and the typed clone.
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/GameObjects/HO/HoMinigameConfig.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/Services/Services.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

namespace {

// Identities are matched without their tag word: a reference carries the
// tag of the hierarchy it was read into, its target the one it was made in.
MORL_GUID Untagged(MORL_GUID guid) {
    guid.tag = 0;
    return guid;
}

// Each object of the source tree to its copy, the trees walked side by
// side; a child the copy lacks (at its place or by name) is passed over.
void MapCopies(CHierarchyObject& source, CHierarchyObject& copy, GuidMap& out) {
    out[Untagged(*source.GetGuid())] = Untagged(*copy.GetGuid());
    const std::vector<CHierarchyObject*>& from = source.GetChildren();
    const std::vector<CHierarchyObject*>& to = copy.GetChildren();
    for (size_t i = 0; i < from.size(); ++i) {
        CHierarchyObject* match = i < to.size() && to[i]->GetName() == from[i]->GetName() ? to[i] : nullptr;
        for (size_t j = 0; !match && j < to.size(); ++j)
            if (to[j]->GetName() == from[i]->GetName()) match = to[j];
        if (match) MapCopies(*from[i], *match, out);
    }
}

// The copy's identity with the reference's own tag; false when the
// reference names nothing of the source.
bool Redirected(const MORL_GUID& stored, const GuidMap& cloned, MORL_GUID& out) {
    if (stored.IsNull()) return false;
    auto it = cloned.find(Untagged(stored));
    if (it == cloned.end()) return false;
    out = it->second;
    out.tag = stored.tag;
    return true;
}

// Turns every reference field of the object (single or list) that names a
// source object to its copy; the number of references turned.
int32_t RedirectObjectReferences(CHierarchyObject& object, const GuidMap& cloned) {
    const ClassTypeInfoPtr type = object.GetClassTypeInfo();
    if (!type) return 0;
    CRttiClass* self = &object;
    int32_t updated = 0;
    for (const std::shared_ptr<CClassField>& field : type->GetFields()) {
        if (!field || field->GetTypeCode() != kValueReference) continue;
        MORL_GUID target;
        if (field->IsVector()) {
            const uint32_t count = field->GetItemCount(self);
            for (uint32_t i = 0; i < count; ++i) {
                MORL_GUID stored;
                if (field->GetItemGuid(self, i, stored) && Redirected(stored, cloned, target) &&
                    field->SetItemGuid(self, i, target, stored.tag))
                    ++updated;
            }
            continue;
        }
        auto* reference = static_cast<base_reference_ptr*>(field->GetValueAddress(self));
        if (reference && Redirected(reference->GetGuid(), cloned, target)) {
            reference->SetGuid(target);
            ++updated;
        }
    }
    return updated;
}

int32_t RedirectTreeReferences(CHierarchyObject& object, const GuidMap& cloned) {
    int32_t updated = RedirectObjectReferences(object, cloned);
    for (CHierarchyObject* child : object.GetChildren())
        if (child) updated += RedirectTreeReferences(*child, cloned);
    return updated;
}

}  // namespace

bool IsLeftHandedMode() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsLeftHandedMode();
}

bool IsInHierarchyOf(const HierarchyObjectPtr& object, const HierarchyObjectPtr& ancestor) {
    CHierarchyObject* wanted = CHierarchyObject::From(ancestor);
    if (!wanted) return false;
    for (CHierarchyObject* walk = CHierarchyObject::From(object); walk; walk = walk->GetParentRaw())
        if (walk == wanted) return true;
    return false;
}

HierarchyObjectPtr CloneIntoHierarchy(const HierarchyObjectPtr& parent, const HierarchyObjectPtr& object,
                                      GuidMap* cloned) {
    CHierarchyObject* target = CHierarchyObject::From(parent);
    CHierarchyObject* source = CHierarchyObject::From(object);
    std::shared_ptr<CHierarchy> hierarchy = target ? target->GetOwnerHierarchy() : nullptr;
    if (!source || !hierarchy) return nullptr;
    HierarchyObjectPtr copy = hierarchy->CloneObject(object, parent);
    CHierarchyObject* made = CHierarchyObject::From(copy);
    if (made && cloned) MapCopies(*source, *made, *cloned);
    return copy;
}

int32_t CHoMinigameBase::RedirectGameReferences(CHierarchyObject& object, const GuidMap& cloned, bool actions) {
    // Everything at and below an action is the actions' share.
    if (object.IsKindOf(CActionLogic::GetStaticTypeInfo().get()))
        return actions ? RedirectTreeReferences(object, cloned) : 0;
    int32_t updated = actions ? 0 : RedirectObjectReferences(object, cloned);
    for (CHierarchyObject* child : object.GetChildren())
        if (child) updated += RedirectGameReferences(*child, cloned, actions);
    return updated;
}

std::shared_ptr<CHoMinigameBackground> CHoMinigameBase::CloneBackground(
    const HierarchyObjectPtr& parent, const std::shared_ptr<CHoMinigameBackground>& source, GuidMap& cloned) {
    ZK_LOG_MESSAGE(1, "HO MG BKG Colning ...");
    std::shared_ptr<CHoMinigameBackground> copy =
        CloneIntoHierarchy<CHoMinigameBackground>(parent, source->GetObjectSelf(), &cloned);
    if (!copy) {
        ZK_LOG_ERROR(1, "Can't clone HoMinigame background object !");
        return nullptr;
    }
    ZK_LOG_MESSAGE(1, "HO MG BKG Cloned");
    return copy;
}

void CHoMinigameBase::CloneConfig(const HierarchyObjectPtr& parent, GuidMap& cloned) {
    std::shared_ptr<CHoMinigameConfig> config = GetConfig();
    if (!config) return;
    const HierarchyObjectPtr at = config->GetObjectSelf();
    // A configuration inside the game or inside its own background copy is
    // this game's already.
    std::shared_ptr<CHoMinigameBackground> background = GetBackground();
    if (IsInHierarchyOf(at, GetObjectSelf()) || (background && IsInHierarchyOf(at, background->GetObjectSelf())))
        return;
    std::shared_ptr<CHoMinigameConfig> copy = CloneIntoHierarchy<CHoMinigameConfig>(parent, at);
    if (!copy) {
        ZK_LOG_ERROR(1, "Couldn't clone config for '%s' minigame class", GetClassName().c_str());
        return;
    }
    m_ConfigObject = copy->GetSelf();
    ZK_LOG_MESSAGE(1, "HO MG %d Config references updated", RedirectTreeReferences(*copy, cloned));
}

void CHoMinigameBase::PrepareHoMinigame(const std::shared_ptr<CHOInstance>& instance) {
    const HierarchyObjectPtr parent = GetParent();
    if (!parent) return;
    std::shared_ptr<CHoMinigameBackground> source = GetBackground();
    if (!source) {
        ZK_LOG_ERROR(1, "Minigame background is not specified !");
        return;
    }
    GuidMap cloned;
    std::shared_ptr<CHoMinigameBackground> background = CloneBackground(parent, source, cloned);
    if (!background) return;
    const int32_t updated = RedirectGameReferences(*this, cloned, false) + RedirectTreeReferences(*background, cloned);
    ZK_LOG_MESSAGE(1, "HO MG %d References updated", updated);
    // From here on the game's background is its copy.
    m_BackgroundObject = background->GetSelf();
    CloneConfig(parent, cloned);
    ZK_LOG_MESSAGE(1, "HO MG %d Action references updated", RedirectGameReferences(*this, cloned, true));
    m_HOInstance = instance ? instance->GetSelf() : std::shared_ptr<CRttiClass>();
    background->AttachMinigame(rtti_pointer_cast<CHoMinigameBase>(GetSelf()));
    if (instance && background->IsBlockingHoZooming())
        if (std::shared_ptr<CBaseScene2D> scene = instance->FindParentScene()) scene->SetZoomingBlocked(true);
}

}  // namespace zk
