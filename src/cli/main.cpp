#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/support/install_dir.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qv::cli::Io io{std::cout, std::cerr};
    return qv::cli::RunCli(args, qv::ExecutableFolder(), io);
}
