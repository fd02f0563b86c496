// CFrame: the class definition, the life cycle and the change handling. The
// images and their layout are in FrameLayout.cpp.

#include "Core/Source/Widgets/Frame.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/FrameDecorator.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFrame, CWidget, 0)

namespace {

// Names here are unique in the build: unity batches join this unit with
// others of the folder.

const char* const kFramePartNames[CFrame::kPartCount] = {"Top Edge",           "Bottom Edge",        "Left Edge",
                                                         "Right Edge",         "Top Left Corner",    "Top Right Corner",
                                                         "Bottom Left Corner", "Bottom Right Corner"};

// The field names, part name + " Texture", made once at start-up.
const std::array<std::string, CFrame::kPartCount> kFramePartFieldNames = [] {
    std::array<std::string, CFrame::kPartCount> names;
    for (size_t i = 0; i < CFrame::kPartCount; ++i) names[i] = std::string(kFramePartNames[i]) + " Texture";
    return names;
}();

const char* const kFrameTextureDescription = "Name of the image file to be used as a texture.";

struct SFrameFields {
    std::array<CFieldRef, CFrame::kPartCount> parts;
    CFieldRef margin;
    CFieldRef background;
    CFieldRef decorators;
} g_frameFields;

void RememberFrameField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// The eight texture names are consecutive strings of the frame: one loop
// over the part table declares them, each at its own offset in the array.
class CFrameFieldTable : public FieldTable<CFrame> {
public:
    using FieldTable<CFrame>::FieldTable;

    FieldDeclaration PartTexture(const char* name, uint16_t offset) {
        return Add(CreateField<std::string, 1>("", name, offset, 0), kFieldResourceName);
    }
};

const std::string kFrameNoTexture;
const std::shared_ptr<IGfxImage2D> kFrameNoImage;

}  // namespace

bool CFrame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFrame;
    CFrameFieldTable fields(type);
    fields.Category("Graphics");
    FieldDeclaration margin = fields.Field("Margin", &C::m_Margin);
    margin.Description("");
    RememberFrameField(margin, g_frameFields.margin);
    const uint16_t first = MemberOffsetIn<C>(&C::m_PartTextures);
    for (size_t i = 0; i < kPartCount; ++i) {
        const auto offset = static_cast<uint16_t>(first + i * sizeof(std::string));
        FieldDeclaration part = fields.PartTexture(kFramePartFieldNames[i].c_str(), offset);
        part.FileFilter(kImageFileFilter).Description(kFrameTextureDescription);
        RememberFrameField(part, g_frameFields.parts[i]);
    }
    FieldDeclaration background =
        fields.Field(::zk::kBackgroundTextureField.c_str(), &C::m_BackgroundTexture, kFieldResourceName);
    background.FileFilter(kImageFileFilter).Description(kFrameTextureDescription);
    RememberFrameField(background, g_frameFields.background);
    FieldDeclaration decorators = fields.Plain("", "Frame Decorators", kFieldDropDown);
    decorators.DropDown(&ClassDropDownOf<CFrameDecorator>);
    RememberFrameField(decorators, g_frameFields.decorators);
    fields.Category("");
    return true;
}

std::shared_ptr<CClassField> CFrame::GetPartTextureField(size_t part) {
    return part < kPartCount ? g_frameFields.parts[part].Get() : nullptr;
}

std::shared_ptr<CClassField> CFrame::GetFrameDecoratorsField() { return g_frameFields.decorators.Get(); }

const char* CFrame::GetPartName(size_t part) { return part < kPartCount ? kFramePartNames[part] : ""; }

CFrame::~CFrame() {
    m_BackgroundImage.reset();
    for (std::shared_ptr<IGfxImage2D>& image : m_PartImages) image.reset();
}

const std::string& CFrame::GetPartTexture(size_t part) const {
    return part < kPartCount ? m_PartTextures[part] : kFrameNoTexture;
}

const std::shared_ptr<IGfxImage2D>& CFrame::GetPartImage(size_t part) const {
    return part < kPartCount ? m_PartImages[part] : kFrameNoImage;
}

void CFrame::ApplyCreationDefaults() {
    if (GetClassName() != "CFrame") return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CFrame::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (loading) return;
    UpdatePartImages();
    UpdateBackgroundImage();
    LayoutFrame();
}

void CFrame::OnLoad() {
    CWidget::OnLoad();
    UpdatePartImages();
    UpdateBackgroundImage();
    LayoutFrame();
}

void CFrame::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (field == GetWidthField() || field == GetHeightField() || g_frameFields.margin.Is(field)) {
        LayoutFrame();
        return;
    }
    if (g_frameFields.background.Is(field)) {
        UpdateBackgroundImage();
        LayoutFrame();
        return;
    }
    for (size_t i = 0; i < kPartCount; ++i) {
        if (!g_frameFields.parts[i].Is(field)) continue;
        UpdatePartImage(i);
        LayoutFrame();
        return;
    }
}

void CFrame::UpdateGfxGeometry() {
    CWidget::UpdateGfxGeometry();
    ApplyDecorators();
}

}  // namespace zk
