// Shows the packaged pages of `assets/pages/`, which stand in for web pages that have no address.
// Their texts are keys of the language tables.
#pragma once

#include <QVariantList>

#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class PageViewer : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(PanelWithDotWeen, PagePanel, PanelOptions{.CanCloseWithOverlayPanel = true})
  HEARTS_PROPERTY(QString, title, Title)
  // Each has a `sprite`, a `heading` and a `text`.
  HEARTS_PROPERTY(QVariantList, sections, Sections)

  void Show(const QString& name);

 protected:
  void OnCreated() override;
};

}  // namespace hearts
