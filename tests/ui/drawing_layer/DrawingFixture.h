#pragma once
// Shared by the drawing-layer tests: the window layer with the program's resources, and small
// resources of the tests' own with pixels they know.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Resources.h"

namespace drawing_test {

// Registers a dialog template kept by the caller for the life of the process.
void RegisterTemplate(UINT id, const char* text);
// Registers a PNG of the image as a resource of that type and id (kept for the process's life).
void RegisterPicture(ResourceType type, UINT id, const QImage& image);

// A pixel of a Qt picture as a colour.
inline COLORREF ColourOf(QRgb pixel) {
  return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)), static_cast<BYTE>(qBlue(pixel)));
}

// A picture whose every pixel tells where it is: red = x * 16, green = y * 16, blue 200.
QImage CoordinatePicture(int width, int height);

class DrawingLayer : public ::testing::Test {
protected:
  void SetUp() override;
};

}  // namespace drawing_test
