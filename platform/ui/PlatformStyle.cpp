#include "platform/ui/PlatformStyle.h"

#include <QComboBox>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/core/CRect.h"
#include "platform/ui/FocusMark.h"

namespace {

constexpr int kDropDownMarkInset = 2;

CRect ToCRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

PlatformStyle::PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  const bool marked = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  if (element == PE_FrameFocusRect) {
    // A drop-down list's mark goes round its whole face just inside its frame, clear of its text.
    const bool dropDown = qobject_cast<const QComboBox*>(widget) != nullptr;
    const int inset = kDropDownMarkInset;
    if (marked) DrawFocusMark(*painter, dropDown ? widget->rect().adjusted(inset, inset, -inset, -inset) : option->rect);
    return;
  }
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == PE_PanelButtonCommand && button && (option->state & State_HasFocus)) {
    // A push button shows its focus as the owner-drawn ones do: the dotted rectangle inside its
    // face, in place of the style's coloured outline.
    QStyleOptionButton face(*button);
    face.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &face, painter, widget);
    if (marked) DrawFocusMark(*painter, ToQRect(FocusMarkRect(ToCRect(option->rect))));
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}
