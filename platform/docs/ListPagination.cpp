/*
 * Works out rows per page and the page count once, in the constructor; FirstRow and RowsOnPage
 * then map a 1-based page to its slice of rows.
 */
#include "platform/docs/ListPagination.h"

#include <algorithm>

ListPagination::ListPagination(int pageHeight, int headerHeight, int titleHeight, int footerHeight, int rowHeight,
                               int rowCount)
    : m_rowCount(std::max(0, rowCount)) {
  const int room = pageHeight - headerHeight - titleHeight - footerHeight;
  m_rowsPerPage = rowHeight > 0 ? std::max(1, room / rowHeight) : 1;
  // This is ceiling division: 25 rows at 10 per page give (25+9)/10 = 3 pages, and 0 rows still
  // give one page.
  m_pageCount = std::max(1, (m_rowCount + m_rowsPerPage - 1) / m_rowsPerPage);
}

int ListPagination::FirstRow(int page) const { return std::clamp(page - 1, 0, m_pageCount) * m_rowsPerPage; }

int ListPagination::RowsOnPage(int page) const {
  if (page < 1 || page > m_pageCount) return 0;
  // The last page takes what remains: page 3 of that example starts at row 20 and holds min(10, 5)
  // = 5 rows.
  return std::min(m_rowsPerPage, m_rowCount - FirstRow(page));
}
