#include "cli/cli.h"

#include <ostream>

#include "cli/commands/commands.h"
#include "cli/commands/report_error.h"

namespace qv::cli {

const std::vector<Command>& Commands() {
    // One row per command; the implementations live in commands/.
    static const std::vector<Command> table = {
        {"version",
         "version | --version                     print the version and the installation folder", CmdVersion},
        {"new", "new -o FILE                             write the project of a new menu", CmdNew},
        {"check", "check FILE                              check that FILE is a project file", CmdCheck},
        {"resave",
         "resave IN OUT [--template] [--resolve]  read IN, write OUT (template form, resolved paths)",
         CmdResave},
        {"image-size", "image-size FILE                         print WIDTH HEIGHT of a GIF, PNG or JPEG",
         CmdImageSize},
        {"script", kScriptUsage, CmdScript},
        {"page", kPageUsage, CmdPage},
        {"publish", kPublishUsage, CmdPublish},
        {"include", kIncludeUsage, CmdInclude},
        {"resources", kResourcesUsage, CmdResources},
        {"import", kImportUsage, CmdImport},
    };
    return table;
}

static void PrintUsage(std::ostream& os) {
    os << "usage: quorvane-cli COMMAND [ARGS] [--install-dir DIR]\ncommands:\n";
    for (const Command& c : Commands()) os << "  " << c.usage << "\n";
    // Editors number lines from 1; a place in a page is counted from 0 here.
    os << "--line and --column count from 0: the first line of a page is line 0.\n";
    // Publishing again needs no place: the menu's block is found by its comments.
    os << "publish replaces the menu's block (between its begin and end comments) where the page holds it;\n"
          "--line and --column place it in a page that does not. --site updates every page holding it.\n";
    os << "-- ends the options: a file name after it may start with \"-\".\n";
}

int RunCli(const std::vector<std::string>& args, const std::string& defaultInstallDir, Io& io) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? io.err : io.out);
        return args.empty() ? 1 : 0;
    }
    // --install-dir is accepted by every command and used verbatim.
    std::string installDir = defaultInstallDir;
    std::vector<std::string> rest;
    bool optionsEnded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // After "--" every argument is the command's, even "--install-dir".
        if (optionsEnded || args[i] == "--") {
            optionsEnded = true;
            rest.push_back(args[i]);
        } else if (args[i] == "--install-dir") {
            if (i + 1 >= args.size()) {
                io.err << "option --install-dir needs a value\n";
                return 1;
            }
            installDir = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    // "--version" is what every Linux program answers to.
    const std::string name = args[0] == "--version" ? std::string("version") : args[0];
    for (const Command& c : Commands()) {
        // Whatever a command lets escape (a file error, running out of memory)
        // is one line and exit code 1, never an abort.
        if (name == c.name) return RunReportingErrors(io, [&] { return c.run(rest, installDir, io); });
    }
    io.err << "unknown command: " << args[0] << "\n";
    return 1;
}

}  // namespace qv::cli
