/*
 * Turns symbol pixel data into icons and lists the named symbols of both tables in a picker. The
 * pictures are loaded once and shared; when they are missing, icons are empty and the picker shows
 * a note above a list of names and codes. Each list item carries its table and code in item data,
 * which select matches against and chosen reports on activation.
 */
#include "ui/symbol_picker.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <optional>

#include "aprs/symbol_names.h"
#include "aprs/symbol_pictures.h"

namespace trakon6 {

namespace {

// Loaded on the first call only, then shared by every icon and picker; empty when the pictures are
// not installed.
const std::optional<aprs::SymbolPictures>& pictures() {
  static const std::optional<aprs::SymbolPictures> installed = aprs::SymbolPictures::installed();
  return installed;
}

// Each byte is a palette index; pixels with no palette colour stay transparent, the others are
// made fully opaque.
QImage imageOf(const aprs::SymbolPixels& pixels) {
  QImage image(aprs::kSymbolPictureSize, aprs::kSymbolPictureSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < aprs::kSymbolPictureSize; ++y)
    for (int x = 0; x < aprs::kSymbolPictureSize; ++x)
      if (const auto colour = aprs::paletteColour(pixels.at(y * aprs::kSymbolPictureSize + x)))
        image.setPixel(x, y, 0xFF000000u | *colour);
  return image;
}

constexpr int kRoleTable = Qt::UserRole;
constexpr int kRoleCode = Qt::UserRole + 1;

}  // namespace

// Any table other than the primary and alternate ones is an overlay character: it is drawn in bold
// white over the alternate table's picture, at 11/20 of the size, so 11 pixels for 20.
QIcon symbolIcon(QChar table, QChar code, int size) {
  if (!pictures()) return {};
  const bool overlay = table != aprs::kPrimaryTable && table != aprs::kAlternateTable;
  const aprs::SymbolPixels* pixels =
      pictures()->picture(overlay ? aprs::kAlternateTable : table, code);
  if (!pixels) return {};
  // Nearest-pixel scaling keeps the small picture's edges sharp.
  QImage image = imageOf(*pixels).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (overlay) {
    QPainter painter(&image);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 11 / 20);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(table));
  }
  return QIcon(QPixmap::fromImage(image));
}

SymbolPicker::SymbolPicker(QWidget* parent) : QWidget(parent), list_(new QListWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  if (!pictures())
    layout->addWidget(new QLabel(QStringLiteral("The symbol pictures come with the package "
                                                "xastir-data; without it the symbols are "
                                                "listed by name and code."),
                                 this));
  layout->addWidget(list_);
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(32, 32));
  list_->setGridSize(QSize(112, 84));
  list_->setWordWrap(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setMovement(QListView::Static);
  // Only named symbols of the two tables are listed; the table and code go into item data so
  // select and chosen never parse the item text.
  for (const QChar table : {aprs::kPrimaryTable, aprs::kAlternateTable}) {
    for (char16_t code = aprs::kFirstSymbolCode; code <= aprs::kLastSymbolCode; ++code) {
      if (!aprs::isNamedSymbol(table, QChar(code))) continue;
      auto* item = new QListWidgetItem(
          symbolIcon(table, QChar(code), 32),
          QStringLiteral("%1%2 %3").arg(table, QChar(code), aprs::symbolName(table, QChar(code))),
          list_);
      item->setData(kRoleTable, QString(table));
      item->setData(kRoleCode, QString(QChar(code)));
      item->setToolTip(item->text());
    }
  }
  // Reports the activated item's table and code, each stored as a one-character string.
  const auto choose = [this](QListWidgetItem* item) {
    if (!item) return;
    emit chosen(item->data(kRoleTable).toString().at(0), item->data(kRoleCode).toString().at(0));
  };
  connect(list_, &QListWidget::itemActivated, this, choose);
}

// Searches the items in order; with no match the current selection stays as it was.
void SymbolPicker::select(QChar table, QChar code) {
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    if (item->data(kRoleTable).toString() == QString(table) &&
        item->data(kRoleCode).toString() == QString(code)) {
      list_->setCurrentItem(item);
      list_->scrollToItem(item);
      return;
    }
  }
}

}  // namespace trakon6
