#pragma once
// The user guide: a Markdown source laid out on A4 pages of a PDF file, numbered at the foot.
// A line break inside a paragraph reads as a space, so a Chinese source keeps each paragraph on
// one line.
#include <QByteArray>
#include <QString>

// The guide as PDF bytes; false with the reason when the source cannot be read or the layout did
// not finish.
bool RenderGuide(const QString& markdownPath, bool chinese, QByteArray& pdf, QString& error);

// false with the reason when the source cannot be read or the file cannot be written whole.
bool WriteGuide(const QString& markdownPath, bool chinese, const QString& pdfPath, QString& error);
