// Shows a QML file whose items the first frame does not need. They are compiled and made in the
// frame after this item, which for the window's content is while its first picture is being drawn.
// The file's root gets `properties`, this item as its parent, and its size.
#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "platform/core/owner.h"

namespace hearts {

class DeferredView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source MEMBER _source)
  Q_PROPERTY(QVariantMap properties MEMBER _properties)

 public:
  DeferredView() = default;
  ~DeferredView() override;

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& geometry, const QRectF& old) override;

 private:
  void Make();

  QUrl _source;
  QVariantMap _properties;
  std::unique_ptr<QQuickItem> _view;
  Owner _waiting;
};

}  // namespace hearts
