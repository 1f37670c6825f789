#include <ostream>

#include "cli/commands/commands.h"

namespace qv::cli {

int CmdVersion(const std::vector<std::string>&, const std::string& installDir, Io& io) {
    io.out << "quorvane-cli 0.1.0 (installation folder " << installDir << ")\n";
    return 0;
}

}  // namespace qv::cli
