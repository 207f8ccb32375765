#pragma once
// The seam between the setup file operations and the file dialog: the window asks the user, the
// command-line twin and the tests name the file directly.

#include <QString>

namespace trakon6 {

class FilePicker {
 public:
  enum class Purpose { Open, Save };

  struct Request {
    Purpose purpose = Purpose::Open;
    QString title;
    QString filter;  // one filter in the file dialog's form, "name(*.ext)"
    QString initialFolder;
    // Save dialogs ask before an existing file is replaced.
    bool confirmOverwrite = false;
  };

  virtual ~FilePicker() = default;
  // The full name of the chosen file, or an empty text when the user cancelled.
  virtual QString pick(const Request& request) = 0;
};

// Picks the same name every time (an empty name acts as a cancelled dialog) and remembers the
// last request it was asked.
class FixedFilePicker : public FilePicker {
 public:
  explicit FixedFilePicker(QString name) : name_(std::move(name)) {}

  QString pick(const Request& request) override {
    lastRequest_ = request;
    ++requests_;
    return name_;
  }

  const Request& lastRequest() const { return lastRequest_; }
  int requestCount() const { return requests_; }

 private:
  QString name_;
  Request lastRequest_;
  int requests_ = 0;
};

}  // namespace trakon6
