#pragma once
// Every quorvane-cli command; the table in cli.cpp lists them.
#include "cli/cli.h"

namespace qv::cli {

int CmdVersion(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdNew(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdCheck(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdResave(const std::vector<std::string>& args, const std::string& installDir, Io& io);
int CmdImageSize(const std::vector<std::string>& args, const std::string& installDir, Io& io);

}  // namespace qv::cli
