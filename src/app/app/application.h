#pragma once
// Start-up and end of a designer run: the working folder before the main
// window exists, the window's life, and removing the folder afterwards.
namespace qv {

// Registers the icon resources of the library (static libraries need it).
void InitAppResources();

int RunDesigner(int argc, char* argv[]);

}  // namespace qv
