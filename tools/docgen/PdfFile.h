#pragma once
// A document is laid out into memory first and written to its file whole: a write that fails or
// falls short, or a document that did not finish, fails the build, and no file is left behind
// that could pass for this build's document.
#include <QByteArray>
#include <QString>

// True when the bytes are a whole PDF: the writer got as far as the end-of-file mark.
bool IsFinishedPdf(const QByteArray& pdf);

// Writes the PDF through a temporary file that replaces the old one only when every byte is on
// disk; false with the reason otherwise, and then the old file is removed too.
bool WritePdfFile(const QByteArray& pdf, const QString& path, QString& error);

// Writes what a layout made; when the layout failed (its reason already in `error`), only removes
// the old file.
bool WriteLaidOut(bool laidOut, const QByteArray& pdf, const QString& path, QString& error);
