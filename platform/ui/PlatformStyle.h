#pragma once
// The look of the standard controls: Qt's Fusion style, with the keyboard focus shown as this
// platform shows it on every control (FocusMark.h) in place of Fusion's own. Internal to the
// window layer.
#include <QProxyStyle>

class PlatformStyle : public QProxyStyle {
public:
  PlatformStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
