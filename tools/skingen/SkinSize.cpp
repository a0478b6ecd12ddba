/*
 * Sets a row's width and height from the dialog or control named in sizeFrom. Only the rectangle's
 * width and height are converted to pixels, taken from the origin; its position is ignored.
 */
#include "SkinSize.h"

#include <QStringList>

bool ResolveSize(SkinRow& row, const std::map<int, DialogGeometry>& dialogs, QString& error) {
  if (row.sizeFrom.isEmpty()) return true;
  QStringList parts = row.sizeFrom.split(':');
  bool ok1 = false, ok2 = true;
  int dialogId = parts[0].toInt(&ok1);
  int controlId = parts.size() > 1 ? parts[1].toInt(&ok2) : 0;
  auto it = dialogs.find(dialogId);
  // A part that is not a number, a third part, or an unknown dialog is each reported as "no such
  // dialog".
  if (!ok1 || !ok2 || parts.size() > 2 || it == dialogs.end()) {
    error = QStringLiteral("size @%1: no such dialog").arg(row.sizeFrom);
    return false;
  }
  QRect dlu = it->second.dlu;
  // A control id of 0, or no second part at all, means the dialog's own size is used.
  if (controlId) {
    const TemplateControl* control = it->second.Control(controlId);
    if (!control) {
      error = QStringLiteral("size @%1: dialog %2 has no control %3").arg(row.sizeFrom).arg(dialogId).arg(controlId);
      return false;
    }
    dlu = control->dlu;
  }
  QRect px = ToPixels(QRect(0, 0, dlu.width(), dlu.height()));
  row.width = px.width();
  row.height = px.height();
  return row.width > 0 && row.height > 0;
}

