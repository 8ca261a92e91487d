#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

// Makes a control as a window's definition gives it: its name, and its place in pixels in the
// parent's client area. `args` come before the parent, as Qt's constructors take them.
template <class TControl, class... TArgs>
TControl* PlaceControl(QWidget* parent, const char* name, const QRect& bounds, TArgs&&... args) {
  auto* control = new TControl(std::forward<TArgs>(args)..., parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(bounds);
  return control;
}
