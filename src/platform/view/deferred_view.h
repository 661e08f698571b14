// Shows a QML file whose items the first frame does not need. They are compiled and made in the
// frame after this item, which for the window's content is normally while its first picture is
// being drawn. The file's root gets `properties`, this item as its parent, and its size.
#pragma once

#include "platform/core/owner.h"
#include "platform/view/view_holder.h"

namespace hearts {

// The base is named in full, so that qmllint finds it.
class DeferredView : public hearts::ViewHolder {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source MEMBER _source)
  Q_PROPERTY(QVariantMap properties MEMBER _properties)

 protected:
  void componentComplete() override;

 private:
  void Make();

  QUrl _source;
  QVariantMap _properties;
  Owner _waiting;
};

}  // namespace hearts
