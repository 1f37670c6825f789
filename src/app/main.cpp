// The designer's entry point: everything lives in quorvane_app_lib.
#include "app/app/application.h"

int main(int argc, char* argv[]) { return qv::RunDesigner(argc, argv); }
