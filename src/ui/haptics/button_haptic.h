// Makes the item that it stands in vibrate on `clicked`, for a button that is not one of the kit's.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQmlParserStatus>

namespace hearts {

class ButtonHaptic : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

 public:
  static Q_SLOT void Vibrate();

 private:
  void classBegin() override {}
  void componentComplete() override;
};

}  // namespace hearts
