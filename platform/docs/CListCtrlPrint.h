#pragma once
// Prints a report-view list: on every page the header text and the page-number text at the top,
// the column titles, as many rows as fit, and the footer text at the bottom. Columns keep the
// list's proportions where the texts allow and are sized to show every text whole, clear of the
// cell's lines, where the page is wide enough; the font shrinks, within reason, before any text is
// cut.
#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/docs/CPrinterJob.h"
#include "platform/docs/ListPagination.h"
#include "platform/ui/CGdiObjects.h"

class CListCtrl;

class CListCtrlPrint : public CPrinterJob {
public:
  CListCtrlPrint();
  ~CListCtrlPrint() override;

  void SetList(CListCtrl* list) { m_list = list; }
  // Texts may run over several lines, each ended by "\r\n" or "\n".
  void SetHeaderText(const CString& text) { m_header = text; }
  void SetFooterText(const CString& text) { m_footer = text; }
  // The first "%d" takes the page, the second the page count ("Page %d of %d").
  void SetPageNumberText(const CString& pattern) { m_pageNumber = pattern; }

protected:
  void OnBeginPrinting(CPrinterDC* dc, CPrintInfo* info) override;
  void OnPrint(CPrinterDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CPrinterDC* dc, CPrintInfo* info) override;

private:
  void ReadList();
  void ChooseFonts(CPrinterDC* dc, int pageWidth);
  int MeasureFonts(CPrinterDC* dc, int pixelHeight);
  void LayOutColumns(int pageWidth);
  int HeaderHeight() const;
  int FooterHeight() const;
  int DrawHeader(CPrinterDC* dc, const CRect& page, int pageNumber);
  void DrawRow(CPrinterDC* dc, int top, const std::vector<CString>& cells, bool title);
  void DrawFooter(CPrinterDC* dc, const CRect& page);

  CListCtrl* m_list = nullptr;
  CString m_header;
  CString m_footer;
  CString m_pageNumber;

  // Filled while a job runs.
  std::vector<CString> m_titles;
  std::vector<std::vector<CString>> m_rows;
  std::vector<int> m_listWidths;
  std::vector<int> m_need;
  std::vector<int> m_columnLeft;  // one more than the columns: the right edge closes it
  std::unique_ptr<CFont> m_textFont;
  std::unique_ptr<CFont> m_titleFont;
  std::unique_ptr<ListPagination> m_pages;
  int m_lineHeight = 0;
  int m_rowHeight = 0;
  // Between a cell's text and the lines at its sides.
  int m_textRoom = 0;
};
