#pragma once
// Classes: CRotor2Tag, CRotor2PriceDropTag, CRotor2Element
// The carousel's tag objects (badges drawn on every card whose descriptor
// element names them, part by part) and its element object, which the
// carousel does not read but whose creation, removal or edit rebuilds it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class CDropDownList;
class CRotor2;

// Rebuilds the nearest carousel above the object once it has loaded.
void RebuildOwnerRotor2(CHierarchyObject& object);

class CRotor2Tag : public CHierarchyObject {
    ZK_RTTI_CLASS(CRotor2Tag)

public:
    CRotor2Tag() noexcept = default;

    // The tag classes, for the carousel's "Tags" list.
    static std::shared_ptr<CDropDownList> TagClassDropDownProvider();

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    virtual int GetPartCount() { return 1; }
    virtual bool IsImagePart(int part) { return part == 0; }
    virtual bool IsTextPart(int) { return false; }
    virtual std::string GetPartImage(int) { return m_Image; }
    virtual std::string GetPartFont(int) { return std::string(); }
    virtual vec2 GetPartPosition(int) { return m_TagPosition; }
    virtual vec2 GetPartSize(int) { return m_TagSize; }
    virtual float GetPartRotation(int) { return 0.0f; }
    virtual color GetPartColor(int) { return color{1.0f, 1.0f, 1.0f, 1.0f}; }

    const std::string& GetTagName() const { return m_TagName; }

protected:
    std::string m_TagName;           // "Tag Name"
    std::string m_Image;             // "Image"
    vec2 m_TagPosition{0.0f, 0.0f};  // "Tag Position"
    vec2 m_TagSize{100.0f, 100.0f};  // "Tag Size"
};

// A tag with a second, text part: the element's price drop and "%".
class CRotor2PriceDropTag : public CRotor2Tag {
    ZK_RTTI_CLASS(CRotor2PriceDropTag)

public:
    CRotor2PriceDropTag() noexcept = default;

    int GetPartCount() override { return 2; }
    bool IsImagePart(int part) override { return part == 0; }
    bool IsTextPart(int part) override { return part != 0; }
    std::string GetPartImage(int part) override { return part == 0 ? m_Image : std::string(); }
    std::string GetPartFont(int part) override { return part != 0 ? m_PriceDropFont : std::string(); }
    vec2 GetPartPosition(int part) override { return part != 0 ? m_PriceDropPosition : m_TagPosition; }
    vec2 GetPartSize(int part) override { return part != 0 ? vec2{0.0f, 0.0f} : m_TagSize; }
    float GetPartRotation(int part) override { return part != 0 ? m_ProceDropRotation : 0.0f; }
    color GetPartColor(int part) override { return part != 0 ? m_PriceDropColor : color{1.0f, 1.0f, 1.0f, 1.0f}; }

private:
    std::string m_PriceDropFont;                     // "Price Drop Font"
    vec2 m_PriceDropPosition{0.0f, 0.0f};            // "Price Drop Position"
    color m_PriceDropColor{1.0f, 1.0f, 1.0f, 1.0f};  // "Price Drop Color"
    float m_ProceDropRotation = 0.0f;                // "Proce Drop Rotation" (so spelled in files)
};

class CRotor2Element : public CHierarchyObject {
    ZK_RTTI_CLASS(CRotor2Element)

public:
    CRotor2Element() noexcept = default;

    std::shared_ptr<CRotor2> FindOwnerRotor();

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    std::string m_ElementName;                  // "Element Name"
    std::string m_Title;                        // "Title"
    std::string m_Subtitle;                     // "Subtitle"
    std::string m_ButtonText;                   // "Button Text"
    std::string m_Image;                        // "Image"
    std::string m_OverImage;                    // "Over Image"
    color m_OverColor{1.0f, 1.0f, 1.0f, 1.0f};  // "Over Color"
};

}  // namespace zk
