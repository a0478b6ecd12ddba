// The program's entry: the application object runs the main window for the program's whole life.
#include "mainwnd/Sabrel.h"

CSabrelApp theApp;

int main(int argc, char** argv) { return theApp.Run(argc, argv); }
