#pragma once
// The wire trace: every byte to and from the tracker, under the logging category "trakon6.wire".
// Off by default; switch it on with QT_LOGGING_RULES="trakon6.wire.debug=true".

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace trakon6 {

Q_DECLARE_LOGGING_CATEGORY(lcWire)

// The bytes as readable text: printable ASCII as it is, CR and LF as \r and \n, the rest as \xNN.
QString escapedBytes(const QByteArray& bytes);

}  // namespace trakon6
