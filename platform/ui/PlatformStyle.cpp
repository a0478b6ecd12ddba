#include "platform/ui/PlatformStyle.h"

#include <QStyleFactory>
#include <QStyleOption>

#include "platform/core/CRect.h"
#include "platform/ui/FocusMark.h"

PlatformStyle::PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  const bool marked = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  if (element == PE_FrameFocusRect) {
    if (marked) DrawFocusMark(*painter, option->rect);
    return;
  }
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == PE_PanelButtonCommand && button && (option->state & State_HasFocus)) {
    // A push button shows its focus as the owner-drawn ones do: the dotted rectangle inside its
    // face, in place of the style's coloured outline.
    QStyleOptionButton face(*button);
    face.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &face, painter, widget);
    if (marked) {
      const QRect r = option->rect;
      const CRect mark = FocusMarkRect(CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
      DrawFocusMark(*painter, QRect(mark.left, mark.top, mark.Width(), mark.Height()));
    }
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}
