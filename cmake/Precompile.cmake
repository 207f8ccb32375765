# Precompiled headers: the Qt, QCoro and standard headers most sources include, compiled once
# per kind of target instead of once per source. Targets whose compile flags and definitions match
# share one (REUSE_FROM); a definition that differs makes the compiler refuse the header, and
# -Winvalid-pch turns that into an error, so a mismatch cannot pass unnoticed.
#   trakon6_precompile(TARGET CORE|WIDGETS|TESTS)     # its own header of that kind
#   trakon6_precompile(TARGET REUSE_FROM OTHER)       # the header of OTHER
# Project headers stay out: a change to one would rebuild everything that uses the header.
option(TRAKON6_PCH "Use precompiled headers" ON)

set(TRAKON6_PCH_CORE
  <algorithm> <array> <chrono> <functional> <memory> <optional> <vector>
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer>
  <QRegularExpression> <QString> <QStringList> <QTextStream> <QTimer>
  <qcoro/qcorotask.h>)
set(TRAKON6_PCH_WIDGETS ${TRAKON6_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QEvent> <QKeyEvent> <QLabel> <QLineEdit>
  <QMainWindow> <QPlainTextEdit> <QPushButton> <QTabWidget> <QWidget>)
set(TRAKON6_PCH_TESTS ${TRAKON6_PCH_WIDGETS}
  <QtTest> <QSignalSpy> <QTemporaryDir>
  # Last: it redefines QtTest's main() (tests/CMakeLists.txt).
  ${PROJECT_SOURCE_DIR}/tests/runner/test_registry.h)

function(trakon6_precompile target kind)
  if(NOT TRAKON6_PCH)
    return()
  endif()
  if(kind STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${TRAKON6_PCH_${kind}})
  endif()
endfunction()
