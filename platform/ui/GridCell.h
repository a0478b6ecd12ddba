#pragma once
// One cell of the grid kit: its text and the per-cell look the grid draws it with.
#include <optional>

#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/WinDefs.h"

// "Use the grid's own colour" for a cell colour.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Cell states.
enum : UINT {
  GVIS_FOCUSED = 0x0001,
  GVIS_SELECTED = 0x0002,
  GVIS_DROPHILITED = 0x0004,
  GVIS_READONLY = 0x0008,
  GVIS_FIXED = 0x0010,
  GVIS_MODIFIED = 0x0040,
};

class CGridCell {
public:
  // A cell's text sits left on one line, cut with an ellipsis, until its owner formats it.
  static constexpr UINT kDefaultFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

  const CString& GetText() const { return m_text; }
  void SetText(const CString& text) { m_text = text; }
  int GetImage() const { return m_image; }
  void SetImage(int image) { m_image = image; }
  LPARAM GetData() const { return m_data; }
  void SetData(LPARAM data) { m_data = data; }
  UINT GetState() const { return m_state; }
  void SetState(UINT state) { m_state = state; }
  UINT GetFormat() const { return m_format; }
  void SetFormat(UINT format) { m_format = format; }
  COLORREF GetBackClr() const { return m_backColour; }
  void SetBackClr(COLORREF colour) { m_backColour = colour; }
  COLORREF GetTextClr() const { return m_textColour; }
  void SetTextClr(COLORREF colour) { m_textColour = colour; }
  // The cell's own font, or null for the grid's.
  const LOGFONT* GetFont() const { return m_font ? &*m_font : nullptr; }
  void SetFont(const LOGFONT* font) {
    if (font) {
      m_font = *font;
    } else {
      m_font.reset();
    }
  }

private:
  CString m_text;
  int m_image = -1;
  LPARAM m_data = 0;
  UINT m_state = 0;
  UINT m_format = kDefaultFormat;
  COLORREF m_backColour = CLR_DEFAULT;
  COLORREF m_textColour = CLR_DEFAULT;
  std::optional<LOGFONT> m_font;
};
