#include "platform/docs/CListCtrlPrint.h"

#include <algorithm>
#include <numeric>

#include "platform/docs/CPrinterDC.h"
#include "platform/docs/PageNumberText.h"
#include "platform/ui/CListCtrl.h"

namespace {

// Device units are 1/96 inch.
constexpr int kTextPixels = 13;      // about 10 points
constexpr int kSmallestTextPixels = 8;
// Space above and below a row's text.
constexpr int kRowPadding = 4;
// Space between a cell's text and the lines at its sides: about half a character, so that the
// widest text of a column, which gets no more than this, still stands clear of both lines.
constexpr int kComfortableRoom = 6;
// The least of it: the room gives way, down to this, before the font goes below a size that
// reads well.
constexpr int kLeastRoom = 4;
// The smallest font that reads well (about 7.5 points): the room is kept down to it.
constexpr int kSmallestComfortablePixels = 10;
constexpr const char* kFace = "Arial";
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kTitleShade = RGB(225, 225, 225);
constexpr UINT kCellFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

std::vector<CString> Lines(const CString& text) {
  std::vector<CString> lines;
  std::string line;
  for (char c : text.str()) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.emplace_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A text that ends with a line break has no further line.
  if (!line.empty()) lines.emplace_back(line);
  return lines;
}

std::unique_ptr<CFont> MakeFont(int pixelHeight, int weight) {
  auto font = std::make_unique<CFont>();
  font->CreateFont(-pixelHeight, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, kFace);
  return font;
}

}  // namespace

CListCtrlPrint::CListCtrlPrint() = default;
CListCtrlPrint::~CListCtrlPrint() = default;

void CListCtrlPrint::ReadList() {
  m_titles.clear();
  m_rows.clear();
  m_listWidths.clear();
  if (!m_list) return;
  const int columns = m_list->GetColumnCount();
  for (int c = 0; c < columns; ++c) {
    m_titles.push_back(m_list->GetColumnHeading(c));
    m_listWidths.push_back(std::max(1, m_list->GetColumnWidth(c)));
  }
  for (int r = 0; r < m_list->GetItemCount(); ++r) {
    std::vector<CString> cells;
    for (int c = 0; c < columns; ++c) cells.push_back(m_list->GetItemText(r, c));
    m_rows.push_back(std::move(cells));
  }
}

// Each column's need is its widest text, title or cell, with the room on both sides and its grid
// line.
int CListCtrlPrint::MeasureFonts(CPrinterDC* dc, int pixelHeight) {
  m_textFont = MakeFont(pixelHeight, FW_NORMAL);
  m_titleFont = MakeFont(pixelHeight, FW_BOLD);
  m_need.assign(m_titles.size(), 0);
  for (size_t c = 0; c < m_titles.size(); ++c) {
    dc->SelectObject(m_titleFont.get());
    int widest = dc->GetTextExtent(m_titles[c]).cx;
    dc->SelectObject(m_textFont.get());
    for (const auto& row : m_rows) widest = std::max(widest, dc->GetTextExtent(row[c]).cx);
    m_need[c] = widest + 2 * m_textRoom + 1;
  }
  m_lineHeight = dc->GetTextExtent("Ag").cy;
  return std::accumulate(m_need.begin(), m_need.end(), 0);
}

// The most room the texts fit with at a font that reads well, and at that room the largest font;
// else the least room, and the font shrinks further. The smallest font is taken even when the
// texts do not fit: the columns then give up width.
void CListCtrlPrint::ChooseFonts(CPrinterDC* dc, int pageWidth) {
  const auto fits = [&](int room, int smallest) {
    m_textRoom = room;
    for (int pixels = kTextPixels; pixels >= smallest; --pixels)
      if (MeasureFonts(dc, pixels) <= pageWidth) return true;
    return false;
  };
  bool fitted = false;
  for (int room = kComfortableRoom; room >= kLeastRoom && !fitted; --room) fitted = fits(room, kSmallestComfortablePixels);
  if (!fitted) fits(kLeastRoom, kSmallestTextPixels);
  m_rowHeight = m_lineHeight + 2 * kRowPadding;
}

// Columns get what their texts need and share the rest of the width by the list's proportions;
// when the texts need more than the page, every column gives up the same share.
void CListCtrlPrint::LayOutColumns(int pageWidth) {
  const size_t columns = m_titles.size();
  m_columnLeft.assign(columns + 1, 0);
  if (columns == 0) return;
  const long long needSum = std::accumulate(m_need.begin(), m_need.end(), 0LL);
  const long long listSum = std::accumulate(m_listWidths.begin(), m_listWidths.end(), 0LL);
  const long long spare = pageWidth - needSum;
  for (size_t c = 0; c < columns; ++c) {
    const long long width = spare >= 0 ? m_need[c] + spare * m_listWidths[c] / listSum : m_need[c] * pageWidth / needSum;
    m_columnLeft[c + 1] = m_columnLeft[c] + static_cast<int>(width);
  }
  m_columnLeft[columns] = pageWidth;
}

// The header keeps a line for the page number even without header text; half a line of space
// parts it from the list, and the footer from the last row.
int CListCtrlPrint::HeaderHeight() const {
  const int lines = std::max<int>(1, static_cast<int>(Lines(m_header).size()));
  return lines * m_lineHeight + m_lineHeight / 2;
}

int CListCtrlPrint::FooterHeight() const {
  const int lines = static_cast<int>(Lines(m_footer).size());
  return lines ? lines * m_lineHeight + m_lineHeight / 2 : 0;
}

void CListCtrlPrint::OnBeginPrinting(CPrinterDC* dc, CPrintInfo* info) {
  ReadList();
  const CRect page = info->m_rectDraw;
  ChooseFonts(dc, page.Width());
  LayOutColumns(page.Width() - 1);
  m_pages = std::make_unique<ListPagination>(page.Height(), HeaderHeight(), m_rowHeight, FooterHeight(), m_rowHeight,
                                             static_cast<int>(m_rows.size()));
  info->SetMaxPage(static_cast<UINT>(m_pages->PageCount()));
}

// The page number stands at the right of the first line; the first header line stops short of it.
int CListCtrlPrint::DrawHeader(CPrinterDC* dc, const CRect& page, int pageNumber) {
  dc->SelectObject(m_textFont.get());
  const CString number = PageNumberText(m_pageNumber, pageNumber, m_pages->PageCount());
  CRect line(page.left, page.top, page.right, page.top + m_lineHeight);
  CRect numberBox = line;
  dc->DrawText(number, &numberBox, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  const std::vector<CString> lines = Lines(m_header);
  for (size_t i = 0; i < lines.size(); ++i) {
    CRect box = line;
    if (i == 0) box.right -= dc->GetTextExtent(number).cx + m_lineHeight;
    dc->DrawText(lines[i], &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    line.OffsetRect(0, m_lineHeight);
  }
  return page.top + HeaderHeight();
}

void CListCtrlPrint::DrawRow(CPrinterDC* dc, int top, const std::vector<CString>& cells, bool title) {
  const int right = m_columnLeft.back();
  const CRect row(0, top, right + 1, top + m_rowHeight + 1);
  if (title) dc->FillSolidRect(row, kTitleShade);
  dc->SelectObject(title ? m_titleFont.get() : m_textFont.get());
  for (size_t c = 0; c + 1 < m_columnLeft.size() && c < cells.size(); ++c) {
    CRect cell(m_columnLeft[c] + m_textRoom, top, m_columnLeft[c + 1] - m_textRoom, top + m_rowHeight);
    dc->DrawText(cells[c], &cell, kCellFormat);
  }
  dc->MoveTo(0, top);
  dc->LineTo(right + 1, top);
  dc->MoveTo(0, top + m_rowHeight);
  dc->LineTo(right + 1, top + m_rowHeight);
  for (int x : m_columnLeft) {
    dc->MoveTo(x, top);
    dc->LineTo(x, top + m_rowHeight + 1);
  }
}

void CListCtrlPrint::DrawFooter(CPrinterDC* dc, const CRect& page) {
  dc->SelectObject(m_textFont.get());
  const std::vector<CString> lines = Lines(m_footer);
  int top = page.bottom - static_cast<int>(lines.size()) * m_lineHeight;
  for (const CString& text : lines) {
    CRect box(page.left, top, page.right, top + m_lineHeight);
    dc->DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    top += m_lineHeight;
  }
}

void CListCtrlPrint::OnPrint(CPrinterDC* dc, CPrintInfo* info) {
  const CRect page = info->m_rectDraw;
  const int pageNumber = static_cast<int>(info->m_nCurPage);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(kInk);
  int top = DrawHeader(dc, page, pageNumber);
  if (!m_titles.empty()) {
    DrawRow(dc, top, m_titles, true);
    top += m_rowHeight;
    const int first = m_pages->FirstRow(pageNumber);
    for (int r = first; r < first + m_pages->RowsOnPage(pageNumber); ++r) {
      DrawRow(dc, top, m_rows[static_cast<size_t>(r)], false);
      top += m_rowHeight;
    }
  }
  DrawFooter(dc, page);
}

void CListCtrlPrint::OnEndPrinting(CPrinterDC* dc, CPrintInfo* info) {
  dc->SelectObject(static_cast<CFont*>(nullptr));
  m_textFont.reset();
  m_titleFont.reset();
  m_pages.reset();
}
