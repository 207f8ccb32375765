// Port names and the devices they stand for, the texts for ports that cannot be opened, and the
// port selector's list.

#include <QtTest>

#include "form/form.h"
#include "serial/port_discovery.h"
#include "serial/port_names.h"

using namespace trakon6;

// Checks the two-way mapping between COM-style names and device paths, the messages for ports that
// fail to open, and how the port selector's list is filled and refreshed while its typed text is
// left alone.
class PortsTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a name with the device it maps to. COMn maps to /dev/ttyS(n-1), so COM12 gives
  // /dev/ttyS11, and a path under /dev/ with something after the slash maps to itself. COM0, a
  // non-digit suffix, empty text, a bare "/dev/" and a path outside /dev/ map to nothing.
  void portNamesStandForDevices_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");  // "" for none
    QTest::newRow("COM1") << "COM1"
                          << "/dev/ttyS0";
    QTest::newRow("COM12") << "COM12"
                           << "/dev/ttyS11";
    QTest::newRow("device path") << "/dev/pts/4"
                                 << "/dev/pts/4";
    QTest::newRow("COM0") << "COM0"
                          << "";
    QTest::newRow("COMX") << "COMX"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("bare /dev/") << "/dev/"
                                << "";
    QTest::newRow("relative path") << "ttyUSB0"
                                   << "";
  }
  void portNamesStandForDevices() {
    QFETCH(QString, name);
    QFETCH(QString, device);
    // value_or turns an empty optional into an empty string, so rows with no device compare equal
    // to their "" column.
    QCOMPARE(deviceForPortName(name).value_or(QString()), device);
    // The reverse mapping is checked only where a device exists and must give back the exact name,
    // so "/dev/ttyS0" returns "COM1" and "/dev/pts/4" returns itself.
    if (!device.isEmpty()) QCOMPARE(portNameForDevice(device), name);
  }

  // A COM name is followed by its device in parentheses, while a device path is named once; each
  // failure kind adds its own cause and remedy.
  void openFailuresSayWhichPortAndWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << "COM3" << int(OpenFailure::Missing)
                             << "Cannot open COM3 (/dev/ttyS2): the port does not exist. Check "
                                "the cable or adapter, or pick another port.";
    QTest::newRow("busy device path")
        << "/dev/ttyUSB0" << int(OpenFailure::Busy)
        << "Cannot open /dev/ttyUSB0: another program is using the port. Close that program and "
           "try again.";
    QTest::newRow("no permission")
        << "COM1" << int(OpenFailure::NoPermission)
        << "Cannot open COM1 (/dev/ttyS0): permission denied. Add your user to the dialout group "
           "(sudo usermod -aG dialout $USER), then log out and in again.";
  }
  void openFailuresSayWhichPortAndWhy() {
    QFETCH(QString, name);
    QFETCH(int, failure);
    QFETCH(QString, text);
    OpenResult result;
    result.failure = OpenFailure(failure);
    // Each row's name must map to a device, since the optional is dereferenced without a check.
    result.device = *deviceForPortName(name);
    QCOMPARE(openFailureMessage(name, result), text);
  }

  void discoveryAddsOpenablePortsAndKeepsTheText() {
    Form form;
    form.CmbCommPort.setText("COM5");  // stored, even though it is not openable now
    // COM5's device, /dev/ttyS4, is the one the probe below refuses.
    const QList<PortEntry> known = {{"COM1", "/dev/ttyS0", "built-in"},
                                    {"COM5", "/dev/ttyS4", "built-in"},
                                    {"/dev/ttyUSB0", "/dev/ttyUSB0", "USB serial, /dev/ttyUSB0"}};
    // The probe receives each entry's device; only entries it accepts reach the list, in their
    // original order.
    addPortItems(form.CmbCommPort, openablePorts(known, [](const QString& device) {
                   return device != "/dev/ttyS4";
                 }));
    QCOMPARE(form.CmbCommPort.items(), QStringList({"COM1", "/dev/ttyUSB0"}));
    // Index 1 is the USB entry, third in the known list, so tooltips follow the filtered list and
    // not the input.
    QCOMPARE(form.CmbCommPort.itemToolTip(1), QString("USB serial, /dev/ttyUSB0"));
    QCOMPARE(form.CmbCommPort.text(), QString("COM5"));
  }

  void refreshReplacesTheListAndKeepsTheText() {
    Form form;
    form.CmbCommPort.setText("/dev/ttyUSB0");
    addPortItems(form.CmbCommPort, {{"COM1", "/dev/ttyS0", "built-in"},
                                    {"/dev/ttyUSB0", "/dev/ttyUSB0", "USB serial"}});
    // The spies count from here on, so the initial fill is not counted.
    QSignalSpy replaced(&form.CmbCommPort, &TextField::itemsReplaced);
    QSignalSpy changed(&form.CmbCommPort, &Field::changed);

    refreshPortItems(form.CmbCommPort, {{"COM1", "/dev/ttyS0", "built-in"},
                                        {"/dev/ttyACM0", "/dev/ttyACM0", "USB modem"}});
    QCOMPARE(form.CmbCommPort.items(), QStringList({"COM1", "/dev/ttyACM0"}));
    QCOMPARE(form.CmbCommPort.itemToolTip(1), QString("USB modem"));
    QCOMPARE(form.CmbCommPort.text(), QString("/dev/ttyUSB0"));
    // One replacement for the changed list, and no change signal, because the typed text stays as
    // it was even though it is no longer listed.
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(changed.count(), 0);

    // The same ports again: nothing to redraw.
    refreshPortItems(form.CmbCommPort, {{"COM1", "/dev/ttyS0", "built-in"},
                                        {"/dev/ttyACM0", "/dev/ttyACM0", "USB modem"}});
    QCOMPARE(replaced.count(), 1);
  }
};

QTEST_GUILESS_MAIN(PortsTest)
#include "test_ports.moc"
