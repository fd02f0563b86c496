// Every creatable widget class of the live registry, created by class name,
// every field given another value, saved by the engine's writer as a map file
// and as a binary twin, and loaded back from each: every field comes back by
// its full name. The registry's default check passes for every widget class,
// and a stored field the class does not know is refused while its siblings
// load. The walk covers the widget classes of later issues as well.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/Widgets/Registry/WRClasses.h"
#include "Tests/Core/Widgets/Registry/WRFieldValues.h"
#include "Tests/Core/Widgets/Registry/WRRegistryWalk.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wrtest {
namespace {

const char kMismatch[] = "Default value mismatch for field";

struct SSavedSubject {
    FieldTexts defaults;
    FieldTexts changed;
    FieldTexts carriedByMapFile;
    FieldTexts carriedByTwin;
    // Flag fields of widget classes whose bit is neither in the bool-field
    // word nor a view of another field.
    std::vector<std::string> bitsElsewhere;
};

// A flag field that views a bit of another field of the class (the zoom
// scene's blur channels of "Allowed Render Channels"): that field carries it.
bool ViewsAnotherField(const CClassTypeInfo& type, const CClassField& bit, CRttiClass& object) {
    for (const FieldPtr& field : type.GetFields())
        if (field->GetMask() == 0 && HoldsValue(*field) &&
            field->GetStorageAddress(&object) == bit.GetStorageAddress(&object))
            return true;
    return false;
}

// Widget flags live in the object's bool-field word, which the binary forms
// store whole, unless they view another field.
std::vector<std::string> WidgetBitsOutsideTheBoolWord(const CClassTypeInfo& type, CRttiClass& object) {
    std::vector<std::string> outside;
    for (const FieldPtr& field : type.GetFields()) {
        const CClassTypeInfo* owner = field->GetOwnerRaw();
        if (field->GetMask() == 0 || !owner || !owner->IsKindOf(CWidget::GetStaticTypeInfo().get())) continue;
        if (ViewsAnotherField(type, *field, object)) continue;
        const uint32_t before = object.GetBoolFields();
        std::string text;
        field->ToString(&object, text);
        field->FromString(&object, text == "1" ? "0" : "1", 0);
        if ((object.GetBoolFields() ^ before) != field->GetMask()) outside.push_back(field->GetFullName());
        field->FromString(&object, text, 0);
    }
    return outside;
}

// The single object under the hierarchy's root.
CRttiClass* Subject(CHierarchy& map) {
    const HierarchyObjectPtr root = map.HasRoot() ? map.GetRoot() : HierarchyObjectPtr();
    if (!root || root->GetChildCount() != 1) return nullptr;
    return CHierarchyObject::From(root->GetChild(0));
}

// An object of the class made by name, every field changed, saved as the
// map file and as a twin of another name (a twin beside its map file would
// be read in its place).
void SaveChanged(const ClassTypeInfoPtr& type, const std::string& mapPath, const std::string& twinPath,
                 SSavedSubject& saved) {
    std::shared_ptr<CHierarchy> map = ZarnelTest::MakeHierarchy("WRRoundTrip");
    const HierarchyObjectPtr made = map->CreateObject(type->GetName(), "Subject", map->GetRoot());
    CRttiClass* object = CHierarchyObject::From(made);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetClassTypeInfo(), type);
    saved.defaults = DescribeFields(*type, object);
    saved.bitsElsewhere = WidgetBitsOutsideTheBoolWord(*type, *object);
    ChangeEveryField(*type, object);
    saved.changed = DescribeFields(*type, object);
    saved.carriedByMapFile = CarriedBy(*type, *object, EStoredForm::kMapFile);
    saved.carriedByTwin = CarriedBy(*type, *object, EStoredForm::kBinaryTwin);
    EXPECT_TRUE(map->Save(mapPath, ""));
    EXPECT_TRUE(map->SaveToStream(twinPath));
    map->Finalize();
}

// Fields a class fills from its other fields when it loads, so their stored
// values do not come back: the comment label captures its font and colour,
// a minigame piece keeps its texture as its texture copy.
struct SCapturedAtLoad {
    const char* className;
    const char* field;
    const char* source;
};
const SCapturedAtLoad kCapturedAtLoad[] = {{"CCommentLabel", "Default Font", "Font Name"},
                                           {"CCommentLabel", "Default Color", "Color"},
                                           {"CMinigameObject", "Texture copy", "Texture Name"}};

// Fields a class recomputes when it loads, whatever was stored: the fader's
// amplitude multiplier follows "Randomize"; a tool box takes the height of
// its visible slots (which moves a centred pivot) and settles hidden. Neither
// side compares them.
struct SRecomputedAtLoad {
    const char* className;
    const char* field;
};
const SRecomputedAtLoad kRecomputedAtLoad[] = {
    {"CFader", "Ampl Multipler"},
    {"CToolBox", "Height"},
    {"CToolBox", "ShowRatio"},
    {"CToolBox", "Transformation.Pivot"},
    {"CToolBox", "Transformation.Position"},
    // The door's hinge sets its pivot and rotation when the drawable is made.
    {"C3DDoorObject", "Model Transformation.Rotation Pivot"},
    {"C3DDoorObject", "Model Transformation.Rotation"},
    // The extended highlight takes its parent as the one to return to.
    {"CHighLightEx", "ParentObject"},
    // Diary pages and their content show or hide by "unlocked" when a game
    // loads them.
    {"CDiaryPage", "Visible"},
    {"CDiaryPageContent", "Visible"},
    // A highlight covers the screen from its scene's origin (pivot 0, 0)
    // whenever its overlay is set up, loading included.
    {"CHighLight", "Width"},
    {"CHighLight", "Height"},
    {"CHighLight", "Transformation.Pivot"},
    {"CHighLight", "Transformation.Position"},
    // A cut-scene invoker covers the native resolution from its scene's
    // origin (pivot 0, 0) whenever it is set up, loading included.
    {"CCutsceneInvoker", "Width"},
    {"CCutsceneInvoker", "Height"},
    {"CCutsceneInvoker", "Transformation.Pivot"},
    {"CCutsceneInvoker", "Transformation.Position"},
    {"CCutsceneInvokerLooped", "Width"},
    {"CCutsceneInvokerLooped", "Height"},
    {"CCutsceneInvokerLooped", "Transformation.Pivot"},
    {"CCutsceneInvokerLooped", "Transformation.Position"},
    // A new highlight sets the scene graph's bit 0x4 at its creation only,
    // so the value the test gives it is the class's own and is not written.
    {"CHighLight", "Force Color"},
    // An item box whose display panel does not resolve makes its own when it
    // loads in a game.
    {"CItemBox", "m_DisplayPanel"},
    // An HO game item whose hint does not resolve makes its own when it loads.
    {"CHOGameItem", "Hint"},
    // A rope whose hint hook does not resolve makes its own when it loads
    // in a game.
    {"CRopeObject", "HintHook"},
    // A new item owner or item widget puts its pivot in its centre at its
    // creation only, so the value the test gives "Pivot In Center" is the
    // class's own and is not written, and a loaded one, made without it,
    // keeps its position where the stored pivot leaves it.
    {"CItemV2Owner", "Pivot In Center"},
    {"CItemV2Owner", "Transformation.Position"},
    {"CItemV2Widget", "Pivot In Center"},
    {"CItemV2Widget", "Transformation.Position"},
    // Hidden-object and minigame switchers saved without "FixedSwitcher"
    // take the close-up cursor when they load, and set the flag.
    {"CHOSwitcher", "Cursor"},
    {"CHOSwitcher", "FixedSwitcher"},
    {"CMinigameSwitcher", "Cursor"},
    {"CMinigameSwitcher", "FixedSwitcher"},
    // The zoom's background and close button enable their input when they
    // load, as they discard what the designers connected to their events.
    {"CZoomBackground", "No Input"},
    {"CZoomCloseButton", "No Input"},
    // An interactive object takes no pointer input itself: it sets its own
    // "No Input" when made and when loaded.
    {"CBaseInteractiveObject", "No Input"},
    // A tutorial takes no pointer input itself (its children do): it sets
    // its own "No Input" when made and when loaded.
    {"CTutorialObject", "No Input"},
    // A tutorial arrow takes the alpha and scale it first loads with as its
    // originals (once), and its fader's multiplier from the fader's weight.
    {"CTutorialArrow", "Original alpha"},
    {"CTutorialArrow", "Original scale"},
    {"CTutorialArrow", "Original saved"},
    {"CTutorialArrow", "Fader Settings.Ampl Multipler"},
    // A book makes its hint hook when the stored one does not resolve, puts
    // a current page outside its (here empty) list back to 0, and with
    // custom positions takes the position of its current page.
    {"CBook", "Hint Hook"},
    {"CBook", "Current page number"},
    {"CBook", "Transformation.Position"},
};

// Fields a class sets on a new object only, so the value the test gives
// them is the class's default, which the map file leaves out; loads still
// compare them. A new pop-up switcher turns off its glimmering after a
// visit, a loaded one keeps what was stored.
const SRecomputedAtLoad kSetAtCreation[] = {{"CPopupSwitcher", "Turn off glimmering after visit"},
                                            {"CBaseInteractiveObject", "No Input"},
                                            {"CTutorialObject", "No Input"},
                                            {"CTutorialArrow", "Original alpha"},
                                            {"CTutorialArrow", "Original scale"},
                                            {"CTutorialArrow", "Original saved"},
                                            // Map locations put their pivot in the centre when made.
                                            {"CGameMapLocationBase", "Pivot In Center"}};

// Fields whose value at creation differs from what a load without them
// gives: a map location made new puts its pivot in the centre, which moves
// its pivot and its position; a loaded one keeps what its file says.
const SRecomputedAtLoad kMovedAtCreation[] = {{"CGameMapLocationBase", "Transformation.Position"},
                                              {"CGameMapLocationBase", "Transformation.Pivot"}};

bool IsMovedAtCreation(const CClassTypeInfo& type, const std::string& field) {
    for (const SRecomputedAtLoad& moved : kMovedAtCreation) {
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(moved.className, false);
        if (owner && type.IsKindOf(owner.get()) && field == moved.field) return true;
    }
    return false;
}

bool IsSetAtCreation(const CClassTypeInfo& type, const std::string& field) {
    for (const SRecomputedAtLoad& set : kSetAtCreation) {
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(set.className, false);
        if (owner && type.IsKindOf(owner.get()) && field == set.field) return true;
    }
    return false;
}

bool IsRecomputed(const CClassTypeInfo& type, const std::string& field) {
    for (const SRecomputedAtLoad& recomputed : kRecomputedAtLoad) {
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(recomputed.className, false);
        if (owner && type.IsKindOf(owner.get()) && field == recomputed.field) return true;
    }
    return false;
}

void DropRecomputed(const CClassTypeInfo& type, FieldTexts& texts) {
    for (const SRecomputedAtLoad& recomputed : kRecomputedAtLoad) {
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(recomputed.className, false);
        if (owner && type.IsKindOf(owner.get())) texts.erase(recomputed.field);
    }
}

FieldTexts Expected(const CClassTypeInfo& type, const SSavedSubject& saved, EStoredForm form) {
    FieldTexts expected = form == EStoredForm::kMapFile ? saved.carriedByMapFile : saved.carriedByTwin;
    for (const SCapturedAtLoad& captured : kCapturedAtLoad) {
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(captured.className, false);
        const auto source = expected.find(captured.source);
        if (owner && type.IsKindOf(owner.get()) && source != expected.end()) expected[captured.field] = source->second;
    }
    DropRecomputed(type, expected);
    return expected;
}

bool LoadForm(CHierarchy& map, const std::string& path, EStoredForm form) {
    return form == EStoredForm::kMapFile ? map.Load(path, true) : map.LoadFromStream(path, true);
}

// What a form loads: the subject's field texts (empty when nothing loaded).
FieldTexts Loaded(const ClassTypeInfoPtr& type, const std::string& path, EStoredForm form,
                  std::vector<std::string>* missingFields = nullptr) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    FieldTexts texts;
    EXPECT_TRUE(LoadForm(*map, path, form)) << path;
    if (CRttiClass* object = Subject(*map)) {
        EXPECT_EQ(object->GetClassTypeInfo(), type);
        texts = DescribeFields(*type, object);
        DropRecomputed(*type, texts);
        auto* probe = dynamic_cast<CWRProbeWidget*>(object);
        if (probe && missingFields) *missingFields = probe->GetMissingFields();
    } else {
        ADD_FAILURE() << "no subject in " << path;
    }
    map->Finalize();
    return texts;
}

// The writer escapes an apostrophe in attribute values ("Scrollbar's width").
std::string NameAttribute(const std::string& fullName) {
    std::string escaped;
    for (char c : fullName) escaped += c == '\'' ? std::string("&apos;") : std::string(1, c);
    return "NAME=\"" + escaped + "\"";
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The twin's chunk stream, expanded (the loader reads it plain as well).
std::string ExpandedTwin(const std::string& path) {
    const std::string bytes = ZarnelTest::ReadFileBytes(path);
    std::shared_ptr<IStream> packed =
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true);
    std::shared_ptr<IStream> plain = packed ? DecompressStream(packed, nullptr) : nullptr;
    if (!plain) return std::string();
    return std::string(reinterpret_cast<const char*>(plain->GetData()), plain->GetSize());
}

class WRRoundTrip : public ::testing::Test {
protected:
    std::string MapPath(const ClassTypeInfoPtr& type) const { return folder.Path(type->GetName() + ".morlmap"); }
    std::string TwinPath(const ClassTypeInfoPtr& type) const {
        return CHierarchy::GetBinaryFileName(folder.Path(type->GetName() + "Twin.morlmap"));
    }

    ZarnelTest::TempFolder folder{"wr-roundtrip"};
};

TEST_F(WRRoundTrip, EveryWidgetClassComesBackFromTheMapFileAndTheTwinByFullName) {
    ASSERT_TRUE(folder.Made());
    const std::vector<ClassTypeInfoPtr> classes = WidgetClasses(true);
    // The walk reaches the widget spine's classes, whichever units they are in.
    for (const char* name : {"CWidget", "CPanel", "CUVPanel", "CUVPanelEx", "CSkewPanel", "CFullscreenPanel",
                             "CSnapPanel", "CWidePanel", "CShape", "CScrollImage"}) {
        const ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
        EXPECT_TRUE(type && std::find(classes.begin(), classes.end(), type) != classes.end()) << name;
    }
    for (const ClassTypeInfoPtr& type : classes) {
        SCOPED_TRACE(type->GetName());
        SSavedSubject saved;
        SaveChanged(type, MapPath(type), TwinPath(type), saved);
        EXPECT_TRUE(saved.bitsElsewhere.empty()) << testing::PrintToString(saved.bitsElsewhere);
        const std::string mapText = ZarnelTest::ReadFileBytes(MapPath(type));
        for (const auto& [name, text] : saved.changed) {
            // Every value field took a new value, so the forms have something to carry.
            EXPECT_NE(text, saved.defaults.at(name)) << name;
            if (!IsStoredIn(*type->FindField(name), EStoredForm::kMapFile) || IsRecomputed(*type, name)) continue;
            EXPECT_EQ(Occurrences(mapText, NameAttribute(name)), IsSetAtCreation(*type, name) ? 0u : 1u) << name;
            EXPECT_EQ(saved.carriedByMapFile.at(name), text) << name;
        }
        for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
            const bool twin = form == EStoredForm::kBinaryTwin;
            SCOPED_TRACE(twin ? "binary twin" : "map file");
            EXPECT_EQ(Loaded(type, twin ? TwinPath(type) : MapPath(type), form), Expected(*type, saved, form));
        }
    }
}

struct PrefixedCase {
    const char* className;
    const char* prefix;
    const char* name;
};

TEST_F(WRRoundTrip, PrefixedFieldsAreKnownAndStoredByTheirFullNameOnly) {
    ASSERT_TRUE(folder.Made());
    const PrefixedCase cases[] = {
        {"CWidget", "Events", "OnClick"},
        {"CSkewPanel", "Skew", "X"},
        {"CSnapPanel", "Anchor", "Top left"},
        {"CSnapPanel", "Snap", "Top"},
    };
    for (const PrefixedCase& c : cases) {
        const std::string fullName = std::string(c.prefix) + "." + c.name;
        SCOPED_TRACE(std::string(c.className) + " " + fullName);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        const FieldPtr field = type->FindField(fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetGroup(), c.prefix);
        EXPECT_EQ(field->GetName(), c.name);
        EXPECT_FALSE(type->FindField(c.name));
        if (!HoldsValue(*field)) continue;
        // A changed value is written under the full name.
        SSavedSubject saved;
        SaveChanged(type, MapPath(type), TwinPath(type), saved);
        EXPECT_EQ(Occurrences(ZarnelTest::ReadFileBytes(MapPath(type)), NameAttribute(fullName)), 1u);
    }
}

TEST_F(WRRoundTrip, TheDefaultCheckPassesForEveryWidgetClass) {
    for (const auto& entry : ZarnelTest::StartupLog().Entries())
        EXPECT_EQ(entry.message.find(kMismatch), std::string::npos) << entry.message;
    alignas(std::max_align_t) static unsigned char scratch[CRTTISystem::kScratchSize];
    zk::TestSupport::LogCapture log;
    for (const ClassTypeInfoPtr& type : WidgetClasses(false))
        EXPECT_TRUE(type->CheckDefaults(scratch, sizeof(scratch))) << type->GetName();
    EXPECT_FALSE(log.Contains(kMismatch));
}

// A stored field the class does not declare: the field of the chosen name,
// renamed in both stored forms.
struct SUnknownField {
    std::string fullName;
    std::string value;
};

// A changed field of one value stored in both forms whose name each file
// holds once (as the name of that field alone).
bool ChooseField(const CClassTypeInfo& type, const SSavedSubject& saved, const std::string& mapText,
                 const std::string& twinText, SUnknownField& out) {
    for (const FieldPtr& field : type.GetFields()) {
        if (!HoldsValue(*field) || field->IsVector() || field->GetMask() != 0 ||
            !IsStoredIn(*field, EStoredForm::kMapFile) || !IsStoredIn(*field, EStoredForm::kBinaryTwin))
            continue;
        const std::string& name = field->GetFullName();
        if (IsMovedAtCreation(type, name)) continue;
        if (Occurrences(mapText, NameAttribute(name)) != 1 || Occurrences(twinText, name) != 1) continue;
        out = {name, saved.changed.at(name)};
        return true;
    }
    return false;
}

TEST_F(WRRoundTrip, AnUnknownStoredFieldIsRefusedAndItsSiblingsLoad) {
    ASSERT_TRUE(folder.Made());
    for (const ClassTypeInfoPtr& type : WidgetClasses(true)) {
        SCOPED_TRACE(type->GetName());
        SSavedSubject saved;
        SaveChanged(type, MapPath(type), TwinPath(type), saved);
        std::string mapText = ZarnelTest::ReadFileBytes(MapPath(type));
        std::string twinText = ExpandedTwin(TwinPath(type));
        ASSERT_FALSE(twinText.empty());
        SUnknownField unknown;
        ASSERT_TRUE(ChooseField(*type, saved, mapText, twinText, unknown));
        SCOPED_TRACE(unknown.fullName);
        // The map file names it under a prefix nobody declares; the twin
        // under a name of the same length.
        const std::string renamed = "WR Gone." + unknown.fullName;
        mapText.replace(mapText.find(NameAttribute(unknown.fullName)), NameAttribute(unknown.fullName).size(),
                        NameAttribute(renamed));
        twinText[twinText.find(unknown.fullName)] = '~';
        const std::string mapPath = folder.Write(type->GetName() + "Unknown.morlmap", mapText);
        const std::string twinPath = folder.Write(type->GetName() + "UnknownTwin.morlbin", twinText);
        for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
            const bool twin = form == EStoredForm::kBinaryTwin;
            SCOPED_TRACE(twin ? "binary twin" : "map file");
            FieldTexts expected = Expected(*type, saved, form);
            expected[unknown.fullName] = saved.defaults.at(unknown.fullName);
            // A recomputed field stays out of the comparison, even when it is the one renamed.
            DropRecomputed(*type, expected);
            std::vector<std::string> missing;
            EXPECT_EQ(Loaded(type, twin ? twinPath : mapPath, form, &missing), expected);
            // The class was asked about the field it does not declare (the
            // map file names fields; the twin form skips them silently).
            if (type == CWRProbeWidget::GetStaticTypeInfo() && !twin) {
                // The last full stop parts the prefix from the name.
                const size_t dot = renamed.rfind('.');
                EXPECT_EQ(missing, std::vector<std::string>{renamed.substr(0, dot) + "|" + renamed.substr(dot + 1) +
                                                            "|" + unknown.value});
            }
        }
    }
}

}  // namespace
}  // namespace wrtest
