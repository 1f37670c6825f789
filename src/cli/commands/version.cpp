/*
 * Prints the tool's version line, which VersionLine builds from installDir.
 */
#include <ostream>

#include "cli/commands/commands.h"
#include "core/support/version.h"

namespace qv::cli {

int CmdVersion(const std::vector<std::string>&, const std::string& installDir, Io& io) {
    io.out << VersionLine("quorvane-cli", installDir) << "\n";
    return 0;
}

}  // namespace qv::cli
