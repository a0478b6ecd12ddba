#pragma once
// How much of an edit control's width its text may take, and whether its text fits there whole.
// A text wider than that is scrolled inside the edit, and the user sees it cut at one end.
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QString>

#include "platform/ui/CWnd.h"

// The line edit keeps this much room between its contents rectangle and its text on either side.
constexpr int kLineEditTextMarginPx = 2;

inline int EditTextAreaWidth(CWnd* edit) {
  auto* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
  if (!line) return 0;
  QStyleOptionFrame frame;
  frame.initFrom(line);
  frame.rect = line->rect();
  frame.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, line) : 0;
  QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &frame, line);
  return contents.marginsRemoved(line->textMargins()).width() - 2 * kLineEditTextMarginPx;
}

inline int EditTextWidth(CWnd* edit) {
  return QFontMetrics(edit->GetSafeHwnd()->font()).horizontalAdvance(QString::fromUtf8(edit->GetWindowText().GetString()));
}

inline bool EditShowsItsTextWhole(CWnd* edit) { return EditTextWidth(edit) <= EditTextAreaWidth(edit); }
