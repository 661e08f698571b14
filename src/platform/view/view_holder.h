// An item that shows one view made from a QML file, as its child and at its size: the scene's view,
// or a deferred one. It keeps the view until it is told to let it go.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQmlError>
#include <QQuickItem>
#include <memory>

namespace hearts {

class ViewHolder : public QQuickItem {
  Q_OBJECT
  // Known to QML only as what the views derive from.
  QML_ANONYMOUS

 public:
  ~ViewHolder() override;

 protected:
  // The view's initial properties: `properties`, with this item as its parent and its size.
  QVariantMap PropertiesOfView(QVariantMap properties);
  // Takes the view that was made, if one was, and reports what went wrong on the way.
  QQuickItem* Hold(QObject* view, const QList<QQmlError>& errors);
  void LetGo() { _view.reset(); }

  void geometryChange(const QRectF& geometry, const QRectF& old) override;

 private:
  std::unique_ptr<QQuickItem> _view;
};

}  // namespace hearts
