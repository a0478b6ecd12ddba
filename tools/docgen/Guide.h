#pragma once
// The user guide: a Markdown source laid out on A4 pages of a PDF file, numbered at the foot.
// A line break inside a paragraph reads as a space, so a Chinese source keeps each paragraph on
// one line.
#include <QString>

// false with the reason when the source cannot be read or the file cannot be written.
bool WriteGuide(const QString& markdownPath, bool chinese, const QString& pdfPath, QString& error);
