// The preference store: typed values by key, written through to SQLite. Reading a key as another
// type than it was written with gives the default.
#pragma once

#include <QString>

namespace hearts {

class Preferences {
 public:
  // While one exists, writes are held back; they reach the disk together when the outermost ends.
  class Transaction {
   public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
  };

  static int GetInt(const QString& key, int fallback = 0);
  static float GetFloat(const QString& key, float fallback = 0);
  static QString GetString(const QString& key, const QString& fallback = {});
  // A flag is an integer, and only exactly 1 means on.
  static bool GetFlag(const QString& key, bool fallback = false);

  static void SetInt(const QString& key, int value);
  static void SetFloat(const QString& key, float value);
  static void SetString(const QString& key, const QString& value);
  static void SetFlag(const QString& key, bool value);

  static bool HasKey(const QString& key);
  static void DeleteKey(const QString& key);
};

}  // namespace hearts
