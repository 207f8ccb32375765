#include "operations/operations.h"

#include "form/form.h"
#include "gprs/aprs_is_login_test.h"
#include "gprs/gprs_dialogues.h"
#include "gprs/login_text.h"
#include "gprs/reply_watch.h"
#include "serial/exit_dialogue.h"
#include "serial/link.h"
#include "serial/read_config.h"
#include "serial/session.h"
#include "transfer/factory_set.h"
#include "transfer/read_backups.h"
#include "transfer/setup_file_operations.h"
#include "transfer/tracker_differences.h"
#include "transfer/write_config.h"
#include "transfer/write_verification.h"

namespace trakon6 {

Operations::Operations(Form& form, std::unique_ptr<Link> link, const PortSettings& settings,
                       Clock& clock, QObject* parent)
    : QObject(parent),
      form_(form),
      session_(std::make_unique<Session>(form, std::move(link), settings, clock)),
      readConfig_(std::make_unique<ReadConfig>(*session_)),
      writeConfig_(std::make_unique<WriteConfig>(*session_)),
      gprsDialogues_(std::make_unique<GprsDialogues>(*session_)),
      writeVerification_(std::make_unique<WriteVerification>(*session_)),
      trackerDifferences_(std::make_unique<TrackerDifferences>(form)),
      loginTest_(std::make_unique<AprsIsLoginTest>(clock)),
      aprsIsPort_(kAprsIsPort) {
  connect(&form_.Command1, &CaptionField::clicked, readConfig_.get(), &ReadConfig::click);
  connect(readConfig_.get(), &ReadConfig::progress, this,
          [this](ReadConfig::Stage, int attempt, int attempts) {
            emit progress(Dialogue::ReadConfig, attempt, attempts);
          });
  connect(readConfig_.get(), &ReadConfig::finished, this, [this](const DialogueResult& result) {
    readEnded(result);
    emit finished(Dialogue::ReadConfig, result);
  });

  connect(&form_.Command2, &CaptionField::clicked, writeConfig_.get(), &WriteConfig::click);
  connect(writeConfig_.get(), &WriteConfig::progress, this,
          [this](int done, int rows) { emit progress(Dialogue::WriteConfig, done, rows); });
  connect(writeConfig_.get(), &WriteConfig::finished, this, &Operations::writeEnded);

  // The tab switch and the buttons of the "GPRS SETUP" tab; the modem's replies fill its fields.
  connect(&form_.SSTab1, &Field::changed, gprsDialogues_.get(), &GprsDialogues::tabChanged);
  connect(&form_.Command6, &CaptionField::clicked, gprsDialogues_.get(),
          &GprsDialogues::readClicked);
  connect(&form_.Command7, &CaptionField::clicked, gprsDialogues_.get(),
          &GprsDialogues::writeClicked);
  connect(gprsDialogues_.get(), &GprsDialogues::progress, this, &Operations::progress);
  connect(gprsDialogues_.get(), &GprsDialogues::finished, this, &Operations::finished);
  session_->gprsReplyTests = GprsReplyWatch(form_);

  connect(&form_.Command0, &CaptionField::clicked, this, [this] { loadDefault(form_); });
  // "Load file" on the GPRS tab is the very same operation as on the RF tab.
  connect(&form_.Command4, &CaptionField::clicked, this, &Operations::loadSetupFile);
  connect(&form_.Command8, &CaptionField::clicked, this, &Operations::loadSetupFile);
  connect(&form_.Command5, &CaptionField::clicked, this, &Operations::saveSetupFile);

  // What the tracker holds: unknown while a read runs, then what it found; what a write sends.
  connect(readConfig_.get(), &ReadConfig::started, trackerDifferences_.get(),
          &TrackerDifferences::forget);
  connect(writeConfig_.get(), &WriteConfig::started, this,
          [this] { written_ = carriedValues(form_); });
  connect(writeVerification_.get(), &WriteVerification::finished, this,
          &Operations::verificationEnded);
  connect(loginTest_.get(), &AprsIsLoginTest::finished, this, &Operations::loginTestEnded);
}

Operations::~Operations() {
  // The dialogues go before the session they run on.
  writeVerification_.reset();
  exitDialogue_.reset();
  writeConfig_.reset();
  gprsDialogues_.reset();
  readConfig_.reset();
}

void Operations::setFilePicker(FilePicker* picker, const QString& programFolder) {
  filePicker_ = picker;
  programFolder_ = programFolder;
}

void Operations::setExitQuestion(ExitQuestion* question) {
  exitDialogue_ = std::make_unique<ExitDialogue>(*session_, *question);
  connect(&form_.Command3, &CaptionField::clicked, exitDialogue_.get(), &ExitDialogue::click);
  connect(exitDialogue_.get(), &ExitDialogue::endRequested, this, &Operations::endRequested);
}

void Operations::unload() {
  session_->unload();
}

void Operations::loadSetupFile() {
  if (filePicker_) loadFile(form_, session_->lineBuffer(), *filePicker_, programFolder_);
}

void Operations::saveSetupFile() {
  if (filePicker_) saveToFile(form_, *filePicker_, programFolder_);
}

void Operations::readEnded(const DialogueResult& result) {
  if (!result.succeeded()) return;
  trackerDifferences_->setTrackerValues(carriedValues(form_));
  if (!backupFolder_.isEmpty()) ReadBackups(backupFolder_).keep(form_);
}

void Operations::writeEnded(const DialogueResult& result) {
  if (result.succeeded()) {
    trackerDifferences_->setTrackerValues(written_);
    if (verifyAfterWrite_) {
      writeVerification_->start(written_);
      return;
    }
  }
  emit finished(Dialogue::WriteConfig, result);
}

void Operations::verificationEnded(const DialogueResult& result) {
  // A read-back shows what the tracker really holds.
  if (const auto& readBack = writeVerification_->readBack())
    trackerDifferences_->setTrackerValues(*readBack);
  emit finished(Dialogue::WriteConfig, result);
}

void Operations::testAprsIsLogin() {
  if (loginTest_->isRunning()) return;
  const LoginTestRequest request{form_.Combo15.text(), aprsIsPort_, form_.Text27.text(),
                                 form_.Combo17.text(), form_.Text25.text()};
  showInGprsDisplay(QStringLiteral("APRS-IS login test: %1 at %2 port %3 ......")
                        .arg(callsignSsidText(request.callsign, request.ssid), request.server)
                        .arg(request.port));
  loginTest_->start(request);
}

void Operations::loginTestEnded(const LoginTestResult& result) {
  showInGprsDisplay(result.message);
  // The display empties itself past 2000 characters; the status label keeps the verdict.
  form_.Label19.setText(result.message);
}

void Operations::showInGprsDisplay(const QString& text) {
  TextField& display = form_.Text24;
  display.append(display.text().isEmpty() ? text : QStringLiteral("\r\n") + text);
}

}  // namespace trakon6
