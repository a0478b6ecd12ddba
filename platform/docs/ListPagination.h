#pragma once
// How the rows of a list fall onto pages: every page carries the header, the column titles and
// the footer, and takes as many whole rows as fit between them (at least one, so a page too small
// for a row still moves the job forward instead of printing pages without end).

class ListPagination {
public:
  // Heights in device units; rowCount may be 0 (one page with the titles alone).
  ListPagination(int pageHeight, int headerHeight, int titleHeight, int footerHeight, int rowHeight, int rowCount);

  int RowsPerPage() const { return m_rowsPerPage; }
  int PageCount() const { return m_pageCount; }
  // The rows of a 1-based page: the first row's index and how many there are (0 off the end).
  int FirstRow(int page) const;
  int RowsOnPage(int page) const;

private:
  int m_rowCount;
  int m_rowsPerPage;
  int m_pageCount;
};
