#pragma once
// Classes: exec, CRTTISystemExec
// Console command classes of the reflection layer: "exec", the general
// command class that bare console lines reach, and the registry's command
// class (console name "rtti"). Their commands are static functions
// registered for text calls.

#include "Core/Source/RTTI/Guid.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>
#include <string>

namespace zk {

class CHierarchyObject;
class IProperty;
struct vec2;

// The console's full command table reaches the project, the sound and the
// renderer, which sit above this layer: the engine root's console unit
// installs it before the classes are registered. Without it "exec" offers
// create alone.
using ConsoleCommandTable = bool (*)(const ClassTypeInfoPtr& type);
void SetExecCommandTable(ConsoleCommandTable table);

class exec : public CRttiClass {
    ZK_RTTI_CLASS(exec)

public:
    // Creates an object of the named class (former and console names
    // accepted). Abstract classes and classes not to be created by command
    // are refused. The new object joins the current object when there is
    // one and is kept as the last created object.
    static void create(const char* className);
    static std::shared_ptr<CRttiClass> GetLastCreated();

    // The console's current object (looked up by identity through the
    // engine root), or null.
    static std::shared_ptr<CRttiClass> GetCurrentObject();
    static void SetCurrentObject(const std::shared_ptr<CRttiClass>& object);

    // The commands of the full table; their bodies live with the engine
    // root's console unit (Core/Source/CmdExec*.cpp).
    static std::shared_ptr<CHierarchyObject> GetObject(const char* command, const std::string& text);
    static std::shared_ptr<CHierarchyObject> GetObject(const char* command, int index);
    static std::shared_ptr<IProperty> GetObjectProperty(const char* command, const std::string& property,
                                                        const std::string& objectPath);
    static void DoLS(const std::shared_ptr<CHierarchyObject>& object, int level, int deepest);
    static void cd(const char* name);
    static void cdm();
    static void cdm(vec2 position);
    static void cdi(int index);
    static void ls();
    static void ls(int levels);
    static void rm();
    static void rm(const char* name);
    static void rmi(int index);
    static void listp();
    static void getallp();
    static void getallp(const char* className);
    static void getp(const char* property);
    static void getp(const char* objectPath, const char* property);
    static void getp(const char* className, const char* separator, const char* field);
    static void getp(const char* className, const char* separator, const char* qualifier, const char* field);
    static void setp(const char* property, const char* value);
    static void setp(const char* objectPath, const char* property, const char* value);
    static void setp(const char* className, const char* separator, const char* field, const char* value);
    static void setp(const char* className, const char* separator, const char* qualifier, const char* field,
                     const char* value);
    static void create(const char* className, const char* name);
    static void savegame();
    static void map(const char* cheat);
    static void language(const char* language);
    static void mem();
    static void help();
    static void help(const char* className);
    static void debug();
    static void helpers();
    static void exit();
    static void achievlog();
    static void crashgame();
    static void sleepandresume();
    static void savehierarchy();
    static void savehierarchy(const char* fileName);
    static void setgamespeed(float multiplier);
    static void getgamespeed();
    static void genscrns(const char* scriptFile);
};

class CRTTISystemExec : public CRttiClass {
    ZK_RTTI_CLASS(CRTTISystemExec)

public:
    static void logcreated();
    static void loginstances();
};

}  // namespace zk
