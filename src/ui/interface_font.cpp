/*
 * Picks the window's font by shrinking a family in half-point steps from the design size:
 * fittedFont stops at the first size whose average letter advance and line height fit the design,
 * and fontForLines stops once a numbered block of lines fits a pixel height. Both stop at the
 * 5-point floor even if nothing fits there.
 */
#include "ui/interface_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRect>
#include <QStringList>

namespace trakon6 {

namespace {

constexpr double kSizeStep = 0.5;
constexpr double kSmallestSize = 5.0;

bool fitsTheDesign(const QFont& font) {
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const QFontMetricsF metrics(font);
  // Average advance over the 52 letters; for example a total of 312 pixels gives 6.0, within the
  // 6.2 limit.
  return metrics.horizontalAdvance(letters) / letters.size() <= kDesignLetterWidth &&
         metrics.height() <= kDesignLineHeight;
}

QFont withSize(QFont font, double points) {
  font.setPointSizeF(points);
  return font;
}

}  // namespace

QFont fittedFont(const QString& family) {
  QFont font(family);
  double points = kDesignPointSize;
  while (points > kSmallestSize && !fitsTheDesign(withSize(font, points))) points -= kSizeStep;
  return withSize(font, points);
}

QFont interfaceFont() {
  // A family that is not installed would silently become another one.
  if (QFontInfo(QFont(kInterfaceFamily)).family() == kInterfaceFamily)
    return fittedFont(kInterfaceFamily);
  return fittedFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

QFont fontForLines(const QFont& font, int lines, int height) {
  QStringList numbered;
  for (int i = 1; i <= lines; ++i) numbered << QString::number(i);
  // Digits give every line a glyph to measure.
  const QString text = numbered.join(u'\n');
  double points = font.pointSizeF();
  const auto linesHeight = [&](double size) {
    return QFontMetrics(withSize(font, size))
        .boundingRect(QRect(0, 0, 1000, 1000), 0, text)
        .height();
  };
  while (points > kSmallestSize && linesHeight(points) > height) points -= kSizeStep;
  return withSize(font, points);
}

}  // namespace trakon6
