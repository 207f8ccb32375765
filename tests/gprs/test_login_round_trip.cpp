// What a GPRS read shows, an unchanged "Save and Write" stores again: the login the modem held
// before is the login it holds after, for callsigns of 1 to 9 characters with and without SSID
// and passcodes of 1 to 5 digits. Likewise a setup file's lines 29 and 30: saved, loaded and
// saved again, they stay as they were.

#include <QTemporaryDir>
#include <QtTest>

#include "gprs/login_text.h"
#include "gprs_rig.h"
#include "transfer/factory_set.h"
#include "transfer/file_picker.h"
#include "transfer/setup_file_operations.h"

using namespace trakon6;

namespace {

QByteArray contentOf(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a setup file that carry the GPRS login.
QByteArrayList loginLines(const QByteArray& setupFile) {
  QByteArrayList lines;
  for (const QByteArray& line : setupFile.split('\n'))
    if (line.startsWith("29=") || line.startsWith("30=")) lines << line;
  return lines;
}

}  // namespace

class LoginRoundTripTest : public QObject {
  Q_OBJECT
 private slots:
  void readThenUnchangedWriteKeepsTheLogin_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("passcode");
    const QString callsign = "AB1CDEFGH";
    const QString passcode = "12345";
    for (int length = 1; length <= 9; ++length) {
      // Every passcode length comes with short and long callsigns, with and without SSID.
      const QString shortPasscode = passcode.left(1 + (length - 1) % 5);
      const QString otherPasscode = passcode.left(1 + (length + 1) % 5);
      QTest::addRow("%d characters, SSID 9, passcode %s", length, qPrintable(shortPasscode))
          << callsign.left(length) << "9" << shortPasscode;
      QTest::addRow("%d characters, SSID 15, passcode %s", length, qPrintable(otherPasscode))
          << callsign.left(length) << "15" << otherPasscode;
      QTest::addRow("%d characters, no SSID, passcode %s", length, qPrintable(otherPasscode))
          << callsign.left(length) << "" << otherPasscode;
    }
  }
  void readThenUnchangedWriteKeepsTheLogin() {
    QFETCH(QString, callsign);
    QFETCH(QString, ssid);
    QFETCH(QString, passcode);
    GprsRig rig;
    loadDefault(rig.form);  // a configuration Save to file takes
    const QByteArray login = loginText(callsign, ssid, passcode);
    rig.modem.setLogin(login);

    rig.switchTo(1);
    rig.form.Command6.click();  // Read
    rig.clock.runUntilIdle();
    QCOMPARE(rig.gprsFields().mid(0, 3), QStringList({callsign, ssid, passcode}));

    // Line 29 and 30 of a saved file load back and save again unchanged.
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.ini");
    FixedFilePicker savePicker(saved);
    QCOMPARE(saveToFile(rig.form, savePicker, dir.path()), FileOutcome::Done);
    QCOMPARE(loginLines(contentOf(saved)),
             QByteArrayList({"29=" + callsignSsidText(callsign, ssid).toLatin1() + "\r",
                             "30=" + passcode.toLatin1() + "\r"}));
    Form loaded;
    QString lineBuffer;
    FixedFilePicker loadPicker(saved);
    QCOMPARE(loadFile(loaded, lineBuffer, loadPicker, dir.path()), FileOutcome::Done);
    QCOMPARE(QStringList({loaded.Text27.text(), loaded.Combo17.text(), loaded.Text25.text()}),
             QStringList({callsign, ssid, passcode}));
    const QString again = dir.filePath("again.ini");
    FixedFilePicker againPicker(again);
    QCOMPARE(saveToFile(loaded, againPicker, dir.path()), FileOutcome::Done);
    QCOMPARE(loginLines(contentOf(again)), loginLines(contentOf(saved)));

    rig.form.Command7.click();  // Save and Write, the fields as the read left them
    rig.clock.runUntilIdle();
    QCOMPARE(rig.modem.login(), login);
    QCOMPARE(rig.gprsFields().mid(0, 3), QStringList({callsign, ssid, passcode}));
  }

  // A line with "pass " that is no login reply (a status text of the modem) leaves the passcode
  // the read found, so the next Save and Write stores the same login.
  void passcodeInAnotherLineIsNotTaken() {
    GprsRig rig;
    const QByteArray login = loginText("AB1CD", "9", "17575");
    rig.modem.setLogin(login);
    rig.switchTo(1);
    rig.form.Command6.click();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.form.Text25.text(), QString("17575"));
    emit rig.modem.transmit("+STATUS: Bypass 54321\r\n");
    rig.clock.runUntilIdle();
    QCOMPARE(rig.form.Text25.text(), QString("17575"));
    rig.form.Command7.click();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.modem.login(), login);
  }
};

QTEST_GUILESS_MAIN(LoginRoundTripTest)
#include "test_login_round_trip.moc"
