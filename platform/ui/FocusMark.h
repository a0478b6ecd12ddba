#pragma once
// The keyboard focus as this platform shows it, on every control alike: a dotted rectangle inside
// a button (the owner-drawn ones too), a check box's or radio button's text and a list's current
// item, the caret in an edit. As on the desktop the program comes from, the marks of a window
// (its keyboard cues) show once a key is pressed in it, Tab that walks the controls first of all;
// a control the mouse clicks into the focus hides them again, so the skin stays as drawn under
// the mouse, until the next key. The standard controls get their marks from the platform's style; an
// owner-drawn button gets its mark over its own drawing, each time a DC that drew it is released.
#include "platform/core/CRect.h"

class CWnd;
class CImageSurface;
class QPainter;
class QRect;
class QWidget;

// The focus marks of widget's window show, or hide, from now on; the focused control is drawn
// again.
void ShowKeyboardCues(QWidget* widget);
void HideKeyboardCues(QWidget* widget);
bool KeyboardCuesShown(const QWidget* widget);
// The control has the keyboard focus and its window shows the marks.
bool ShowsFocusMark(const CWnd* control);

// The dotted rectangle, its dots alternately light and dark so that it shows on any face.
void DrawFocusMark(QPainter& painter, const QRect& rect);
// Where an owner-drawn button's mark goes: inside its edge.
CRect FocusMarkRect(const CRect& client);
// Draws the mark over the backing image of an owner-drawn button that shows it; nothing for any
// other window.
void MarkOwnerDrawnFocus(const CWnd* wnd, CImageSurface* backing);
