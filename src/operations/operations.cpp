#include "operations/operations.h"

#include <QFileInfo>
#include <QPointer>

#include "form/form.h"
#include "gprs/aprs_is_login_test.h"
#include "gprs/gprs_dialogues.h"
#include "gprs/login_text.h"
#include "gprs/modem_answer_check.h"
#include "gprs/reply_watch.h"
#include "serial/exit_dialogue.h"
#include "serial/link.h"
#include "serial/read_config.h"
#include "serial/session.h"
#include "transfer/factory_set.h"
#include "transfer/file_picker.h"
#include "transfer/read_backups.h"
#include "transfer/tracker_differences.h"
#include "transfer/write_config.h"
#include "transfer/write_verification.h"

namespace trakon6 {

namespace {

// How often Exit's Yes looks whether the conversation it ends has ended.
constexpr auto kEndingLook = std::chrono::milliseconds(10);
const QString kModemCheck = QStringLiteral("Check: ");

DialogueResult busy() {
  return {Outcome::Busy, QStringLiteral("another operation is talking to the tracker")};
}

DialogueResult resultOf(FileOutcome outcome, const QString& status) {
  switch (outcome) {
    case FileOutcome::Done:
      return {Outcome::Succeeded, status};
    case FileOutcome::Cancelled:
      return {Outcome::Stopped, status};
    case FileOutcome::Stopped:
      return {Outcome::Refused, status};
    case FileOutcome::FileError:
      return {Outcome::FileError, status};
  }
  return {Outcome::FileError, status};
}

Outcome outcomeOf(LoginVerdict verdict) {
  switch (verdict) {
    case LoginVerdict::Verified:
      return Outcome::Succeeded;
    case LoginVerdict::NoAnswer:
      return Outcome::NoAnswer;
    case LoginVerdict::NoConnection:
      return Outcome::PortUnavailable;
    default:
      return Outcome::Refused;
  }
}

}  // namespace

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
  connect(readConfig_.get(), &ReadConfig::progress, this,
          [this](ReadConfig::Stage, int attempt, int attempts) {
            emit progress(Dialogue::ReadConfig, attempt, attempts);
          });
  connect(readConfig_.get(), &ReadConfig::finished, this, &Operations::readEnded);
  connect(writeConfig_.get(), &WriteConfig::progress, this,
          [this](int done, int rows) { emit progress(Dialogue::WriteConfig, done, rows); });
  connect(writeConfig_.get(), &WriteConfig::finished, this, &Operations::writeEnded);
  connect(writeVerification_.get(), &WriteVerification::finished, this,
          &Operations::verificationEnded);
  connect(gprsDialogues_.get(), &GprsDialogues::progress, this, &Operations::progress);
  connect(gprsDialogues_.get(), &GprsDialogues::finished, this, &Operations::conversationEnded);
  // The modem's replies fill the fields of the "GPRS SETUP" tab.
  session_->gprsReplyTests = GprsReplyWatch(form_);
  connect(session_.get(), &Session::portNotStored, this, &Operations::warning);

  // What the tracker holds: unknown while a read runs, then what it found; what a write sends.
  connect(readConfig_.get(), &ReadConfig::started, trackerDifferences_.get(),
          &TrackerDifferences::forget);
  connect(writeConfig_.get(), &WriteConfig::started, this,
          [this] { written_ = carriedValues(form_); });
  connect(loginTest_.get(), &AprsIsLoginTest::finished, this,
          [this](const LoginTestResult& result) {
            showInGprsDisplay(result.message);
            // The display empties itself past 2000 characters; the status label keeps the
            // verdict.
            form_.Label19.setText(result.message);
            lastLoginTest_ = result;
            ++loginTestsEnded_;
            loginEnded_.resumeAll();
          });

  bindControls();
}

Operations::~Operations() {
  // The dialogues go before the session they run on.
  writeVerification_.reset();
  exitDialogue_.reset();
  writeConfig_.reset();
  gprsDialogues_.reset();
  readConfig_.reset();
}

void Operations::bindControls() {
  // Each button of the window and the operation it starts. A coroutine started here runs on
  // by itself; its end is told by `finished`.
  const QList<std::pair<CaptionField*, std::function<void()>>> buttons = {
      {&form_.Command1, [this] { readButtonPressed(); }},
      {&form_.Command2, [this] { writeButtonPressed(); }},
      {&form_.Command0, [this] { loadDefault(); }},
      {&form_.Command4,
       [this] {
         if (filePicker_) tell(Dialogue::LoadFile, loadWith(*filePicker_));
       }},
      // "Load file" on the GPRS tab is the very same operation as on the RF tab.
      {&form_.Command8,
       [this] {
         if (filePicker_) tell(Dialogue::LoadFile, loadWith(*filePicker_));
       }},
      {&form_.Command5,
       [this] {
         if (filePicker_) tell(Dialogue::SaveFile, saveWith(*filePicker_));
       }},
      {&form_.Command6, [this] { gprsRead(); }},
      {&form_.Command7, [this] { gprsWriteButtonPressed(); }},
      {&form_.Command3,
       [this] {
         if (exitDialogue_) exit();
       }},
  };
  for (const auto& [button, pressed] : buttons)
    connect(button, &CaptionField::clicked, this, pressed);
  connect(&form_.SSTab1, &Field::changed, this, &Operations::tabChanged);
}

// ---- Conversations with the tracker ----

QCoro::Task<DialogueResult> Operations::read() {
  if (inModemMode()) co_return busy();
  const DialogueResult result = co_await converse(Dialogue::ReadConfig, [this] {
    readConfig_->click();
    return true;
  });
  co_return result;
}

void Operations::stopRead() {
  if (conversation_ == Dialogue::ReadConfig) readConfig_->click();
}

void Operations::readButtonPressed() {
  // While a read runs the button is its Stop.
  if (conversation_ == Dialogue::ReadConfig) {
    stopRead();
    return;
  }
  read();
}

QCoro::Task<DialogueResult> Operations::write(bool verify) {
  if (inModemMode()) co_return busy();
  const DialogueResult result = co_await converse(Dialogue::WriteConfig, [this, verify] {
    verifyingThisWrite_ = verify;
    writeConfig_->click();
    return true;
  });
  co_return result;
}

void Operations::writeButtonPressed() {
  write(verifyAfterWrite_);
}

QCoro::Task<DialogueResult> Operations::enterGprsTab() {
  if (inModemMode())
    co_return DialogueResult{Outcome::Refused, QStringLiteral("the GPRS SETUP tab is shown")};
  const DialogueResult result = co_await converse(Dialogue::EnterGprsTab, [this] {
    // The conversation holds the tab control; this change is its own.
    form_.SSTab1.setHeld(false);
    const bool chosen = form_.SSTab1.setCurrentIndex(kGprsSetupPage);
    updateHolds();
    return chosen;
  });
  co_return result;
}

QCoro::Task<DialogueResult> Operations::leaveGprsTab() {
  if (!inModemMode())
    co_return DialogueResult{Outcome::Refused, QStringLiteral("the RF RADIO tab is shown")};
  const DialogueResult result = co_await converse(Dialogue::LeaveGprsTab, [this] {
    form_.SSTab1.setHeld(false);
    const bool chosen = form_.SSTab1.setCurrentIndex(kRfRadioPage);
    updateHolds();
    return chosen;
  });
  co_return result;
}

void Operations::tabChanged() {
  // The user chose the other tab (a conversation holds the tab control, so none runs), or
  // enterGprsTab and leaveGprsTab did.
  if (!conversation_) {
    conversation_ = inModemMode() ? Dialogue::EnterGprsTab : Dialogue::LeaveGprsTab;
    updateHolds();
  }
  gprsDialogues_->tabChanged();
}

bool Operations::inModemMode() const {
  return form_.SSTab1.currentIndex() == kGprsSetupPage;
}

QCoro::Task<DialogueResult> Operations::gprsRead() {
  if (!inModemMode())
    co_return DialogueResult{Outcome::Refused,
                             QStringLiteral("the GPRS SETUP tab must be chosen first")};
  const DialogueResult result =
      co_await converse(Dialogue::GprsRead, [this] { return gprsDialogues_->readClicked(); });
  co_return result;
}

QCoro::Task<DialogueResult> Operations::gprsWrite(const GprsSettings& login) {
  if (conversation_) co_return busy();
  if (!inModemMode())
    co_return DialogueResult{Outcome::Refused,
                             QStringLiteral("the GPRS SETUP tab must be chosen first")};
  form_.Text27.setText(login.callsign);
  form_.Combo17.setText(login.ssid);
  form_.Text25.setText(login.passcode);
  form_.Combo15.setText(login.server);
  const DialogueResult result = co_await writeLoginInFields();
  co_return result;
}

void Operations::gprsWriteButtonPressed() {
  writeLoginInFields();
}

QCoro::Task<DialogueResult> Operations::writeLoginInFields() {
  // "Save and Write" takes the fields as they are at the click.
  const GprsSettings login{form_.Text27.text(), form_.Combo17.text(), form_.Text25.text(),
                           form_.Combo15.text()};
  const QPointer<Operations> self(this);
  const DialogueResult written =
      co_await converse(Dialogue::GprsWrite, [this] { return gprsDialogues_->writeClicked(); });
  if (!self || !written.succeeded()) co_return written;
  const DialogueResult check = co_await checkModemAnswer(*session_, login);
  if (!self) co_return check;
  showInGprsDisplay(kModemCheck + check.message);
  co_return check;
}

QCoro::Task<DialogueResult> Operations::exit() {
  if (!exitDialogue_ || exitDialogue_->isRunning()) co_return busy();
  const QPointer<Operations> self(this);
  if (conversation_ || inModemMode()) {
    // The question comes without touching the port of the conversation under way.
    const DialogueResult result =
        co_await exitDialogue_->runDuring([this] { return endConversation(); });
    if (self) tell(Dialogue::Exit, result);
    co_return result;
  }
  conversation_ = Dialogue::Exit;
  updateHolds();
  const DialogueResult result = co_await exitDialogue_->run();
  if (self) conversationEnded(Dialogue::Exit, result);
  co_return result;
}

QCoro::Task<bool> Operations::endConversation() {
  const QPointer<Operations> self(this);
  // A switch of tab cut short may leave the tracker with its modem, whichever tab shows.
  const bool modemMayBeOn = inModemMode() || conversation_ == Dialogue::EnterGprsTab ||
                            conversation_ == Dialogue::LeaveGprsTab;
  // A closed port ends every conversation (a read still settling ends as soon as it opens).
  while (conversation_) {
    if (session_->isOpen()) session_->close();
    if (!conversation_) break;
    co_await session_->clock().pause(kEndingLook);
    if (!self) co_return false;
  }
  if (!modemMayBeOn) co_return true;
  // The tracker hears "EXIT" only once it has left its modem.
  if (inModemMode()) {
    const DialogueResult left = co_await leaveGprsTab();
    co_return self&& left.succeeded();
  }
  const DialogueResult left = co_await converse(Dialogue::LeaveGprsTab, [this] {
    gprsDialogues_->leaveModem();
    return true;
  });
  co_return self&& left.succeeded();
}

QCoro::Task<DialogueResult> Operations::converse(Dialogue dialogue, std::function<bool()> start) {
  if (conversation_) co_return busy();
  const QPointer<Operations> self(this);
  std::optional<DialogueResult> ending;
  // Watched from before the start: a dialogue that a check refuses ends within it.
  const QMetaObject::Connection watch =
      connect(this, &Operations::finished, this,
              [&ending, dialogue](Dialogue which, const DialogueResult& result) {
                if (which == dialogue && !ending) ending = result;
              });
  conversation_ = dialogue;
  updateHolds();
  if (!start()) {
    disconnect(watch);
    if (conversation_ == dialogue) {
      conversation_.reset();
      updateHolds();
    }
    co_return DialogueResult{Outcome::Stopped, QString()};
  }
  while (!ending) {
    co_await operationEnded_.wait();
    if (!self) co_return DialogueResult{Outcome::PortClosed, QString()};
  }
  disconnect(watch);
  co_return *ending;
}

void Operations::conversationEnded(Dialogue dialogue, const DialogueResult& result) {
  if (conversation_ == dialogue) {
    conversation_.reset();
    updateHolds();
  }
  tell(dialogue, result);
}

void Operations::updateHolds() {
  const bool talking = conversation_.has_value();
  const bool modem = inModemMode();
  form_.SSTab1.setHeld(talking);
  // "Read Config" is the running read's Stop.
  form_.Command1.setHeld((talking && conversation_ != Dialogue::ReadConfig) || modem);
  form_.Command2.setHeld(talking || modem);
  form_.Command6.setHeld(talking);
  form_.Command7.setHeld(talking);
}

// ---- Operations on the fields and files ----

QCoro::Task<DialogueResult> Operations::loadFile(const QString& path) {
  FixedFilePicker picker(QFileInfo(path).absoluteFilePath());
  co_return tell(Dialogue::LoadFile, loadWith(picker));
}

QCoro::Task<DialogueResult> Operations::saveFile(const QString& path) {
  FixedFilePicker picker(QFileInfo(path).absoluteFilePath());
  co_return tell(Dialogue::SaveFile, saveWith(picker));
}

QCoro::Task<DialogueResult> Operations::loadDefault() {
  trakon6::loadDefault(form_);
  co_return tell(Dialogue::LoadDefault, DialogueResult{Outcome::Succeeded, form_.Label19.text()});
}

DialogueResult Operations::loadWith(FilePicker& picker) {
  // While a conversation holds the port, the line buffer is the receive path's: the file's lines
  // go through a buffer of their own, so that neither mixes into the other.
  QString ownBuffer;
  QString& lineBuffer = conversation_ ? ownBuffer : session_->lineBuffer();
  const FileOutcome outcome = trakon6::loadFile(form_, lineBuffer, picker, programFolder_);
  return resultOf(outcome, form_.Label19.text());
}

DialogueResult Operations::saveWith(FilePicker& picker) {
  const FileOutcome outcome = saveToFile(form_, picker, programFolder_);
  return resultOf(outcome, form_.Label19.text());
}

DialogueResult Operations::tell(Dialogue dialogue, const DialogueResult& result) {
  emit finished(dialogue, result);
  // Whoever awaits an operation's end goes on now, within this pass of the event loop.
  operationEnded_.resumeAll();
  return result;
}

QCoro::Task<DialogueResult> Operations::testLogin() {
  if (loginTest_->isRunning()) co_return busy();
  const QPointer<Operations> self(this);
  const quint64 before = loginTestsEnded_;
  testAprsIsLogin();
  // A server left empty ends the test within its start.
  while (loginTestsEnded_ == before) {
    co_await loginEnded_.wait();
    if (!self) co_return DialogueResult{Outcome::Stopped, QString()};
  }
  co_return tell(Dialogue::LoginTest,
                 DialogueResult{outcomeOf(lastLoginTest_.verdict), lastLoginTest_.message});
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

// ---- Seams, and what follows a read or a write ----

void Operations::setFilePicker(FilePicker* picker, const QString& programFolder) {
  filePicker_ = picker;
  programFolder_ = programFolder;
}

void Operations::setExitQuestion(ExitQuestion* question) {
  exitDialogue_ = std::make_unique<ExitDialogue>(*session_, *question);
  connect(exitDialogue_.get(), &ExitDialogue::endRequested, this, &Operations::endRequested);
}

void Operations::unload() {
  session_->unload();
}

void Operations::readEnded(const DialogueResult& result) {
  if (result.succeeded()) {
    trackerDifferences_->setTrackerValues(carriedValues(form_));
    if (!backupFolder_.isEmpty()) ReadBackups(backupFolder_).keep(form_);
  }
  conversationEnded(Dialogue::ReadConfig, result);
}

void Operations::writeEnded(const DialogueResult& result) {
  if (result.succeeded()) {
    trackerDifferences_->setTrackerValues(written_);
    if (verifyingThisWrite_) {
      // The write's conversation goes on with the read-back.
      writeVerification_->start(written_);
      return;
    }
  }
  conversationEnded(Dialogue::WriteConfig, result);
}

void Operations::verificationEnded(const DialogueResult& result) {
  // A read-back shows what the tracker really holds.
  if (const auto& readBack = writeVerification_->readBack())
    trackerDifferences_->setTrackerValues(*readBack);
  conversationEnded(Dialogue::WriteConfig, result);
}

void Operations::showInGprsDisplay(const QString& text) {
  TextField& display = form_.Text24;
  display.append(display.text().isEmpty() ? text : QStringLiteral("\r\n") + text);
}

}  // namespace trakon6
