#pragma once
// For the start-up benchmark: with TRAKON6_EXIT_AFTER_FIRST_PAINT set in the environment, a
// program prints "painted" on standard output once its window has been painted for the first
// time, and ends. The benchmark times a start from launch to that line. Without the variable
// nothing happens.

#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace trakon6 {

class FirstPaintProbe : public QObject {
 public:
  static void watch(QWidget& window) {
    if (qEnvironmentVariableIsSet("TRAKON6_EXIT_AFTER_FIRST_PAINT"))
      window.installEventFilter(new FirstPaintProbe(&window));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint event has been handled, and the window flushed with it.
      QTimer::singleShot(0, [] {
        std::puts("painted");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  using QObject::QObject;
  bool seen_ = false;
};

}  // namespace trakon6
