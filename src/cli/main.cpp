#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

int main(int argc, char** argv) {
    // A file size limit fails the write that hits it, which the command
    // reports as one line, instead of ending the program without a word.
    qv::IgnoreFileSizeSignal();
    // Ctrl+C, kill and a closed terminal leave no temporary copy behind.
    qv::RemoveTemporaryFileOnExitSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    qv::cli::Io io{std::cout, std::cerr};
    return qv::cli::RunCli(args, qv::ExecutableFolder(), io);
}
