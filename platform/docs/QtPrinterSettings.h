#pragma once
// Moves PrintSettings into a QPrinter and back: the one place that knows both.
#include "platform/docs/PrintSettings.h"

class QPrinter;

// Device units per inch on every printer DC: the screen's, so that fonts and pens sized in pixels
// come out on paper as they look on the screen.
constexpr int kPrinterUnitsPerInch = 96;

void ApplyToPrinter(const PrintSettings& settings, QPrinter& printer);
void ReadFromPrinter(const QPrinter& printer, PrintSettings& settings);
// The names of the system's printers.
std::vector<CString> SystemPrinterNames();
