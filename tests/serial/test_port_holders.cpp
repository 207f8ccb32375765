// A busy port names the process that holds it, and for the programs that grab tracker ports
// uninvited the remedy is ready to paste.

#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "serial/port_diagnosis.h"
#include "serial/port_holders.h"
#include "serial/port_names.h"
#include "serial/serial_link.h"

using namespace trakon6;

namespace {

// A pseudo-terminal whose device a child process of the test holds open; the test itself holds
// only the master side.
class HeldTerminal {
 public:
  // Opens the master side, then forks a child that opens the slave device; the device name is
  // cleared when the child does not report a successful open, and the tests check it is non-empty
  // before relying on it.
  HeldTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    device_ = QString::fromLocal8Bit(::ptsname(master_));
    // The path bytes are made before the fork so that the child only has to pass a ready pointer
    // to open().
    const QByteArray path = device_.toLocal8Bit();
    // The pipe makes the parent wait until the child really holds the device; without it a test
    // could ask for the holders before the child had opened it.
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      // Only async-signal-safe calls here: open, say so, wait to be killed.
      ::close(ready[0]);
      const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY);
      const char answer = fd >= 0 ? '1' : '0';
      (void)::write(ready[1], &answer, 1);
      // The child never leaves on its own: only the SIGKILL sent by release() ends it.
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = '0';
    // A read error, an end of file from a child that died, or the answer '0' all leave the device
    // name empty.
    if (::read(ready[0], &answer, 1) != 1 || answer != '1') device_.clear();
    ::close(ready[0]);
  }
  // The child is killed and reaped before the master is closed.
  ~HeldTerminal() {
    release();
    if (master_ >= 0) ::close(master_);
  }
  // Reaping with waitpid() means the killed child no longer shows as a holder; resetting child_ to
  // 0 makes a second call, such as the one from the destructor, do nothing.
  void release() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = 0;
  }
  QString device() const { return device_; }
  qint64 child() const { return child_; }

 private:
  int master_ = -1;
  pid_t child_ = 0;
  QString device_;
};

// Reads the process name Linux keeps in /proc; trimmed() drops its trailing newline, and an
// unreadable file gives an empty name.
QString ownProcessName() {
  QFile comm(QStringLiteral("/proc/self/comm"));
  if (!comm.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

}  // namespace

class PortHoldersTest : public QObject {
  Q_OBJECT
 private slots:
  void theProcessHoldingATerminalIsNamedAlsoThroughALink() {
    HeldTerminal terminal;
    QVERIFY2(!terminal.device().isEmpty(), "the child could not open the pseudo-terminal");
    // The child was forked without exec, so it carries the same process name as the test.
    const PortHolder child{terminal.child(), ownProcessName()};
    QCOMPARE(portHolders(terminal.device()), QList<PortHolder>{child});

    // A symbolic link to the device must name the same holder as the device itself.
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("ttyTracker"));
    QVERIFY(QFile::link(terminal.device(), link));
    QCOMPARE(portHolders(link), QList<PortHolder>{child});

    QVERIFY(describeHolders({child}).endsWith(QStringLiteral("(process %1)").arg(child.pid)));
    // Once the child is reaped, nothing holds the device any more.
    terminal.release();
    QCOMPARE(portHolders(terminal.device()), QList<PortHolder>());
  }

  // Each row gives the holders found and the text expected after the fixed busy-port message:
  // nothing when no holder is known, and a pointer to the diagnosis only for ModemManager.
  void aBusyPortNamesItsHolderAfterTheUsualText_data() {
    QTest::addColumn<QList<PortHolder>>("holders");
    QTest::addColumn<QString>("tail");  // what follows the text of a busy port
    QTest::newRow("unknown holder") << QList<PortHolder>() << "";
    QTest::newRow("a program") << QList<PortHolder>{{4242, "minicom"}}
                               << " It is held by minicom (process 4242).";
    QTest::newRow("ModemManager")
        << QList<PortHolder>{{812, "ModemManager"}}
        << " It is held by ModemManager (process 812). \"trakon6ctl ports --diagnose\" prints how "
           "to keep ModemManager off it.";
  }
  void aBusyPortNamesItsHolderAfterTheUsualText() {
    QFETCH(QList<PortHolder>, holders);
    QFETCH(QString, tail);
    OpenResult result;
    result.failure = OpenFailure::Busy;
    result.device = QStringLiteral("/dev/ttyUSB0");
    result.holders = holders;
    QCOMPARE(openFailureMessage(QStringLiteral("/dev/ttyUSB0"), result),
             QStringLiteral("Cannot open /dev/ttyUSB0: another program is using the port. Close "
                            "that program and try again.") +
                 tail);
  }

  // The advice is built from the USB vendor and product identifiers, and the expected lines show
  // them inside the pasted commands.
  void theAdviceIsReadyToPaste() {
    const QStringList modemManager =
        grabberAdvice(PortGrabber::ModemManager, QStringLiteral("1a86"), QStringLiteral("7523"));
    QVERIFY(modemManager.contains(
        "echo 'ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", "
        "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee /etc/udev/rules.d/99-trakon6-tracker.rules"));
    const QStringList brltty =
        grabberAdvice(PortGrabber::Brltty, QStringLiteral("0403"), QStringLiteral("6001"));
    QVERIFY(brltty.join('\n').contains(QStringLiteral("grep -v '\"403/6001/'")));
    // Every line is a command or a comment: the whole advice pastes into a shell.
    for (const QString& line : modemManager + brltty)
      QVERIFY2(line.startsWith('#') || line.startsWith(QLatin1String("sudo ")) ||
                   line.startsWith(QLatin1String("echo ")) ||
                   line.startsWith(QLatin1String("grep ")),
               qPrintable(line));
    // Only the exact program names given here map to a grabber; minicom maps to None, as in the
    // busy-port row where it gets no advice.
    QCOMPARE(grabberNamed(QStringLiteral("ModemManager")), PortGrabber::ModemManager);
    QCOMPARE(grabberNamed(QStringLiteral("brltty")), PortGrabber::Brltty);
    QCOMPARE(grabberNamed(QStringLiteral("minicom")), PortGrabber::None);
  }

  // The status text of a port the program cannot open because it is held names the holder: here
  // another link of the same process holds it.
  void aBusyLinkReportsItsHolder() {
    // The test opens the master itself, so the two links of this one process compete for the slave
    // device.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    SerialLink first;
    QVERIFY(first.open(device).ok());
    SerialLink second;
    // A second link on a device the first already holds must fail as Busy and list this process
    // among the holders.
    const OpenResult result = second.open(device);
    ::close(master);
    QCOMPARE(int(result.failure), int(OpenFailure::Busy));
    const PortHolder self{qint64(::getpid()), ownProcessName()};
    QVERIFY(result.holders.contains(self));
    QVERIFY2(openFailureMessage(device, result).contains(describeHolders({self})),
             qPrintable(openFailureMessage(device, result)));
  }

  // Every line of the diagnosis of a held terminal must start with '#', and one of them must name
  // the child's process number.
  void theDiagnosisOfAHeldTerminalNamesTheHolder() {
    HeldTerminal terminal;
    QVERIFY(!terminal.device().isEmpty());
    const QStringList lines = diagnosePort(terminal.device());
    QVERIFY2(lines.join('\n').contains(QStringLiteral("(process %1)").arg(terminal.child())),
             qPrintable(lines.join('\n')));
    for (const QString& line : lines) QVERIFY2(line.startsWith('#'), qPrintable(line));
  }
};

QTEST_GUILESS_MAIN(PortHoldersTest)
#include "test_port_holders.moc"
