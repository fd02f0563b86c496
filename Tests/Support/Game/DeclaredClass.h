#pragma once
// A class's declaration as tests check it against the live registry, beyond
// the names, flags and descriptions of DeclaredFields.h: the defaults a fresh
// object holds, the own triggers and functions, the field table with groups
// and categories, and the loops over a table of classes through the map file
// and the registry round trip.

#include "Tests/Support/Game/FieldRoundTrip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {
class CClassField;
}  // namespace zk

namespace actiontest {

class ActionWorld;

using Names = std::vector<std::string>;

// The field's text on the object as the writer stores it (bools as 1 and 0);
// an empty reference prints as the null identity and gives "".
std::string FieldTextOf(const zk::CClassField& field, const zk::CRttiClass& object);

Names OwnTriggerNames(const zk::ClassTypeInfoPtr& type);
Names OwnFunctionNames(const zk::ClassTypeInfoPtr& type);

// The class's own triggers and its own functions, by name in order.
void ExpectOwnTriggersAndFunctions(const zk::ClassTypeInfoPtr& type, const Names& triggers, const Names& functions);

struct SOwnField {
    std::string name;  // full name
    std::string defaultText;
    std::string description = {};
    uint32_t flags = 0;
};

struct SClassDeclaration {
    const char* className;
    const char* baseName;
    std::vector<SOwnField> fields;  // the class's own, in order
    Names triggers;
    Names functions;
    projecttest::FieldTexts values;  // differ from the defaults
};

enum EDeclarationChecks : uint32_t {
    kCheckNamesAndDefaults = 0,
    kCheckDescriptionsAndFlags = 1u << 0,
    kCheckTriggersAndFunctions = 1u << 1,
    kCheckEverything = kCheckDescriptionsAndFlags | kCheckTriggersAndFunctions,
};

// Each class derives from its base and declares exactly the rows as its own
// fields, in order, a fresh object holding each row's default; with the
// checks also each field's exact flags and description, and the class's own
// triggers and functions.
void ExpectClassDeclarations(const std::vector<SClassDeclaration>& classes, uint32_t checks = kCheckEverything);

// The values of each class that has any come back through the XML map file
// and through its twin.
void ExpectValuesComeBack(const std::vector<SClassDeclaration>& classes);

// Each class but the skipped is written and read back unchanged by the
// registry round trip.
void ExpectRoundTrips(const std::vector<SClassDeclaration>& classes, const Names& skipped = {});
void ExpectRoundTrips(const Names& classNames);

// One own field of a table: its group, name, editor category, description,
// the flags it carries (within the checked flags exactly these), whether it
// names an image, and the default's text (nullptr: an event, which holds no
// value; an empty reference prints as the null identity here).
struct SFieldRow {
    SFieldRow(const char* group, const char* name, const char* category, const char* description, uint32_t flags,
              const char* defaultText)
        : group(group),
          name(name),
          category(category),
          description(description),
          flags(flags),
          defaultText(defaultText) {}
    SFieldRow(const char* group, const char* name, const char* category, const char* description, uint32_t flags,
              bool image, const char* defaultText)
        : group(group),
          name(name),
          category(category),
          description(description),
          flags(flags),
          image(image),
          defaultText(defaultText) {}

    const char* group;
    const char* name;
    const char* category;
    const char* description;
    uint32_t flags;
    bool image = false;
    const char* defaultText;
};

// The row's full name: "<group>.<name>", or the name alone.
std::string KeyOf(const SFieldRow& row);

struct SFieldTableChecks {
    uint32_t checkedFlags;
    bool fileFilters = true;             // the image filter on image rows, none on the others
    bool choicesWithoutProvider = true;  // named values come without a drop-down provider
};

// The type's own fields are the rows, in order, with the rows' group, name,
// category, description and flags (and file filters when checked); a new
// object of the made type (the type itself by default) carries the rows'
// defaults; an event holds no value and offers the action classes.
void ExpectOwnFieldTable(const zk::ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows,
                         const SFieldTableChecks& checks, const zk::ClassTypeInfoPtr& made = nullptr);

// The registry knows the class by its name on the base, and the world's
// hierarchy creates an object of exactly that class by the name.
void ExpectCreatedByNameOnBase(ActionWorld& world, const char* className, const char* baseName);

}  // namespace actiontest
