#include "transfer/write_verification.h"

#include <QPointer>

#include "form/field_titles.h"
#include "form/form.h"
#include "serial/read_config.h"
#include "serial/session.h"

namespace trakon6 {

namespace {

using namespace std::chrono_literals;

// The status label shows three lines: the fields past these are counted, not named.
constexpr qsizetype kNamedAtMost = 8;

const QString kNotVerified = QStringLiteral("Write not verified: ");

// The option buttons of the power have no caption of their own.
QString titleOf(const Field& field) {
  if (field.name() == u"Option1") return QStringLiteral("the power (\"1W\" or \"0.5W\")");
  return fieldTitle(field);
}

// Why a read-back that did not succeed verified nothing.
QString failedBecause(const DialogueResult& readBack) {
  switch (readBack.outcome) {
    case Outcome::NoAnswer:
      return QStringLiteral("the tracker did not answer the read-back.");
    case Outcome::Incomplete:
      return QStringLiteral("the tracker did not send its configuration back.");
    default:
      // The port could not be opened or was lost: the read-back's own words.
      return readBack.message.section(QStringLiteral("\r\n"), 0, 0);
  }
}

}  // namespace

// The read-back's own form, and a session on the window's link that reads into it.
struct WriteVerification::Reader {
  explicit Reader(Session& lender) : session(form, lender), read(session) {}
  Form form;
  Session session;
  ReadConfig read;
};

WriteVerification::WriteVerification(Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  // Another operation closed the port under the read-back (Exit answered No, the window
  // closing): the verification ends with it.
  connect(&session_, &Session::closed, this, [this] {
    if (running_) end(Outcome::PortClosed, kNotVerified + QStringLiteral("the port was closed."));
  });
}

WriteVerification::~WriteVerification() = default;

QString WriteVerification::differenceText(const QStringList& titles) {
  QString text = kNotVerified + QStringLiteral("the tracker shows other values for ") +
                 titles.mid(0, kNamedAtMost).join(QStringLiteral(", "));
  if (titles.size() > kNamedAtMost)
    text += QStringLiteral(" and %1 more").arg(titles.size() - kNamedAtMost);
  return text;
}

void WriteVerification::start(const CarriedValues& written) {
  if (running_) return;
  running_ = true;
  written_ = written;
  readBack_.reset();
  differing_.clear();
  titles_.clear();

  Form& window = session_.form();
  window.Command1.setEnabled(false);
  window.Command2.setEnabled(false);
  gprsTabWasSelectable_ = window.SSTab1.isTabSelectable(kGprsSetupPage);
  window.SSTab1.setTabSelectable(kGprsSetupPage, false);

  // A reader left from the last verification hands the link back before a new one takes it.
  reader_.reset();
  reader_ = std::make_unique<Reader>(session_);
  Form& readBack = reader_->form;
  // The read-back uses the port the write used, and its steps show in the window's label.
  readBack.CmbCommPort.setText(window.CmbCommPort.text());
  connect(&readBack.Label19, &Field::changed, this,
          [this, &label = readBack.Label19] { session_.form().Label19.setText(label.text()); });
  connect(&reader_->read, &ReadConfig::finished, this, &WriteVerification::readBackEnded);
  reader_->read.click();
}

void WriteVerification::readBackEnded(const DialogueResult& result) {
  if (!running_) return;
  if (!result.succeeded()) {
    end(result.outcome, kNotVerified + failedBecause(result));
    return;
  }
  readBack_ = carriedValues(reader_->form);
  differing_ = fieldsNotGivenBack(written_, *readBack_);
  if (differing_.isEmpty()) {
    end(Outcome::Succeeded, kVerified);
    return;
  }
  for (const QString& name : differing_) titles_ << titleOf(*reader_->form.find(name));
  end(Outcome::Differs, differenceText(titles_));
}

void WriteVerification::end(Outcome outcome, const QString& status) {
  running_ = false;
  reader_->form.Label19.disconnect(this);
  Form& window = session_.form();
  window.Label19.setText(status);
  window.Command1.setEnabled(true);
  window.Command2.setEnabled(true);
  window.SSTab1.setTabSelectable(kGprsSetupPage, gprsTabWasSelectable_);
  dropReader();
  emit finished(DialogueResult{outcome, status});
}

QCoro::Task<> WriteVerification::dropReader() {
  const QPointer<WriteVerification> self(this);
  const Reader* reader = reader_.get();
  co_await session_.clock().pause(0ms);
  if (!self || reader_.get() != reader) co_return;
  reader_.reset();
}

}  // namespace trakon6
