/*
 * Draws the dotted focus rectangle and decides when it shows: only on a widget that has focus, in
 * a top-level window whose keyboard-cue attribute is set. ShowKeyboardCues and HideKeyboardCues
 * switch that attribute. Owner-drawn buttons get the mark painted into their backing image, inset
 * from the client edge.
 */
#include "platform/ui/FocusMark.h"

#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "platform/ui/CWnd.h"
#include "platform/ui/ImageSurface.h"

namespace {

// Pixels between a button's edge and its mark, as the desktop draws it.
constexpr int kButtonMarkInset = 3;

bool IsOwnerDrawnButton(const CWnd* wnd) {
  return CString(wnd->GetClassName()).CompareNoCase("BUTTON") == 0 && (wnd->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW;
}

}  // namespace

namespace {

void SetKeyboardCues(QWidget* widget, bool shown) {
  QWidget* window = widget ? widget->window() : nullptr;
  // Returning when the attribute already has the wanted value spares a repaint; otherwise the
  // focused control is repainted so its mark appears or goes.
  if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange) == shown) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
  QWidget* focus = window->focusWidget();
  if (CWnd* control = CWnd::FromHandle(focus)) control->Invalidate();
  else if (focus) focus->update();
}

}  // namespace

void ShowKeyboardCues(QWidget* widget) { SetKeyboardCues(widget, true); }
void HideKeyboardCues(QWidget* widget) { SetKeyboardCues(widget, false); }

bool KeyboardCuesShown(const QWidget* widget) {
  return widget && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool ShowsFocusMark(const CWnd* control) {
  const QWidget* widget = control ? control->GetSafeHwnd() : nullptr;
  return widget && widget->hasFocus() && KeyboardCuesShown(widget);
}

void DrawFocusMark(QPainter& painter, const QRect& rect) {
  if (rect.width() < 2 || rect.height() < 2) return;
  QPolygon light, dark;
  int step = 0;
  // Dots alternate between the two pens all the way round, with each corner drawn once. A 4×3
  // rectangle gives 10 dots, the first at the top-left on the COLOR_BTNTEXT pen.
  auto dot = [&](int x, int y) { (step++ % 2 == 0 ? light : dark) << QPoint(x, y); };
  for (int x = rect.left(); x < rect.right(); ++x) dot(x, rect.top());
  for (int y = rect.top(); y < rect.bottom(); ++y) dot(rect.right(), y);
  for (int x = rect.right(); x > rect.left(); --x) dot(x, rect.bottom());
  for (int y = rect.bottom(); y > rect.top(); --y) dot(rect.left(), y);
  painter.save();
  // A zero-width pen with antialiasing off sets exactly one pixel per point.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ToQColor(GetSysColor(COLOR_BTNTEXT)), 0));
  painter.drawPoints(light);
  painter.setPen(QPen(ToQColor(GetSysColor(COLOR_BTNSHADOW)), 0));
  painter.drawPoints(dark);
  painter.restore();
}

CRect FocusMarkRect(const CRect& client) {
  CRect inside = client;
  inside.DeflateRect(kButtonMarkInset, kButtonMarkInset);
  return inside;
}

void MarkOwnerDrawnFocus(const CWnd* wnd, CImageSurface* backing) {
  if (!backing || !wnd || !IsOwnerDrawnButton(wnd) || !ShowsFocusMark(wnd)) return;
  CRect client;
  wnd->GetClientRect(&client);
  const CRect mark = FocusMarkRect(client);
  QPainter painter(&backing->image);
  // QRect's right and bottom are inclusive: client (0,0,60,20) gives the mark (3,3,57,17), which
  // becomes a QRect from 3,3 to 56,16.
  DrawFocusMark(painter, QRect(mark.left, mark.top, mark.Width(), mark.Height()));
}
