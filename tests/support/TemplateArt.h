#pragma once
// The SKIN lines of a dialog template as the program embeds it: where the background draws its
// frames, labels and wells. A test compares a control's place with the slot drawn for it, or a
// picture's pixels with the place of a caption, without copying the template's numbers.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CRect.h"
#include "platform/ui/Resources.h"

struct TemplateArtLine {
  std::string what;      // FRAME, LABEL, WELL, RULE, CUT
  CRect dlu;             // dialog units; map with the dialog's MapDialogRect
  std::string chinese;   // the captions, empty where the line has none
  std::string english;
};

namespace template_art_detail {
inline std::string Quoted(std::istringstream& in) {
  std::string text;
  char c = 0;
  while (in.get(c) && c != '"') {}
  while (in.get(c) && c != '"') text += c;
  return text;
}
}  // namespace template_art_detail

// The template's SKIN lines of one kind, in the template's order.
inline std::vector<TemplateArtLine> TemplateArt(UINT dialogId, const std::string& what) {
  std::vector<TemplateArtLine> lines;
  std::istringstream text{std::string(FindResourceData(ResourceType::Dialog, dialogId))};
  for (std::string line; std::getline(text, line);) {
    std::istringstream in(line);
    std::string skin, kind;
    int x = 0, y = 0, w = 0, h = 0;
    if (!(in >> skin >> kind) || skin != "SKIN" || kind != what || !(in >> x >> y >> w >> h)) continue;
    TemplateArtLine art{kind, CRect(x, y, x + w, y + h), {}, {}};
    art.chinese = template_art_detail::Quoted(in);
    art.english = template_art_detail::Quoted(in);
    lines.push_back(art);
  }
  return lines;
}
