#pragma once
// The standard list control in report view: columns with headings, rows of cell texts. Before it
// draws a cell it asks its owner, through the reflected NM_CUSTOMDRAW notification, which text
// and background colours the cell gets.
#include "platform/ui/CWnd.h"

// Extended styles.
enum : DWORD { LVS_EX_GRIDLINES = 0x0001, LVS_EX_FULLROWSELECT = 0x0020 };
// Column formats.
enum : int { LVCFMT_LEFT = 0x0000, LVCFMT_RIGHT = 0x0001, LVCFMT_CENTER = 0x0002 };

// Custom-draw stages and answers.
enum : DWORD {
  CDDS_PREPAINT = 0x00000001,
  CDDS_POSTPAINT = 0x00000002,
  CDDS_ITEM = 0x00010000,
  CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
  CDDS_SUBITEM = 0x00020000,
};
enum : LRESULT { CDRF_DODEFAULT = 0x00, CDRF_NOTIFYITEMDRAW = 0x20, CDRF_NOTIFYSUBITEMDRAW = 0x20 };

struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage = 0;
  CRect rc;
  UINT_PTR dwItemSpec = 0;
  UINT uItemState = 0;
};

struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText = 0;
  COLORREF clrTextBk = 0;
  int iSubItem = 0;
};

class CHeaderCtrl {
public:
  explicit CHeaderCtrl(const class CListCtrl* list) : m_list(list) {}
  int GetItemCount() const;

private:
  const class CListCtrl* m_list;
};

class CListCtrl : public CWnd {
public:
  CListCtrl();
  ~CListCtrl() override;

  int InsertColumn(int column, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
  int GetColumnCount() const;
  CString GetColumnHeading(int column) const;
  BOOL SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;
  CHeaderCtrl* GetHeaderCtrl() { return &m_header; }

  int InsertItem(int item, const CString& text);
  BOOL SetItemText(int item, int subItem, const CString& text);
  CString GetItemText(int item, int subItem) const;
  int GetItemCount() const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();

  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const { return m_extendedStyle; }

  // The colours the owner gives a cell through custom draw, as the list draws it.
  void GetDrawColours(int item, int subItem, COLORREF& text, COLORREF& background);

private:
  void AttachDelegate();

  CHeaderCtrl m_header;
  DWORD m_extendedStyle = 0;
  bool m_delegateAttached = false;
  // The platform's list always has a column; this counts the ones inserted.
  int m_columns = 0;
};
