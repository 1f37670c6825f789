/*
 * Makes a uniquely named folder with mkdtemp and keeps its path with a trailing slash, so file
 * names are simply appended to it. The destructor removes the whole tree, and copying is deleted
 * so only one object removes it.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qv::testing {

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/qvtestXXXXXX";
        // mkdtemp fills in the six X's in place, so the pattern must be a writable array, not a
        // literal.
        path_ = ::mkdtemp(pattern);
        path_ += '/';
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::string p = file(name);
        // Makes any sub-folders in the name first, so write("a/b.txt", ...) works in a fresh
        // folder.
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};

}  // namespace qv::testing
