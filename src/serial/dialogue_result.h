#pragma once
// How a dialogue with the tracker or its modem ended: a kind that callers can act on (the
// command line's exit status, a fleet's summary table) and the status text the user was shown.

#include <QMetaType>
#include <QString>

namespace trakon6 {

// The dialogues, for those who follow several of them through one signal.
enum class Dialogue {
  ReadConfig,    // Command1 "Read Config"
  WriteConfig,   // Command2 "Write Config"
  EnterGprsTab,  // choosing "GPRS SETUP"
  LeaveGprsTab,  // choosing "RF RADIO" again
  GprsRead,      // Command6 "Read"
  GprsWrite,     // Command7 "Save and Write"
  Exit,          // Command3 "Exit"
  LoadFile,      // Command4 and Command8 "Load file"
  SaveFile,      // Command5 "Save to file"
  LoadDefault,   // Command0 "Load Default"
  LoginTest,     // "Test" on the "GPRS SETUP" tab: the APRS-IS login tried with the server
};

enum class Outcome {
  Succeeded,        // the dialogue did what it is for
  Refused,          // a check refused it before anything was sent
  PortUnavailable,  // the port could not be opened
  NoAnswer,         // the tracker did not answer (handshake, acknowledgement)
  Incomplete,       // the tracker answered, but not in full
  Stopped,          // the user stopped it
  LinkLost,         // the port stopped working while it ran
  PortClosed,       // another operation closed the port it ran on
  Differs,          // a write's read-back shows other values than were written
  Busy,             // another conversation holds the port: nothing was done
  FileError,        // a file could not be read or written
};

struct DialogueResult {
  Outcome outcome = Outcome::Succeeded;
  QString message;  // the status label's text at the end
  bool succeeded() const { return outcome == Outcome::Succeeded; }
};

}  // namespace trakon6

Q_DECLARE_METATYPE(trakon6::DialogueResult)
