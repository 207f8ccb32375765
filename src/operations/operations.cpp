#include "operations/operations.h"

#include "form/form.h"
#include "gprs/gprs_dialogues.h"
#include "gprs/reply_watch.h"
#include "serial/exit_dialogue.h"
#include "serial/link.h"
#include "serial/read_config.h"
#include "serial/session.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file_operations.h"
#include "transfer/write_config.h"

namespace trakon6 {

Operations::Operations(Form& form, std::unique_ptr<Link> link, const PortSettings& settings,
                       Clock& clock, QObject* parent)
    : QObject(parent),
      form_(form),
      session_(std::make_unique<Session>(form, std::move(link), settings, clock)),
      readConfig_(std::make_unique<ReadConfig>(*session_)),
      writeConfig_(std::make_unique<WriteConfig>(*session_)),
      gprsDialogues_(std::make_unique<GprsDialogues>(*session_)) {
  connect(&form_.Command1, &CaptionField::clicked, readConfig_.get(), &ReadConfig::click);
  connect(readConfig_.get(), &ReadConfig::progress, this,
          [this](ReadConfig::Stage, int attempt, int attempts) {
            emit progress(Dialogue::ReadConfig, attempt, attempts);
          });
  connect(readConfig_.get(), &ReadConfig::finished, this,
          [this](const DialogueResult& result) { emit finished(Dialogue::ReadConfig, result); });

  connect(&form_.Command2, &CaptionField::clicked, writeConfig_.get(), &WriteConfig::click);
  connect(writeConfig_.get(), &WriteConfig::progress, this,
          [this](int done, int rows) { emit progress(Dialogue::WriteConfig, done, rows); });
  connect(writeConfig_.get(), &WriteConfig::finished, this,
          [this](const DialogueResult& result) { emit finished(Dialogue::WriteConfig, result); });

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
}

Operations::~Operations() {
  // The dialogues go before the session they run on.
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

}  // namespace trakon6
