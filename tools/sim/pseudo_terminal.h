#pragma once
// The simulator's end of a pseudo-terminal, whose other end the program opens as its serial
// port. Like a real line, it carries bytes only while the program has its port open: what the
// simulator sends while the port is closed is lost and never reaches the next opening.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace trakon6 {

class PseudoTerminal : public QObject {
  Q_OBJECT
 public:
  // How often a closed port is looked at to see whether the program has opened it again.
  static constexpr auto kOpeningWatch = std::chrono::milliseconds(5);

  explicit PseudoTerminal(QObject* parent = nullptr);
  ~PseudoTerminal() override;

  // Makes a new pseudo-terminal, raw at 9600 baud. False with errno set when it cannot.
  bool open();
  // The device the program opens.
  const QString& devicePath() const { return devicePath_; }
  // The program has its port open now.
  bool programSideOpen() const { return programSideOpen_; }

  // Sends the bytes to the program; while its port is closed they are lost.
  void send(const QByteArray& bytes);
  // The device goes away: the program's open port fails, and it cannot be opened again.
  void close();

 signals:
  // Bytes from the program.
  void received(const QByteArray& bytes);
  // Bytes were lost: the port was closed, or nobody read it and its buffer was full.
  void lost(qsizetype count, const QString& why);

 private:
  void readFromProgram();
  void programClosedItsPort();
  void lookForOpening();

  int master_ = -1;
  QString devicePath_;
  QSocketNotifier* readable_ = nullptr;
  QTimer openingWatch_;
  bool programSideOpen_ = false;
};

}  // namespace trakon6
