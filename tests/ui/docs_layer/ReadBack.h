#pragma once
// Reads printouts and workbooks back with independent tools: pdftotext and pdfinfo for PDF, a
// headless LibreOffice converting every sheet to CSV for .xlsx.
#include <QImage>

#include <map>
#include <string>
#include <vector>

#include "tests/support/DiskBytes.h"

// The text of each page of a PDF, in order.
std::vector<std::string> PdfPages(const std::string& pdf);
// The text of a PDF as pdftotext reads it without layout: each text drawn apart on its own line.
std::vector<std::string> PdfLines(const std::string& pdf);
// Each page of a PDF as pdftoppm draws it in grey at this many dots per inch.
std::vector<QImage> PdfPageImages(const std::string& pdf, int dotsPerInch);
// The narrowest clear space, in dots, between the ink of a text and the ruled lines at its sides,
// over every cell of every ruled table on the page: the lines are the columns and rows of dark
// dots that run most of the table's height and width.
int NarrowestCellRoom(const QImage& page);
// A field of pdfinfo's report, e.g. "Page size".
std::string PdfInfo(const std::string& pdf, const std::string& field);
// Each sheet of a workbook as CSV text (UTF-8, comma-separated), by sheet name.
std::map<std::string, std::string> SheetsAsCsv(const std::string& workbook);
