// Makes its one child only while `active`, gives it its own size, and takes its implicit size from
// it. It stands in for `Loader`, which in Qt 6.4 refuses the components of any file that has
// `pragma ComponentBehavior: Bound`.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace hearts {

class OnDemand : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool active MEMBER _active NOTIFY changed)
  Q_PROPERTY(QQmlComponent* content MEMBER _content NOTIFY changed)
  Q_CLASSINFO("DefaultProperty", "content")

 Q_SIGNALS:
  void changed();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& geometry, const QRectF& old) override;

 private:
  void Rebuild();
  void PassSizeOn();
  void TakeImplicitSize();

  bool _active = true;
  QQmlComponent* _content = nullptr;
  QPointer<QQuickItem> _item;
};

}  // namespace hearts
