#pragma once
// The skin bitmaps of every skinned button of the main panel, by control id: the six faces in
// each language (normal, hover, pressed, checked normal, checked hover, checked pressed; 0 means
// none) and the faces shown while the button is disabled. The captions are drawn into the
// bitmaps, so a language change sets the faces of every row that follows the language.
#include <array>
#include <span>

#include "platform/core/Types.h"

class MainPanelSkins {
public:
  using Faces = std::array<UINT, 6>;

  struct Row {
    int controlId;
    Faces chinese;
    Faces english;
    UINT disabled;          // 0: the button keeps its platform look when disabled
    UINT disabledChecked;

    const Faces& In(bool chinese_) const { return chinese_ ? chinese : english; }
    bool FollowsLanguage() const { return chinese != english; }
    bool HasDisabledFaces() const { return disabled != 0 || disabledChecked != 0; }
  };

  // Every skinned main-panel button, each control once.
  static std::span<const Row> Rows();
  // The row of a control, or null when the main panel does not skin it.
  static const Row* Find(int controlId);
};
