// The port a conversation opens is the port the user chose, never one read back from the port
// settings file: a file that cannot keep the choice (another user's, a read-only or full disk)
// still holds an older port, and that tracker must not be the one written. The file only
// preselects the port at the next start; a choice it could not keep is told.

#include <QSignalSpy>
#include <QtTest>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "serial/virtual_clock.h"
#include "sim/loopback_peer.h"
#include "sim/simulated_tracker.h"
#include "transfer/factory_set.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// Port settings whose own file cannot be written (its folder is a file), falling back to a
// file that still holds another tracker's port.
struct StaleSettings {
  StaleSettings() {
    QFile blocker(directory.filePath("not-a-folder"));
    blocker.open(QIODevice::WriteOnly);
    const QString stale = directory.filePath("stale.ini");
    PortSettings(stale).storePort("COM2");
    settings = PortSettings(directory.filePath("not-a-folder/Sertavo.ini"), stale);
  }
  QTemporaryDir directory;
  PortSettings settings;
};

}  // namespace

class ChosenPortTest : public QObject {
  Q_OBJECT
 private slots:
  void theChosenPortOpensWhenTheFileCannotKeepIt_data() {
    QTest::addColumn<bool>("write");
    QTest::newRow("Read Config") << false;
    QTest::newRow("Write Config") << true;
  }

  void theChosenPortOpensWhenTheFileCannotKeepIt() {
    QFETCH(bool, write);
    StaleSettings stale;
    QCOMPARE(stale.settings.read("par5"), QString("COM2"));
    Form form;
    VirtualClock clock;
    auto* link = new LoopbackLink;
    Operations operations(form, std::unique_ptr<Link>(link), stale.settings, clock);
    SimulatedTracker tracker(clock);
    attachTracker(tracker, *link);
    QSignalSpy warnings(&operations, &Operations::warning);
    loadDefault(form);
    form.CmbCommPort.setText("COM1");

    auto done = write ? operations.write(false) : operations.read();
    clock.runUntilIdle();
    QVERIFY(done.isReady());
    QCOMPARE(QCoro::waitFor(done).outcome, Outcome::Succeeded);
    QCOMPARE(link->openedPort(), QString("COM1"));
    QCOMPARE(link->openings(), 1);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0][0].toString().contains("COM1"));
    // The file still says what it said; the next conversation opens the chosen port again.
    QCOMPARE(stale.settings.read("par5"), QString("COM2"));
    auto again = operations.enterGprsTab();
    clock.runUntilIdle();
    QCOMPARE(link->openedPort(), QString("COM1"));
  }

  // Before any choice, the stored port opens (read from the file once, when first needed).
  void theStoredPortOpensBeforeAnyChoice() {
    QTemporaryDir directory;
    const PortSettings settings(directory.filePath("Sertavo.ini"));
    Form form;
    VirtualClock clock;
    auto* link = new LoopbackLink;
    Operations operations(form, std::unique_ptr<Link>(link), settings, clock);
    settings.WriteCommSet("COM3", "9600", "1", "n", "8", "2", "1024", "512");
    auto entering = operations.enterGprsTab();
    clock.runUntilIdle();
    QCOMPARE(link->openedPort(), QString("COM3"));
    QCOMPARE(link->openedOptions().handshaking, LinkOptions::Handshaking::RtsCts);
    QCOMPARE(link->openedOptions().inBufferSize, 1024);
    QCOMPARE(link->openedOptions().outBufferSize, 512);
  }
};

QTEST_GUILESS_MAIN(ChosenPortTest)
#include "test_chosen_port.moc"
