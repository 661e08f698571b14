/*
 * Parses the table into lines and turns each into a JSON record shaped by the structs below.
 * Reading and writing are joined by an event: `ReadCsvToArrays` raises it, and the listener set in
 * `OnStarted` builds `FinalString`. The component must therefore have started before a conversion
 * can give a result.
 */
#include "rewards/achievements/test_json_creator.h"

#include <QStringList>

#include "foundation/reports/print_log.h"
#include "platform/storage/json.h"

namespace hearts {
namespace {

// The least a row needs; further columns are ignored.
constexpr int kColumnCount = 6;

struct AItem {
  QString title;
  QString identifier;
  QString detail;
  int active = 1;

  HEARTS_RECORD(title, identifier, detail, active)
};

struct AReward {
  int amount = 0;
  QString itemIdentifier;

  HEARTS_RECORD(amount, itemIdentifier)
};

struct AUnlockCondition {
  QString identifier;
  QString valueToUnlock;
  QString valueObtained = {};
  QString gameMode = {};
  int valueType = 0;

  HEARTS_RECORD(identifier, valueToUnlock, valueObtained, gameMode, valueType)
};

struct AAchievement {
  QString achievementName;
  AItem item;
  std::vector<AReward> rewards;
  bool locked = true;
  bool claimed = false;
  AUnlockCondition unlockCondition;

  HEARTS_RECORD(achievementName, item, rewards, locked, claimed, unlockCondition)
};

}  // namespace

void TestJsonCreator::OnStarted() {
  _actionFileReadComplete.Listen(*this, [this] { GetJsonString(); });
}

void TestJsonCreator::ReadCsvToArrays() {
  PrintLog::Log("Reading Csv to arrays");
  _lines.clear();
  const QStringList rows = achTsvText.split('\n');
  for (qsizetype index = 0; index < rows.size(); ++index) {
    const QString& row = rows[index];
    const QStringList fields = row.split('\t');
    // Comments and short rows, blank ones included, are skipped without a message.
    if (row.startsWith('#') || fields.size() < kColumnCount) continue;

    bool readable = true;
    const auto text = [&](int column) { return fields[column].trimmed(); };
    // After one failure the rest are not parsed, since `toInt` would set `readable` back to true.
    // With target "x" and coins "50", the row would otherwise pass with target 0. This relies on
    // the braces below being evaluated from left to right.
    const auto number = [&](int column) { return readable ? text(column).toInt(&readable) : 0; };
    Line line{text(0), text(1), text(2), number(3), number(4), number(5)};
    if (readable) {
      _lines.push_back(std::move(line));
    } else {
      PrintLog::Log("exception on loop : " + QString::number(index) + "\n" + row +
                    "\nThe target, the coins and the gems must be whole numbers.");
    }
  }
  _actionFileReadComplete.Raise();
}

void TestJsonCreator::GetJsonString() {
  PrintLog::Log("getting json string");
  QStringList records;
  for (const Line& line : _lines) {
    const QString target = QString::number(line.target);
    // "Win Games" with target 10 becomes "Win_Games_10", so the same name can serve several
    // targets.
    AAchievement record{
        .achievementName = QString(line.name).replace(' ', '_') + "_" + target,
        .item = {.title = line.name, .identifier = line.identifier, .detail = line.details},
        .rewards = {{line.coins, "coin"}},
        .unlockCondition = {.identifier = line.identifier, .valueToUnlock = target},
    };
    // The coin reward is written even when it is 0, the gem reward only above 0.
    if (line.gems > 0) record.rewards.push_back({line.gems, "gem"});
    records.append(Json::Text(record));
  }
  FinalString = records.join(',');
}

}  // namespace hearts
