/*
 * Hands out the stock brushes and carries a control's reflected control-colour answer onto its Qt
 * widget. ApplyControlColours classifies the widget as edit, button or static. It sends
 * WM_REFLECT_CTLCOLOR with a DC preset to the widget's current text colour, then turns the
 * returned brush into palette colours and an auto-fill setting.
 */
#include "platform/ui/ControlColour.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/ui/ImageSurface.h"

// Each stock brush is a function-local static built on first call; an index other than the three
// listed gives null.
HBRUSH GetStockObject(int stockBrush) {
  static CBrush white(RGB(255, 255, 255));
  static CBrush black(RGB(0, 0, 0));
  static CBrush hollow = [] {
    CBrush brush;
    brush.CreateHollowBrush();
    return brush;
  }();
  switch (stockBrush) {
    case WHITE_BRUSH: return &white;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &hollow;
    default: return nullptr;
  }
}

namespace {

UINT KindOf(QWidget* widget) {
  if (qobject_cast<QLineEdit*>(widget)) return CTLCOLOR_EDIT;
  if (qobject_cast<QAbstractButton*>(widget)) return CTLCOLOR_BTN;
  return CTLCOLOR_STATIC;
}

}  // namespace

void ApplyControlColours(CWnd* wnd) {
  QWidget* widget = wnd ? wnd->GetSafeHwnd() : nullptr;
  if (!widget) return;
  const QPalette& current = widget->palette();
  CDC dc;
  dc.SetTextColor(FromQRgb(current.color(QPalette::WindowText).rgb()));
  const UINT kind = KindOf(widget);
  auto brush = reinterpret_cast<HBRUSH>(wnd->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), kind));
  // A null brush means the handler gave no answer, so the widget keeps its palette and fill
  // untouched.
  if (!brush) return;

  QPalette palette = current;
  const QColor text = ToQColor(dc.GetTextColor());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  bool fill = false;
  if (brush->IsHollow()) {
    palette.setColor(QPalette::Base, Qt::transparent);
  } else {
    const QColor back = ToQColor(brush->Colour());
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Window, back);
    // A solid brush fills the whole background of statics and buttons; an edit shows it only
    // through its Base colour.
    fill = kind != CTLCOLOR_EDIT;
  }
  // Auto-fill and palette are set only when they differ, so an unchanged answer leaves the widget
  // as it was.
  if (widget->autoFillBackground() != fill) widget->setAutoFillBackground(fill);
  if (palette != current) widget->setPalette(palette);
}
