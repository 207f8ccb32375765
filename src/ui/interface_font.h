#pragma once
// The window's font: a small interface font whose letters are as wide and whose lines are as
// high as those of the 8-point font the window's layout was drawn for, so that every caption and
// every text fits its box at the designed size.

#include <QFont>
#include <QString>

namespace trakon6 {

// The family the layout is made and tested for: its 8-point letters measure what the design's
// did (about 6 pixels a letter, 13 pixels a line at 96 dots per inch). Debian ships it in
// fonts-dejavu-extra.
inline const QString kInterfaceFamily = QStringLiteral("DejaVu Sans Condensed");

// The design's 8-point font: average advance of the letters A-Z and a-z, and line height, in
// pixels.
inline constexpr double kDesignPointSize = 8.0;
inline constexpr double kDesignLetterWidth = 6.2;
inline constexpr double kDesignLineHeight = 13.0;

// `family` at the largest size, 8 points or less in half points, whose letters are no wider and
// whose lines are no higher than the design's.
QFont fittedFont(const QString& family);

// The window's font: the interface family when it is installed, otherwise the platform's own
// interface font, each fitted to the design.
QFont interfaceFont();

// `font`, made smaller in half points until `lines` lines of it fit in `height` pixels.
QFont fontForLines(const QFont& font, int lines, int height);

}  // namespace trakon6
