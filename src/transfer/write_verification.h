#pragma once
// Verify after a write: once Write Config has said "Write successful !", the tracker is read back
// with the Read Config dialogue into a form of its own, on the same port, and what it gives back
// is compared field by field with what the write sent. The window's fields are not touched; its
// status label follows the read-back and then says "Write verified" or names the fields that
// differ. Read Config, Write Config and the "GPRS SETUP" tab wait meanwhile.

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>

#include "serial/dialogue_result.h"
#include "transfer/carried_values.h"

namespace trakon6 {

class Session;

class WriteVerification : public QObject {
  Q_OBJECT
 public:
  static inline const QString kVerified = QStringLiteral("Write verified");

  // Verifies what is written through `session`, which must outlive this object.
  explicit WriteVerification(Session& session, QObject* parent = nullptr);
  ~WriteVerification() override;

  bool isRunning() const { return running_; }
  // What the last read-back gave, when it succeeded.
  const std::optional<CarriedValues>& readBack() const { return readBack_; }
  // The fields the last read-back did not give back as written: control names, and the names
  // the window shows them by.
  const QStringList& differingFields() const { return differing_; }
  const QStringList& differingTitles() const { return titles_; }

  // The status text for fields that differ, named by their captions: "Write not verified: the
  // tracker shows other values for "Callsign", the SSID of "Path1"".
  static QString differenceText(const QStringList& titles);

 public slots:
  // Reads the tracker back and compares it with `written`, the values the write sent.
  void start(const trakon6::CarriedValues& written);

 signals:
  // "Write verified" (Succeeded), fields that differ (Differs), or the read-back did not succeed
  // (its own outcome); the message is the status label's text.
  void finished(const trakon6::DialogueResult& result);

 private:
  struct Reader;
  void readBackEnded(const DialogueResult& result);
  void end(Outcome outcome, const QString& status);
  // The reader goes once the read-back's own steps have returned.
  QCoro::Task<> dropReader();

  Session& session_;
  bool running_ = false;
  CarriedValues written_;
  std::optional<CarriedValues> readBack_;
  QStringList differing_;
  QStringList titles_;
  std::unique_ptr<Reader> reader_;
  bool gprsTabWasSelectable_ = true;
};

}  // namespace trakon6
