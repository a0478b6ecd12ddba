/*
 * The report list on a QTreeWidget used as a flat table. Rows are top-level items and columns are
 * tree columns, with m_columns counting the columns InsertColumn made. A delegate installed on
 * first use paints every cell in the colours the owner answers through NM_CUSTOMDRAW in
 * GetDrawColours, and draws the grid lines the extended style asks for. Out-of-range indices give
 * -1, FALSE, 0 or empty text without touching the tree.
 */
#include "platform/ui/CListCtrl.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

#include "platform/ui/ImageSurface.h"

namespace {

// Every member casts the handle first; on anything but a QTreeWidget, the list acts empty.
QTreeWidget* Tree(HWND w) { return qobject_cast<QTreeWidget*>(w); }
QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }
// Text crosses between CString and Qt as UTF-8 in both directions.
CString C(const QString& s) { return CString(s.toUtf8().toStdString()); }

Qt::Alignment AlignmentOf(int format) {
  // Centre wins when both the centre and right bits are set; neither bit gives left.
  if (format & LVCFMT_CENTER) return Qt::AlignCenter;
  if (format & LVCFMT_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

constexpr int kTextMargin = 4;
constexpr int kGridLine = 1;
// One pixel above the line plus the grid line below: 2 pixels in all.
constexpr int kRowSpare = 1 + kGridLine;

// Draws every cell in the colours its list's owner answers through custom draw.
class CustomDrawDelegate : public QStyledItemDelegate {
public:
  CustomDrawDelegate(CListCtrl* list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    COLORREF text = 0;
    COLORREF back = 0;
    // The owner is asked for each cell at every paint, so the colours follow the data with no
    // cache to reset.
    m_list->GetDrawColours(index.row(), index.column(), text, back);
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // As in the standard list, the cells of every column but the first align as their column's
    // format says; the first column's cells always start on the left.
    if (index.column() > 0) {
      const QVariant format = index.model()->headerData(index.column(), Qt::Horizontal, Qt::TextAlignmentRole);
      if (format.isValid()) cell.displayAlignment = Qt::Alignment(format.toInt());
    }
    const bool selected = cell.state & QStyle::State_Selected;
    // A selected cell keeps the palette's highlight background but is drawn in the owner's text
    // colour, not the highlighted-text colour.
    painter->fillRect(cell.rect, selected ? cell.palette.color(QPalette::Highlight) : ToQColor(back));
    cell.backgroundBrush = Qt::NoBrush;
    cell.palette.setColor(QPalette::Text, ToQColor(text));
    cell.palette.setColor(QPalette::HighlightedText, ToQColor(text));
    // Clearing the selected state stops the style from painting its own highlight over this fill.
    cell.state &= ~QStyle::State_Selected;
    // The style draws the cell's frame and focus only: the text is drawn once, below, where the
    // grid line cannot cover it. Drawn twice a pixel apart, it would look smeared.
    const QString shown = cell.text;
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    QStyledItemDelegate::paint(painter, cell, QModelIndex());
    painter->save();
    painter->setPen(cell.palette.color(QPalette::Text));
    const int gridLine = m_gridLines ? kGridLine : 0;
    // The text rectangle stops above the grid line. Eliding uses the inner width, so a 100-pixel
    // cell elides to 92 pixels.
    painter->drawText(cell.rect.adjusted(kTextMargin, 0, -kTextMargin, -gridLine),
                      static_cast<int>(cell.displayAlignment),
                      cell.fontMetrics.elidedText(shown, Qt::ElideRight, cell.rect.width() - 2 * kTextMargin));
    if (m_gridLines) {
      painter->setPen(cell.palette.color(QPalette::Mid));
      // Only the right and bottom edges are drawn, so neighbouring cells share one line.
      painter->drawLine(cell.rect.topRight(), cell.rect.bottomRight());
      painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    }
    painter->restore();
  }

  // A row holds its font's line with a pixel above it and the grid line below it, as the standard
  // list gives its rows room; the style alone would fit the line and no more, and the grid line
  // would cover the descenders.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // For example, a 13-pixel font line with a 13-pixel style hint gives 13 + 2 = 15 pixels per
    // row.
    size.setHeight(std::max(size.height(), option.fontMetrics.height()) + kRowSpare);
    return size;
  }

  void SetGridLines(bool on) { m_gridLines = on; }

private:
  CListCtrl* m_list;
  bool m_gridLines = false;
};

}  // namespace

// The header has no columns of its own: it reports the list's count, or 0 without a list.
int CHeaderCtrl::GetItemCount() const { return m_list ? m_list->GetColumnCount() : 0; }

CListCtrl::CListCtrl() : m_header(this) {}
CListCtrl::~CListCtrl() = default;

void CListCtrl::AttachDelegate() {
  QTreeWidget* tree = Tree(m_hWnd);
  // The delegate is made at most once per list; afterwards, SetExtendedStyle changes only its grid
  // flag. The tree, as its parent, owns it.
  if (!tree || m_delegateAttached) return;
  auto* delegate = new CustomDrawDelegate(this, tree);
  delegate->SetGridLines(m_extendedStyle & LVS_EX_GRIDLINES);
  tree->setItemDelegate(delegate);
  // Without root decoration, rows start at the left edge, with no indent for expand marks.
  tree->setRootIsDecorated(false);
  m_delegateAttached = true;
}

int CListCtrl::InsertColumn(int column, const CString& heading, int format, int width) {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree) return -1;
  AttachDelegate();
  // m_columns is used rather than the tree's count, since a fresh QTreeWidget already reports one
  // column before any is inserted.
  const int count = m_columns;
  // Out-of-range positions append: with 3 columns, -1 or 7 inserts at 3.
  const int at = column < 0 || column > count ? count : column;
  QTreeWidgetItem* header = tree->headerItem();
  QStringList headings;
  // All headings are rebuilt into one list, because setHeaderLabels replaces the whole header.
  for (int i = 0; i < count; ++i) headings << header->text(i);
  headings.insert(at, Q(heading));
  tree->setColumnCount(count + 1);
  tree->setHeaderLabels(headings);
  ++m_columns;
  header->setTextAlignment(at, AlignmentOf(format));
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = tree->topLevelItem(i);
    // Each row's texts move one column right from the insert point, leaving the new column empty
    // so cells stay under their headings. Inserting at 1 in a 3-column list copies column 2 to 3,
    // then 1 to 2.
    for (int c = count; c > at; --c) item->setText(c, item->text(c - 1));
    item->setText(at, QString());
  }
  // A negative width leaves the tree's default width.
  if (width >= 0) tree->setColumnWidth(at, width);
  return at;
}

int CListCtrl::GetColumnCount() const { return m_columns; }

CString CListCtrl::GetColumnHeading(int column) const {
  QTreeWidget* tree = Tree(m_hWnd);
  return tree && column >= 0 && column < m_columns ? C(tree->headerItem()->text(column)) : CString();
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree || column < 0 || column >= tree->columnCount()) return FALSE;
  tree->setColumnWidth(column, width);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  QTreeWidget* tree = Tree(m_hWnd);
  return tree && column >= 0 && column < tree->columnCount() ? tree->columnWidth(column) : 0;
}

int CListCtrl::InsertItem(int item, const CString& text) {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree) return -1;
  AttachDelegate();
  const int count = tree->topLevelItemCount();
  // Clamped as for columns: a negative or too-large index appends, and the return is the row
  // actually used.
  const int at = item < 0 || item > count ? count : item;
  auto* row = new QTreeWidgetItem;
  row->setText(0, Q(text));
  tree->insertTopLevelItem(at, row);
  return at;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const CString& text) {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree || item < 0 || item >= tree->topLevelItemCount() || subItem < 0 || subItem >= tree->columnCount())
    return FALSE;
  tree->topLevelItem(item)->setText(subItem, Q(text));
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree || item < 0 || item >= tree->topLevelItemCount()) return CString();
  // QTreeWidgetItem::text gives an empty string for a column the item has no text in.
  return C(tree->topLevelItem(item)->text(subItem));
}

int CListCtrl::GetItemCount() const {
  QTreeWidget* tree = Tree(m_hWnd);
  return tree ? tree->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteItem(int item) {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree || item < 0 || item >= tree->topLevelItemCount()) return FALSE;
  // takeTopLevelItem only removes the row from the tree, so it is deleted here.
  delete tree->takeTopLevelItem(item);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  QTreeWidget* tree = Tree(m_hWnd);
  if (!tree) return FALSE;
  // clear removes the rows only; the headings and m_columns stay.
  tree->clear();
  return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  const DWORD previous = m_extendedStyle;
  // The style is stored even when there is no tree yet. AttachDelegate reads it later, so a
  // delegate made afterwards gets the grid setting.
  m_extendedStyle = style;
  if (QTreeWidget* tree = Tree(m_hWnd)) {
    AttachDelegate();
    // Full-row select makes a click select the whole row; otherwise it selects single cells.
    tree->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                             : QAbstractItemView::SelectItems);
    if (auto* delegate = dynamic_cast<CustomDrawDelegate*>(tree->itemDelegate()))
      delegate->SetGridLines(style & LVS_EX_GRIDLINES);
    // Repaints so that the new grid setting shows at once.
    tree->viewport()->update();
  }
  return previous;
}

// Custom draw as the standard list does it: the owner hears the paint, then the item, then the
// cell, and each answer says whether it wants to hear the next level.
void CListCtrl::GetDrawColours(int item, int subItem, COLORREF& text, COLORREF& background) {
  // Starts from the window colours, so an owner that answers nothing leaves the default look.
  text = GetSysColor(COLOR_WINDOWTEXT);
  background = GetSysColor(COLOR_WINDOW);
  NMLVCUSTOMDRAW draw;
  draw.nmcd.hdr.hwndFrom = this;
  draw.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  draw.nmcd.hdr.code = NM_CUSTOMDRAW;
  LRESULT answer = 0;
  auto stage = [&](DWORD s) {
    draw.nmcd.dwDrawStage = s;
    draw.nmcd.dwItemSpec = static_cast<UINT_PTR>(item);
    draw.iSubItem = subItem;
    // Each stage resets the colours to text and background, so a colour an owner set at one stage
    // does not carry into the next.
    draw.clrText = text;
    draw.clrTextBk = background;
    answer = 0;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
    if (CWnd* parent = GetParent()) {
      // With no parent, the list's own OnChildNotify answers, so the list can handle its custom
      // draw itself.
      answer = parent->SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&draw));
    } else {
      OnChildNotify(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&draw), &answer);
    }
    return answer;
  };
  // An owner answering CDRF_NOTIFYITEMDRAW at prepaint and CDRF_NOTIFYSUBITEMDRAW at the item
  // stage is asked three times per cell. Any other answer stops early and keeps the colours passed
  // in. Only the sub-item answer's colours are taken.
  if (!(stage(CDDS_PREPAINT) & CDRF_NOTIFYITEMDRAW)) return;
  if (!(stage(CDDS_ITEMPREPAINT) & CDRF_NOTIFYSUBITEMDRAW)) return;
  stage(CDDS_ITEMPREPAINT | CDDS_SUBITEM);
  text = draw.clrText;
  background = draw.clrTextBk;
}
