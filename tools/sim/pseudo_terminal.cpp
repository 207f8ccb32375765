#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QSocketNotifier>

namespace trakon6 {

namespace {

// Whether the program side is closed: the master reports a hang-up while no process holds the
// slave open (and only once one has held it, which open() does itself).
bool hungUp(int master) {
  pollfd watch{master, POLLIN, 0};
  if (::poll(&watch, 1, 0) < 0) return false;
  return (watch.revents & POLLHUP) != 0;
}

}  // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {
  openingWatch_.setInterval(kOpeningWatch);
  connect(&openingWatch_, &QTimer::timeout, this, &PseudoTerminal::lookForOpening);
}

PseudoTerminal::~PseudoTerminal() {
  close();
}

bool PseudoTerminal::open() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0) return false;
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return false;
  const char* name = ::ptsname(master_);
  if (!name) return false;
  devicePath_ = QString::fromLocal8Bit(name);

  // Raw and without echo until the program sets its own line settings. The slave is not held
  // open: the settings stay, and a hang-up then tells when the program closes its port.
  const int slave = ::open(name, O_RDWR | O_NOCTTY);
  if (slave < 0) return false;
  termios settings{};
  if (::tcgetattr(slave, &settings) == 0) {
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    ::tcsetattr(slave, TCSANOW, &settings);
  }
  ::close(slave);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

  readable_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
  readable_->setEnabled(false);
  connect(readable_, &QSocketNotifier::activated, this, &PseudoTerminal::readFromProgram);
  openingWatch_.start();
  return true;
}

void PseudoTerminal::send(const QByteArray& bytes) {
  if (!programSideOpen_) {
    emit lost(bytes.size(), QStringLiteral("the port is closed"));
    return;
  }
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Nobody reads the port and its buffer is full: the bytes are lost, as on a real line.
      emit lost(bytes.size() - done, QStringLiteral("nobody reads the port"));
      return;
    }
  }
}

void PseudoTerminal::close() {
  openingWatch_.stop();
  delete readable_;
  readable_ = nullptr;
  if (master_ >= 0) ::close(master_);
  master_ = -1;
  programSideOpen_ = false;
}

void PseudoTerminal::readFromProgram() {
  char buffer[512];
  const ssize_t n = ::read(master_, buffer, sizeof buffer);
  if (n > 0) {
    emit received(QByteArray(buffer, n));
  } else if (n < 0 && errno == EIO) {
    // What the program sent before closing has been read; now the port is closed.
    programClosedItsPort();
  }
}

void PseudoTerminal::programClosedItsPort() {
  programSideOpen_ = false;
  readable_->setEnabled(false);
  // Bytes sent before the close that the program never read wait at its end: throw them away,
  // so its next opening starts clean, as a real port would.
  const int slave =
      ::open(QFile::encodeName(devicePath_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (slave >= 0) {
    ::tcflush(slave, TCIFLUSH);
    ::close(slave);
  }
  openingWatch_.start();
}

void PseudoTerminal::lookForOpening() {
  if (hungUp(master_)) {
    // A program that opened, wrote and closed between two looks still reaches the tracker.
    char buffer[512];
    ssize_t n;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) emit received(QByteArray(buffer, n));
    return;
  }
  openingWatch_.stop();
  programSideOpen_ = true;
  readable_->setEnabled(true);
}

}  // namespace trakon6
