// Every dialogue against every fault of the tracker, its modem and the port, on virtual time:
// silent, late, noise before and inside answers, answers byte by byte, no OK, the device
// vanishing mid-dialogue, a port held by another program, a port the user may not open. Then
// the setup files: truncated, binary, one huge line, a target that cannot be written.
//
// Whatever happens, each dialogue ends once, with the status text the user needs, the buttons,
// captions and tabs back at rest, the port closed (the "GPRS SETUP" tab keeps it open while it
// is shown and working), no pause left pending, nothing sent afterwards, and nothing lost: a
// write that cannot open its port sends nothing, a failed save leaves the old file.

#include <unistd.h>

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "../config/form_expectations.h"
#include "../gprs/gprs_rig.h"
#include "dialogue_steps.h"
#include "serial/exit_dialogue.h"
#include "transfer/factory_set.h"
#include "transfer/file_picker.h"
#include "transfer/setup_file.h"

using namespace trakon6;
using testing::AnswerYes;
using testing::Step;
using namespace std::chrono_literals;

namespace {

enum class Fault {
  None,
  Silent,
  Late,
  NoiseBefore,
  NoiseInside,
  ByteByByte,
  NoOk,
  Vanishes,
  Busy,
  NoPermission
};

const QString kOpening = QStringLiteral("ComPortCOM1 is Open , Connecting.....");
const QString kReadSuccessfully = QStringLiteral("Read successfully");
const QString kHandshakeFails =
    QStringLiteral("Please restart Trakon6......Connection 30/30Times......\r\nConnection fails");
const QString kWriteSuccessful = QStringLiteral("Write successful !");
const QString kWriteFailure = QStringLiteral("Write failure , Please try again !");
const QString kLost = QStringLiteral("Connection lost: COM1 (/dev/ttyS0) stopped working");
const QString kBusy =
    QStringLiteral("Cannot open COM1 (/dev/ttyS0): another program is using the port.");
const QString kNoPermission = QStringLiteral("Cannot open COM1 (/dev/ttyS0): permission denied.");
const QString kStartRead = QStringLiteral("Start read......");
// The modem's settings when new, as the GPRS fields show them.
const QStringList kModemFields = {"NOCALL", "9", "12345", "asia.aprs2.net", "14580"};

const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");

QByteArray factoryFileBytes() {
  QFile file(kFactoryFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes of no text format, made up from a fixed seed, with no digit in them, so that no line
// can pass for a configuration line.
QByteArray binaryBytes() {
  QByteArray bytes = "\x89PNG\r\n\x1a\n";
  quint32 state = 20150214;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1664525u + 1013904223u;
    const char byte = char(state >> 24);
    bytes += (byte >= '0' && byte <= '9') ? 'x' : byte;
  }
  return bytes;
}

// One million letters, and no line end.
QByteArray hugeLine() {
  QByteArray bytes(1000000, 'A');
  for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('A' + i % 26);
  return bytes;
}

bool writeFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool opensNoPort(Fault fault) {
  return fault == Fault::Busy || fault == Fault::NoPermission;
}

void applyFault(GprsRig& rig, Fault fault) {
  TrackerBehaviour& tracker = rig.tracker.behaviour();
  switch (fault) {
    case Fault::None:
      break;
    case Fault::Silent:
      tracker.silent = true;
      rig.modem.setSilent(true);
      break;
    case Fault::Late:
      tracker.delay = 700ms;
      rig.modem.setDelay(700ms);
      break;
    case Fault::NoiseBefore:
      tracker.garbage = true;
      rig.modem.setGarbage(true, false);
      break;
    case Fault::NoiseInside:
      tracker.garbageInside = true;
      rig.modem.setGarbage(false, true);
      break;
    case Fault::ByteByByte:
      tracker.chunkSize = 1;
      rig.modem.setChunkSize(1);
      break;
    case Fault::NoOk:
      tracker.acknowledges = false;
      break;
    case Fault::Vanishes:
      // At the first line the dialogue sends from now on.
      tracker.unplugAtLine = int(rig.tracker.heard().size()) + 1;
      break;
    case Fault::Busy:
      rig.link->setOpenFailure(OpenFailure::Busy);
      break;
    case Fault::NoPermission:
      rig.link->setOpenFailure(OpenFailure::NoPermission);
      break;
  }
}

// How a dialogue is expected to end: its outcome and the start of the status label.
struct Expected {
  Outcome outcome;
  QString status;
};

Expected expected(Step step, Fault fault) {
  if (fault == Fault::Busy) return {Outcome::PortUnavailable, kBusy};
  if (fault == Fault::NoPermission) return {Outcome::PortUnavailable, kNoPermission};
  if (fault == Fault::Vanishes) return {Outcome::LinkLost, kLost};
  switch (step) {
    case Step::ReadConfig:
      // A late tracker still answers within the handshake and the dump requests.
      if (fault == Fault::Silent) return {Outcome::NoAnswer, kHandshakeFails};
      return {Outcome::Succeeded, kReadSuccessfully};
    case Step::WriteConfig:
      // The OK must come within the 500 ms after the last line: a late one does not count.
      if (fault == Fault::Silent || fault == Fault::Late || fault == Fault::NoOk)
        return {Outcome::NoAnswer, kWriteFailure};
      return {Outcome::Succeeded, kWriteSuccessful};
    case Step::Exit:
      return {Outcome::Succeeded, kOpening};
    default:
      // The GPRS dialogues await no answer; the status label keeps START's message.
      return {Outcome::Succeeded, kOpening};
  }
}

}  // namespace

class FaultTableTest : public QObject {
  Q_OBJECT
 private slots:
  void everyDialogueEndsCleanlyUnderEveryFault_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Fault>("fault");
    const QList<std::pair<const char*, Fault>> faults = {
        {"no fault", Fault::None},
        {"silent", Fault::Silent},
        {"late", Fault::Late},
        {"noise before answers", Fault::NoiseBefore},
        {"noise inside answers", Fault::NoiseInside},
        {"byte by byte", Fault::ByteByByte},
        {"no OK", Fault::NoOk},
        {"vanishes", Fault::Vanishes},
        {"port busy", Fault::Busy},
        {"no permission", Fault::NoPermission}};
    for (const auto& [stepName, step] : testing::kSteps)
      for (const auto& [faultName, fault] : faults)
        QTest::addRow("%s, %s", stepName, faultName) << step << fault;
  }

  void everyDialogueEndsCleanlyUnderEveryFault() {
    QFETCH(Step, step);
    QFETCH(Fault, fault);
    GprsRig rig;
    AnswerYes yes;
    rig.operations.setExitQuestion(&yes);
    QSignalSpy endRequested(&rig.operations, &Operations::endRequested);
    loadDefault(rig.form);

    // The GPRS dialogues run on the "GPRS SETUP" tab: it is entered first, without the fault,
    // unless the fault is a port that cannot be opened, which the entering meets as well.
    const bool onGprsTab = testing::startsOnGprsTab(step);
    if (opensNoPort(fault) || !onGprsTab) applyFault(rig, fault);
    if (onGprsTab) {
      rig.switchTo(1);
      if (!opensNoPort(fault)) applyFault(rig, fault);
    }
    const QList<QByteArray> heardBefore = rig.tracker.heard();
    const auto configurationBefore = rig.tracker.configuration();

    rig.startWatching();
    QVERIFY(testing::startStep(rig.form, step));
    // Every pause ends: nothing waits on, or spins.
    QVERIFY(rig.clock.runUntilIdle(2min));
    QCOMPARE(rig.clock.pendingPauses(), std::size_t(0));

    const Expected wanted = expected(step, fault);
    const Form& form = rig.form;
    if (step == Step::Exit) {
      // Exit ends the program even when the port cannot be opened or vanishes.
      QCOMPARE(endRequested.size(), 1);
      const QString opening = fault == Fault::None ? kOpening : wanted.status;
      QVERIFY2(form.Label19.text().startsWith(opening), qPrintable(form.Label19.text()));
      const qsizetype exits = rig.tracker.heard().count("EXIT");
      QCOMPARE(exits, opensNoPort(fault) ? 0 : fault == Fault::Vanishes ? 1 : 2);
    } else {
      QCOMPARE(rig.endings.size(), 1);
      QCOMPARE(rig.endings[0].result.outcome, wanted.outcome);
      QVERIFY2(form.Label19.text().startsWith(wanted.status), qPrintable(form.Label19.text()));
      QCOMPARE(rig.endings[0].result.message, form.Label19.text());
    }

    // At rest: captions, buttons, tabs.
    QCOMPARE(form.Command1.text(), QString("Read Config"));
    QVERIFY(form.Command1.isEnabled());
    const bool writeEnabled = step != Step::ReadConfig || wanted.outcome == Outcome::Succeeded;
    QCOMPARE(form.Command2.isEnabled(), writeEnabled);
    QVERIFY(form.Command6.isEnabled());
    QVERIFY(form.Command7.isEnabled());
    QVERIFY(form.SSTab1.isTabSelectable(0));
    QVERIFY(form.SSTab1.isTabSelectable(1));

    // The port: closed at rest, but open while the working GPRS tab is shown.
    const bool gprsShown =
        step == Step::GprsRead || step == Step::GprsWrite || step == Step::EnterTab;
    QCOMPARE(form.SSTab1.currentIndex(), gprsShown ? 1 : 0);
    const bool working =
        wanted.outcome == Outcome::Succeeded || wanted.outcome == Outcome::NoAnswer;
    QCOMPARE(rig.session.isOpen(), gprsShown && working);
    if (gprsShown && opensNoPort(fault))
      QVERIFY2(form.Text24.text().contains(wanted.status), qPrintable(form.Text24.text()));
    if ((step == Step::GprsRead || step == Step::EnterTab) && !opensNoPort(fault))
      QVERIFY2(form.Text24.text().startsWith(kStartRead), qPrintable(form.Text24.text()));
    if (step == Step::GprsRead && fault != Fault::NoiseInside && fault != Fault::Vanishes) {
      const QStringList none = {"", "", "", "", ""};
      // Read empties them first; a modem that is not reached leaves them empty.
      const bool unanswered = fault == Fault::Silent || opensNoPort(fault);
      QCOMPARE(rig.gprsFields(), unanswered ? none : kModemFields);
    }

    // Nothing lost: a port that cannot be opened hears nothing, and a tracker that is not
    // written keeps its configuration.
    if (opensNoPort(fault)) QCOMPARE(rig.tracker.heard(), heardBefore);
    if (step != Step::WriteConfig && step != Step::GprsWrite)
      QVERIFY(rig.tracker.configuration() == configurationBefore);
    if (step == Step::WriteConfig && wanted.outcome == Outcome::Succeeded)
      QCOMPARE(rig.tracker.configuration().at(1), QByteArray("01=NOCALL9"));

    // And nothing happens later.
    const qsizetype sent = rig.sent.size();
    rig.clock.advance(30s);
    QCOMPARE(rig.sent.size(), sent);
    QCOMPARE(rig.endings.size(), 1);
  }

  // Loading a damaged file: the load stops at the line it cannot apply, or, for a file with no
  // configuration line at all, shows its lines and changes nothing; either way the status label
  // says so.
  void damagedFilesLoadAsFarAsTheyGoAndSaySo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("status");  // "%1" is the file's name
    QTest::addColumn<bool>("changesFields");
    const QByteArray factory = factoryFileBytes();
    QTest::newRow("truncated") << factory.left(factory.indexOf("28=") + 6)
                               << "Load stopped at line 28: 28=711" << true;
    const QString nothing = "%1 holds no configuration lines: nothing was loaded";
    QTest::newRow("binary") << binaryBytes() << nothing << false;
    QTest::newRow("1 MB line without line end") << hugeLine() << nothing << false;
    QTest::newRow("empty") << QByteArray() << nothing << false;
  }

  void damagedFilesLoadAsFarAsTheyGoAndSaySo() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(bool, changesFields);
    for (const int tab : {0, 1}) {
      GprsRig rig;
      const QString name = rig.directory.filePath("damaged.ini");
      QVERIFY(writeFile(name, bytes));
      FixedFilePicker picker(name);
      rig.operations.setFilePicker(&picker, rig.directory.path());
      if (tab == 1) rig.switchTo(1);
      const testing::FormSnapshot before = testing::snapshot(rig.form);
      rig.startWatching();

      (tab == 0 ? rig.form.Command4 : rig.form.Command8).click();
      QCOMPARE(rig.form.Label19.text(), QString(status).replace("%1", name));
      if (changesFields) {
        QCOMPARE(rig.form.Text1.text(), QString("NOCALL"));
      } else {
        testing::FormSnapshot after = testing::snapshot(rig.form);
        testing::FormSnapshot unchanged = before;
        for (const char* shown : {"Label19", "TxtDisp"}) {
          after.remove(shown);
          unchanged.remove(shown);
        }
        const QString changed = testing::differences(unchanged, after);
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        if (bytes.size() < 65536) {
          QString shown = name + "\r\n\r\n";
          for (const QString& line : splitSetupFileLines(bytes)) shown += line + "\r\n";
          QCOMPARE(rig.form.TxtDisp.text(), shown);
        }
      }
      // Files touch no port.
      QVERIFY(rig.sent.isEmpty());
      QCOMPARE(rig.session.isOpen(), tab == 1);
      QCOMPARE(rig.clock.pendingPauses(), std::size_t(0));
    }
  }

  // A save that cannot be made leaves the file that was there as it was.
  void aSaveThatCannotBeMadeLeavesTheOldFile_data() {
    QTest::addColumn<QString>("target");  // relative to a folder holding good.ini
    QTest::addColumn<QString>("status");  // start of the status text; "%1" is the target
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a folder that is a file") << "good.ini/new.ini"
                                             << "Cannot write %1: " << false;
    QTest::newRow("a check refuses") << "good.ini"
                                     << "Write Error , Tx/Rx Value Must be xxx.xxxx ." << false;
    QTest::newRow("over a good file in a read-only folder") << "good.ini"
                                                            << "Cannot write %1: " << true;
  }

  void aSaveThatCannotBeMadeLeavesTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, status);
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0) QSKIP("the superuser writes into read-only folders");
    GprsRig rig;
    QTemporaryDir folder;
    const QString good = folder.filePath("good.ini");
    const QByteArray goodBytes = factoryFileBytes();
    QVERIFY(writeFile(good, goodBytes));
    const QString name = folder.filePath(target);
    FixedFilePicker picker(name);
    rig.operations.setFilePicker(&picker, folder.path());
    loadDefault(rig.form);
    rig.form.Text1.setText("DL1AB");
    if (status.contains("Tx/Rx")) rig.form.Text3.setText("999");
    if (readOnlyFolder)
      QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

    rig.form.Command5.click();
    if (readOnlyFolder)
      QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(rig.form.Label19.text().startsWith(QString(status).replace("%1", name)),
             qPrintable(rig.form.Label19.text()));
    QFile kept(good);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), goodBytes);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"good.ini"});
  }
};

QTEST_GUILESS_MAIN(FaultTableTest)
#include "test_fault_table.moc"
