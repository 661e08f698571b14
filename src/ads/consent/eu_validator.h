// Finds out once whether the player is in the EEA, where advertisements are not personalised, and
// starts the advertisement manager when the privacy policy has been accepted.
#pragma once

#include "platform/scene/singleton.h"

namespace hearts {

class EUValidator : public Component, public Singleton<EUValidator> {
  Q_OBJECT

 public:
  // True until a check has said otherwise.
  bool IsInEu() const { return _isInEu; }
  void SetEuData() const;

  // Starts the manager after a short wait; a second call starts the wait again.
  void StartActions();

 protected:
  void OnCreated() override;

 private:
  void ReadAnswer(const QByteArray& body);

  bool _isInEu = true;
  Handle _starting;
};

}  // namespace hearts
