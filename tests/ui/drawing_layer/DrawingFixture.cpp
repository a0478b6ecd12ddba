/*
 * Helpers that give the drawing tests resources of their own. Template text and PNG-encoded images
 * go straight to RegisterResource, and CoordinatePicture builds a picture whose pixels encode
 * their position. SetUp starts the UI application and registers the program's resources before
 * each test.
 */
#include "DrawingFixture.h"

#include <QBuffer>
#include <cstring>
#include <deque>

#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace drawing_test {

void RegisterTemplate(UINT id, const char* text) {
  RegisterResource(ResourceType::Dialog, id, reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

void RegisterPicture(ResourceType type, UINT id, const QImage& image) {
  // Each PNG buffer stays here for the life of the process. A deque does not move its existing
  // elements on emplace_back, so every earlier buffer stays where it was handed over.
  static std::deque<QByteArray> kept;
  QByteArray& bytes = kept.emplace_back();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  RegisterResource(type, id, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

QImage CoordinatePicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Pixel (11, 8), for example, becomes RGB(176, 128, 200).
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 16, y * 16, 200));
  return image;
}

void DrawingLayer::SetUp() {
  EnsureUiApplication();
  RegisterSabrelResources();
}

}  // namespace drawing_test
