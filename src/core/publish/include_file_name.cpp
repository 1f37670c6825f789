/*
 * Names a JavaScript include file by adding ".js" only when that exact-case suffix is missing.
 */
#include "core/publish/include_file_name.h"

namespace qv {

std::string WithJsExtension(const std::string& fileName) {
    static const std::string ext = ".js";
    bool hasExt =
        fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0;
    return hasExt ? fileName : fileName + ext;
}

}  // namespace qv
