#pragma once
// The program images of the 24 stored programs, as the main window keeps them, with room for as
// many beside them. An all-programs file is read straight into the room and, once the whole file
// has come, the room becomes the images: a load copies the images once, from the disk, and a
// refused file leaves them as they were.
//
// Threads: the user-interface thread only, holding g_csLink wherever the link's worker could be
// reading the images.
#include <array>
#include <memory>
#include <utility>

#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "platform/core/Types.h"

class ProgramImageBank {
public:
  using Image = std::array<BYTE, DeviceImage::SIZE>;
  // Program slot n (1..24) at index n - 1.
  using Images = std::array<Image, PROGRAM_SLOTS>;

  ProgramImageBank() : m_images(std::make_unique<Images>()), m_room(std::make_unique<Images>()) {}
  ProgramImageBank(const ProgramImageBank&) = delete;
  ProgramImageBank& operator=(const ProgramImageBank&) = delete;

  Images& Stored() { return *m_images; }
  const Images& Stored() const { return *m_images; }
  Image& operator[](size_t index) { return (*m_images)[index]; }
  const Image& operator[](size_t index) const { return (*m_images)[index]; }
  Images::iterator begin() { return m_images->begin(); }
  Images::iterator end() { return m_images->end(); }
  Images::const_iterator begin() const { return m_images->cbegin(); }
  Images::const_iterator end() const { return m_images->cend(); }

  // Scratch space the size of the images; what it holds means nothing until TakeRoom.
  Images& Room() { return *m_room; }
  // The room becomes the stored images, and the images the room.
  void TakeRoom() { std::swap(m_images, m_room); }

private:
  std::unique_ptr<Images> m_images;
  std::unique_ptr<Images> m_room;
};
