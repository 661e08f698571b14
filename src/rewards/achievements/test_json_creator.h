// A developer's tool: turns a tab-separated table (identifier, name, goal text, target, coins,
// gems) into records for the achievement catalogue or the server's list.
#pragma once

#include <QString>
#include <vector>

#include "platform/scene/component.h"

namespace hearts {

class TestJsonCreator : public Component {
  Q_OBJECT

 public:
  void ConvertToJson() { ReadCsvToArrays(); }

  QString achTsvText;
  // The records, joined by commas and without brackets.
  QString FinalString;

 protected:
  struct Line {
    QString identifier;
    QString name;
    QString details;
    int target = 0;
    int coins = 0;
    int gems = 0;
  };

  void OnStarted() override;
  // Fills `_lines`, then raises `_actionFileReadComplete`. Override it to read another format.
  virtual void ReadCsvToArrays();

  std::vector<Line> _lines;
  Event<> _actionFileReadComplete;

 private:
  void GetJsonString();
};

}  // namespace hearts
