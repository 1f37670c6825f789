/*
 * Declares each command with the CommandFn signature, so it fits the run pointer of its row in the
 * table. The usage strings of the rendering, publishing and import commands are kept here as
 * constants, so the table's usage column and each command's own usage error print the same text.
 */
#pragma once
// Every quorvane-cli command; the table in cli.cpp lists them.
#include "cli/cli.h"

namespace qv::cli {

int CmdVersion(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdNew(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdCheck(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdResave(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdImageSize(const std::vector<std::string>& args, const std::string& installDir, Io& io);

// Rendering and publishing a menu.
inline constexpr const char* kScriptUsage =
    "script PROJECT [--publish] [--design] [--image-path TEXT] [--link-prefix TEXT]";
// --user-page with --line and --column places the menu in an existing page; both count from 0, as
// the usage notes say.
inline constexpr const char* kPageUsage =
    "page PROJECT -o OUT.htm [--design] [--bg-color C] [--left-margin N] [--top-margin N] "
    "[--user-page FILE --line Y --column X]";
// The parentheses mark a choice of one: either --page, where --line and --column may place the
// block, or --site.
inline constexpr const char* kPublishUsage =
    "publish PROJECT (--page FILE [--line Y --column X] [--beside-unmarked] | --site DIR) [--image-dir DIR] "
    "[--script-dir DIR]";
// The script goes to FILE.js; the tags that load it are printed.
inline constexpr const char* kIncludeUsage = "include PROJECT -o FILE.js [--use-script-path]";
inline constexpr const char* kResourcesUsage = "resources PROJECT";
inline constexpr const char* kImportUsage =
    "import PAGE.html|sitemap.xml -o OUT.qvx [--menu N] [--template FILE] [--footer]";
// Version, new, check, resave and image-size keep their usage text in the table only.
int CmdImport(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdScript(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdPage(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdPublish(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdInclude(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdResources(const std::vector<std::string>& args, const std::string& installDir, Io& io);

}  // namespace qv::cli
