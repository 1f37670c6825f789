#pragma once
// What the main window is started with: folders, the first command-line
// argument, and the services tests replace.
#include <string>

#include "core/document/command_line.h"

namespace qv {

class PublishPrompts;
class SettingsStore;
class UserPrompts;

struct AppEnvironment {
    std::string installFolder;  // the executable's folder, trailing "/"
    std::string workingFolder;  // this run's temporary folder, trailing "/"
    // The user's own templates, listed with the shipped ones; "" for the
    // standard place (the user's data folder + "templates/").
    std::string userTemplatesFolder;
    // Where unsaved changes are kept while they settle; "" keeps none (tests).
    std::string recoveryFolder;
    std::string firstArgument;
    StartupRequest request;
    SettingsStore* store = nullptr;
    UserPrompts* prompts = nullptr;
    PublishPrompts* publishPrompts = nullptr;  // null: the real dialogs
};

}  // namespace qv
