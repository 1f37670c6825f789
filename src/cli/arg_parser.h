#pragma once
// Small option parser shared by the commands: positional arguments, options
// that take a value ("-o FILE") and flags ("--template"). "--" ends the
// options: every argument after it is positional, even one starting with "-".
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv::cli {

class ArgParser {
public:
    ArgParser(const std::vector<std::string>& args, std::set<std::string> valueOptions,
              std::set<std::string> flags);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    const std::vector<std::string>& positional() const { return positional_; }
    bool has(const std::string& name) const;
    std::string value(const std::string& name, const std::string& fallback = {}) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> values_;
    std::set<std::string> flagsSeen_;
    std::string error_;
};

}  // namespace qv::cli
