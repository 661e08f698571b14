// An item that fills its parent except for the screen's notches and rounded corners. It places
// itself, so it takes no anchors.
#pragma once

#include <QQuickItem>

namespace hearts {

class SafeAreaContainer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool ignoreVerticalSafeArea MEMBER _ignoreVertical NOTIFY edgesChanged)
  Q_PROPERTY(bool ignoreHorizontalSafeArea MEMBER _ignoreHorizontal NOTIFY edgesChanged)
  Q_PROPERTY(bool ignoreLeftSafeArea MEMBER _ignoreLeft NOTIFY edgesChanged)
  Q_PROPERTY(bool ignoreRightSafeArea MEMBER _ignoreRight NOTIFY edgesChanged)
  Q_PROPERTY(bool ignoreTopSafeArea MEMBER _ignoreTop NOTIFY edgesChanged)
  Q_PROPERTY(bool ignoreDownSafeArea MEMBER _ignoreDown NOTIFY edgesChanged)

 public:
  SafeAreaContainer();

 Q_SIGNALS:
  void edgesChanged();

 private:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void Apply();

  bool _ignoreVertical = false;
  bool _ignoreHorizontal = false;
  bool _ignoreLeft = false;
  bool _ignoreRight = false;
  bool _ignoreTop = false;
  bool _ignoreDown = false;
};

}  // namespace hearts
