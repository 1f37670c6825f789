// The designer's entry point: everything lives in quorvane_app_lib.
#include "app/app/application.h"
#include "core/support/file_io.h"

int main(int argc, char* argv[]) {
    // A file size limit fails the write that hits it; the save reports it.
    qv::IgnoreFileSizeSignal();
    return qv::RunDesigner(argc, argv);
}
