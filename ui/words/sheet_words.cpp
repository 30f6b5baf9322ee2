/*
 * Turns a development sheet's measures into translated captions, one per measure in the sheet's
 * order, with the scale, if there is one, last.
 */
#include "ui/words/sheet_words.h"

#include "common/pi_value.h"

#include <QCoreApplication>

namespace zl {

namespace {

QString measureText(const SheetMeasure& m, std::string_view separator)
{
    const QString length = QString::fromStdString(formatShort(m.value.value, separator));
    switch (m.kind) {
    // The circumference hands over the whole value, π form included, where the other kinds print
    // only its plain number.
    case SheetMeasure::Kind::Circumference:
        return QCoreApplication::translate("SheetWords", "2πR = %1 см")
            .arg(QString::fromStdString(formatPiValue(m.value, separator)));
    case SheetMeasure::Kind::Height: return QCoreApplication::translate("SheetWords", "H = %1 см").arg(length);
    case SheetMeasure::Kind::Slant: return QCoreApplication::translate("SheetWords", "l = %1 см").arg(length);
    case SheetMeasure::Kind::Radius: return QCoreApplication::translate("SheetWords", "R = %1 см").arg(length);
    case SheetMeasure::Kind::InnerRadius: return QCoreApplication::translate("SheetWords", "r = %1 см").arg(length);
    case SheetMeasure::Kind::Angle: return QCoreApplication::translate("SheetWords", "кут %1°").arg(length);
    }
    // Reached only when the kind is none of those above; sheetDimensions still appends the empty
    // string, so captions stay in step with measures.
    return {};
}

} // namespace

QStringList sheetDimensions(const DevelopmentSheet& sheet, std::string_view decimalSeparator)
{
    QStringList texts;
    for (const SheetMeasure& m : sheet.measures) texts << measureText(m, decimalSeparator);
    // A reduction of 1 or less adds nothing; 4 adds a final "1 : 4" entry.
    if (sheet.reduction > 1) {
        texts << QCoreApplication::translate("SheetWords", "масштаб 1 : %1").arg(sheet.reduction);
    }
    return texts;
}

} // namespace zl
