#pragma once
// Entry point of quorvane-cli as a function, so tests run commands in-process.
#include <iosfwd>
#include <string>
#include <vector>

namespace qv::cli {

struct Io {
    std::ostream& out;
    std::ostream& err;
};

// A command receives the arguments after its name and the installation folder
// that applies (the executable's folder unless --install-dir overrides it).
// It returns the process exit code: 0 on success, 1 after writing one line to err.
using CommandFn = int (*)(const std::vector<std::string>& args, const std::string& installDir, Io& io);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

const std::vector<Command>& Commands();

// args excludes the program name. defaultInstallDir is used when no
// --install-dir option is given.
int RunCli(const std::vector<std::string>& args, const std::string& defaultInstallDir, Io& io);

}  // namespace qv::cli
